#pragma once

#include <juce_graphics/juce_graphics.h>

namespace tarvik
{
/** The design canvas that an editor's interface is laid out on, and the window sizes it may be shown at. Sizes of the
    canvas are in artwork pixels; scales are fractions of the logical size, which is the artwork at artScale. A plain
    value; any thread.
*/
struct CanvasSpec
{
    int width = 0;
    int height = 0;

    /** Border added on every side of the canvas. */
    int margin = 0;

    /** Artwork pixels per logical pixel. */
    float artScale = 1.0f;

    float defaultScale = 1.0f;
    float minScale = 1.0f;
    float maxScale = 1.0f;

    /** What the editor shows behind the canvas. */
    juce::Colour background = juce::Colours::black;

    int logicalWidth() const noexcept { return width + 2 * margin; }
    int logicalHeight() const noexcept { return height + 2 * margin; }

    /** Width over height. */
    double aspectRatio() const noexcept { return (double) logicalWidth() / (double) logicalHeight(); }

    /** Window widths, in window pixels. */
    int defaultWidth() const noexcept { return widthAtScale (defaultScale); }
    int minWidth() const noexcept { return widthAtScale (minScale); }
    int scaleLimitedMaxWidth() const noexcept { return widthAtScale (maxScale); }

    /** The window height that keeps the canvas's ratio at the width, rounded up. */
    int heightForWidth (int windowWidth) const noexcept;

    /** The UI scale of the look and feel that draws on the canvas: its art is drawn large and scaled down with it. */
    float canvasUiScale() const noexcept { return (float) logicalWidth() / (float) defaultWidth() * 0.8f; }

private:
    int widthAtScale (float scale) const noexcept;
};
} // namespace tarvik

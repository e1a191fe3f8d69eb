#pragma once

#include "framework/state/CanvasSizeMemory.h"
#include "framework/state/Field.h"

#include <juce_graphics/juce_graphics.h>

#include <span>

namespace tarvik
{
/** Keeps the editor's width in the state. A member of the product's state. Message thread only. */
class WindowSizeMemory final : public CanvasSizeMemory
{
public:
    enum class Mode
    {
        applicationWide, ///< Resizing one editor sets the width of all that open later, if rememberWindowSize is on.
        perInstance      ///< Each instance keeps its own width, and opens with windowWidth until it has one.
    };

    struct Limits
    {
        int defaultWidth, minWidth, maxWidth;
        double aspectRatio;
    };

    WindowSizeMemory (State&, Mode);

    int restoreWidth (int defaultWidth, int minWidth, int maxWidth, double aspectRatio) override;

    /** Ignored until the width has been restored, so that an editor's first layout cannot overwrite it. */
    void storeWidth (int width) override;

    /** The width that restoreWidth() would give on displays with these usable areas, the main display's first.

        A remembered width may fill the largest display; the default width takes 90 % of the main one at most. Neither
        goes below the minimum.
    */
    int computeWidth (const Limits&, std::span<const juce::Rectangle<int>> displayAreas) const;

    /** The width last restored or stored, or 0 if no editor has opened yet. */
    int getLastWidth() const noexcept { return lastWidth; }

    /** The default width last passed to restoreWidth(), or 0 if no editor has opened yet. */
    int getDefaultWidth() const noexcept { return editorDefaultWidth; }

    Field<bool> rememberWindowSize;

    /** 0 stands for none. */
    Field<int> windowWidth, instanceWindowWidth;

private:
    std::optional<int> rememberedWidth() const;

    const Mode mode;
    int lastWidth = 0, editorDefaultWidth = 0;
    bool restored = false;
};
} // namespace tarvik

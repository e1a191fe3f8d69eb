#pragma once

#include "framework/ui/theme/ThemeColours.h"

#include <array>

namespace tarvik
{
/** What a look and feel draws with: two colour sets, the palette they came from, and two typefaces. A plain value;
    its fonts are made on the message thread.
*/
struct Theme
{
    struct Size
    {
        float width;
        float height;
    };

    /** Suggested sizes for a knob, a vertical and a horizontal slider, a button, a combo box and a toggle, and the
        spacing between controls. Nothing in the framework lays itself out by them.
    */
    struct DefaultSizes
    {
        Size knob { 64, 64 };
        Size verticalSlider { 28, 120 };
        Size horizontalSlider { 120, 28 };
        Size button { 72, 24 };
        Size comboBox { 88, 28 };
        Size toggle { 56, 18 };
        float spacing = 8;
    };

    enum SchemeIndex
    {
        darkScheme = 0,
        lightScheme = 1
    };

    DefaultSizes defaultSizes;

    /** The dark set worked out from the default palette, and the fixed light set. */
    std::array<ThemeColours, 2> colours { ThemeColours::fromPalette ({}), ThemeColours::light() };
    int schemeIndex = darkScheme;

    /** The typefaces the theme names; when null, those of regularTypeface() and strongTypeface() are used. */
    juce::Typeface::Ptr ownRegularTypeface;
    juce::Typeface::Ptr ownStrongTypeface;

    /** Read only once hasPalette is set; the outlines then take the palette's border colour as it stands. */
    Palette palette;
    bool hasPalette = false;

    const ThemeColours& activeColours() const noexcept { return colours[schemeIndex != darkScheme ? 1 : 0]; }

    /** The theme's own regular typeface, else the embedded regular one. Null when neither exists. */
    juce::Typeface::Ptr regularTypeface() const;

    /** The theme's own strong typeface; else the embedded strong one when the regular typeface is the embedded one,
        since a strong face goes with its own family only; else the regular typeface.
    */
    juce::Typeface::Ptr strongTypeface() const;

    /** Fonts of the height in pixels. */
    juce::Font regularFont (float heightPx) const;
    juce::Font strongFont (float heightPx) const;
};
} // namespace tarvik

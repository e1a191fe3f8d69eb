/*
 * Builds the two colour sets, the dark one worked out from a palette and the light one from
 * constants. Both share the same defaults for activate and deactivate.
 */
#include "framework/ui/theme/ThemeColours.h"

#include "framework/ui/theme/ColourMaths.h"

namespace tarvik
{
namespace
{
constexpr juce::uint32 defaultActivate = 0xff467450;
constexpr juce::uint32 defaultDeactivate = 0xffa83b34;

juce::Colour contrastingTextOn (juce::Colour fill)
{
    // Luma in the proportions of broadcast video: good enough to choose between black and white.
    const auto luma = (0.299 * fill.getRed() + 0.587 * fill.getGreen() + 0.114 * fill.getBlue()) / 255.0;
    // Pure green has a luma of 0.587 and gets black text, pure red has 0.299 and gets white;
    // exactly 0.5 gets white too.
    return luma > 0.5 ? juce::Colours::black : juce::Colours::white;
}
} // namespace

ThemeColours ThemeColours::fromPalette (const Palette& p)
{
    // Every field starts as transparent black, so a role added to the struct must be given a value
    // here as well.
    ThemeColours c;
    c.windowBackground = mixRgb (juce::Colours::black, 0.3f, p.menu);
    // Colours taken straight from the palette lose any transparency, since the set has to be
    // opaque.
    c.widgetBackground = p.menu.withAlpha (1.0f);
    c.accent = p.accent.withAlpha (1.0f);
    c.text = p.text.withAlpha (1.0f);
    c.secondaryText = mixRgb (p.text, 0.64f, p.menu);
    c.outline = mixRgb (p.border, 0.6f, p.menu);

    // The text of a highlighted menu item sits on the accent laid over the menu colour at 43%.
    c.highlightedText = contrastingTextOn (mixRgb (p.accent, 0.43f, p.menu));

    // These five do not depend on the palette.
    c.good = juce::Colour (0xff5fd35f);
    c.caution = juce::Colour (0xfff2c14e);
    c.alert = juce::Colour (0xffe0544a);
    c.levelCaution = juce::Colour (0xfff2c14e);
    c.levelAlert = juce::Colour (0xffe05545);
    c.activate = p.activate.value_or (juce::Colour (defaultActivate)).withAlpha (1.0f);
    c.deactivate = p.deactivate.value_or (juce::Colour (defaultDeactivate)).withAlpha (1.0f);
    return c;
}

ThemeColours ThemeColours::light()
{
    // Designated initialisers must keep the order in which the struct declares its fields.
    return {
        .windowBackground = juce::Colour (0xfff2f2f4),
        .widgetBackground = juce::Colour (0xffffffff),
        .accent = juce::Colour (0xff6a6a70),
        .text = juce::Colour (0xff1d1d1f),
        .secondaryText = juce::Colour (0xff6a6a70),
        .outline = juce::Colour (0xffd0d0d6),
        .highlightedText = juce::Colour (0xff1d1d1f),
        .good = juce::Colour (0xff37a637),
        .caution = juce::Colour (0xffc89a2e),
        .alert = juce::Colour (0xffd23b2c),
        .levelCaution = juce::Colour (0xffc89a2e),
        .levelAlert = juce::Colour (0xffd23b2c),
        .activate = juce::Colour (defaultActivate),
        .deactivate = juce::Colour (defaultDeactivate),
    };
}
} // namespace tarvik

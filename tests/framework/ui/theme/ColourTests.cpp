#include "ThemeFixture.h"

#include "framework/ui/theme/ColourMaths.h"
#include "framework/ui/theme/LookAndFeel.h"

#include <gtest/gtest.h>

using tarvik::LookAndFeel;

namespace
{
juce::String hex (juce::Colour c)
{
    return c.toDisplayString (true);
}
} // namespace

TEST (ThemeColours, MixingRoundsHalvesAwayFromZeroAndReachesBothEnds)
{
    const juce::Colour a (0xff0a141e), b (0xff000000);
    EXPECT_EQ (hex (tarvik::mixRgb (a, 1.0f, b)), hex (a));
    EXPECT_EQ (hex (tarvik::mixRgb (a, 0.0f, b)), hex (b));
    EXPECT_EQ (hex (tarvik::mixRgb (juce::Colour (0xff010101), 0.5f, b)), "FF010101");
    EXPECT_EQ (hex (tarvik::mixRgb (a, 0.5f, b)), "FF050A0F");
}

TEST (ThemeColours, APaletteBecomesTheDarkSet)
{
    // Worked out by hand: window = 70% of menu, secondary text 64% and outline 60% of the way from the menu colour.
    struct Case
    {
        tarvik::Palette palette;
        std::array<juce::uint32, 14> expected;
    };

    tarvik::Palette blackAndWhite { .menu = juce::Colour (0xff000000),
                                    .text = juce::Colour (0xffffffff),
                                    .border = juce::Colour (0xff808080),
                                    .accent = juce::Colour (0xffffffff),
                                    .activate = juce::Colour (0xff102030),
                                    .deactivate = juce::Colour (0xff405060) };

    const Case cases[] = {
        { {},
          { 0xff1b1b1d, 0xff272729, 0xffd6d7da, 0xffbabbbe, 0xff858688, 0xff3c3c3f, 0xffffffff, 0xff5fd35f, 0xfff2c14e,
            0xffe0544a, 0xfff2c14e, 0xffe05545, 0xff467450, 0xffa83b34 } },
        // The highlight is 43% white on black, 0x6E: dark, so its text is white.
        { blackAndWhite,
          { 0xff000000, 0xff000000, 0xffffffff, 0xffffffff, 0xffa3a3a3, 0xff4d4d4d, 0xffffffff, 0xff5fd35f, 0xfff2c14e,
            0xffe0544a, 0xfff2c14e, 0xffe05545, 0xff102030, 0xff405060 } },
    };

    for (const auto& [palette, expected] : cases)
    {
        const auto c = tarvik::ThemeColours::fromPalette (palette);
        const juce::Colour roles[] = { c.windowBackground, c.widgetBackground, c.accent,   c.text,      c.secondaryText,
                                       c.outline,          c.highlightedText,  c.good,     c.caution,   c.alert,
                                       c.levelCaution,     c.levelAlert,       c.activate, c.deactivate };

        for (size_t role = 0; role < expected.size(); ++role)
            EXPECT_EQ (hex (roles[role]), hex (juce::Colour (expected[role]))) << "role " << role;
    }

    // Over a light accent the highlighted text turns black: 43% of 0xFF over 0x40 is 0x92.
    auto light = blackAndWhite;
    light.menu = juce::Colour (0xff404040);
    EXPECT_EQ (hex (tarvik::ThemeColours::fromPalette (light).highlightedText), "FF000000");
}

TEST (ThemeColours, SelectionTakesTheFirstReadableTextThenFadesTheAccent)
{
    struct Case
    {
        const char* name;
        juce::uint32 background, accent, text, windowBackground;
        juce::uint32 selection, selectedText;
    };

    // Contrasts worked out separately from the published luminance formula.
    const Case cases[] = {
        // Black reaches 14.6 on the accent and 5.26 on its half-mix with the menu; the text and both backgrounds fail.
        { "default palette", 0xff272729, 0xffd6d7da, 0xffbabbbe, 0xff1b1b1d, 0xffd6d7da, 0xff000000 },
        // 0x101010 reads at 19.0 on white and 4.82 on 0x808080: it is taken, though black would contrast more.
        { "the text first", 0xff000000, 0xffffffff, 0xff101010, 0xff000000, 0xffffffff, 0xff101010 },
        // Grey 0x75 gives black only 4.56 and white 4.61 but its half-mix with white 1.9: nothing reads on it, so
        // the accent is faded half way to white, 0xBA, where black reads at 10.8, and at 15.5 on its half-mix.
        { "a faded accent", 0xffffffff, 0xff757575, 0xff000000, 0xffffffff, 0xffbababa, 0xff000000 },
    };

    for (const auto& c : cases)
    {
        const auto [selection, selectedText] =
            tarvik::selectionColours (juce::Colour (c.background), juce::Colour (c.accent), juce::Colour (c.text),
                                      juce::Colour (c.windowBackground));
        EXPECT_EQ (hex (selection), hex (juce::Colour (c.selection))) << c.name;
        EXPECT_EQ (hex (selectedText), hex (juce::Colour (c.selectedText))) << c.name;
    }
}

TEST (ThemeColours, TheThemeReachesTheColourIdsOfTheLibraryAndOurOwn)
{
    test::handInFonts();
    LookAndFeel plain (1.0f);

    LookAndFeel withPalette (1.0f);
    withPalette.theme.hasPalette = true;
    withPalette.applyTheme();

    // Alphas worked out by hand: 0.99 is 0xFC, 0.2 is 0x33, 0.16 is 0x29, 0.4 is 0x66, 0.25 is 0x40.
    const std::tuple<const char*, int, juce::uint32, juce::uint32> cases[] = {
        { "window", juce::ResizableWindow::backgroundColourId, 0xff1b1b1d, 0xff1b1b1d },
        { "menu", juce::PopupMenu::backgroundColourId, 0xfc272729, 0xfc272729 },
        { "menu item text", juce::PopupMenu::highlightedTextColourId, 0xffffffff, 0xffffffff },
        { "thumb", juce::Slider::thumbColourId, 0xffffffff, 0xffffffff },
        { "text box outline", juce::Slider::textBoxOutlineColourId, 0x00000000, 0x00000000 },
        { "selection", juce::TextEditor::highlightColourId, 0xffd6d7da, 0xffd6d7da },
        { "selected text", juce::TextEditor::highlightedTextColourId, 0xff000000, 0xff000000 },
        { "button text when on", juce::TextButton::textColourOnId, 0xff1b1b1d, 0xff1b1b1d },
        { "combo arrow", juce::ComboBox::arrowColourId, 0xff858688, 0xff858688 },
        { "tooltip outline", juce::TooltipWindow::outlineColourId, 0xff3c3c3f, 0xff4a4a4e },
        { "menu outline", LookAndFeel::menuOutlineColourId, 0xff3c3c3f, 0xff4a4a4e },
        { "separator", LookAndFeel::separatorColourId, 0x33babbbe, 0x33babbbe },
        { "marked item", LookAndFeel::markedItemColourId, 0x29babbbe, 0x29babbbe },
        { "dim text", LookAndFeel::dimTextColourId, 0x66858688, 0x66858688 },
        { "scrim", LookAndFeel::scrimColourId, 0x401b1b1d, 0x401b1b1d },
        { "level", LookAndFeel::levelColourId, 0xff5fd35f, 0xff5fd35f },
        { "activate", LookAndFeel::activateColourId, 0xff467450, 0xff467450 },
        { "deactivate", LookAndFeel::deactivateColourId, 0xffa83b34, 0xffa83b34 },
    };

    for (const auto& [name, id, withoutPaletteColour, withPaletteColour] : cases)
    {
        EXPECT_EQ (hex (plain.findColour (id)), hex (juce::Colour (withoutPaletteColour))) << name;
        EXPECT_EQ (hex (withPalette.findColour (id)), hex (juce::Colour (withPaletteColour))) << name;
    }

    // The highlight is the accent laid over the menu colour at 43%: 0x27 + 0.43 (0xD6 - 0x27) is about 0x72.
    const auto highlight = plain.findColour (juce::PopupMenu::highlightedBackgroundColourId);
    EXPECT_TRUE (test::near (highlight, juce::Colour (0xff727375), 1)) << hex (highlight);
}

TEST (ThemeColours, TheLightSchemeIsUsedWhenChosen)
{
    LookAndFeel lookAndFeel (1.0f);
    lookAndFeel.theme.schemeIndex = tarvik::Theme::lightScheme;
    lookAndFeel.applyTheme();

    EXPECT_EQ (hex (lookAndFeel.findColour (juce::Label::textColourId)), "FF1D1D1F");
    EXPECT_EQ (hex (lookAndFeel.findColour (juce::ResizableWindow::backgroundColourId)), "FFF2F2F4");
}

TEST (ThemeColours, PressAndHoverMoveAColourAwayFromItsBrightness)
{
    const juce::Colour dark (0xff202020), light (0xffe0e0e0);
    EXPECT_EQ (tarvik::interactionColour (dark, false, false), dark);
    EXPECT_GT (tarvik::interactionColour (dark, true, false).getBrightness(),
               tarvik::interactionColour (dark, false, true).getBrightness());
    EXPECT_GT (tarvik::interactionColour (dark, false, true).getBrightness(), dark.getBrightness());
    EXPECT_LT (tarvik::interactionColour (light, true, true).getBrightness(),
               tarvik::interactionColour (light, false, true).getBrightness());
    EXPECT_LT (tarvik::interactionColour (light, false, true).getBrightness(), light.getBrightness());
}

/*
 * Checks how the menu's look is built from colours and fonts. The JSON parser yields either a
 * complete palette or nothing, and ThemeColours::fromPalette then fills in the optional colours
 * that were left out. The remaining tests construct OrvMenuLookAndFeel itself and read back what
 * it holds: the colours under JUCE colour ids, the typefaces it shares with orv::regularTypeface()
 * and orv::strongTypeface(), and the rectangle it gives a tooltip. Colours are compared as hex
 * strings, so a failure prints both values in readable form.
 */
#include "editor/OrvColours.h"
#include "editor/OrvFonts.h"
#include "editor/OrvMenuLookAndFeel.h"
#include "framework/ui/theme/Fonts.h"

#include <gtest/gtest.h>

using orv::OrvMenuLookAndFeel;

namespace
{
// Alpha is included, giving eight upper-case digits such as FFABCDEF, so a colour of the right
// shade but the wrong opacity still fails.
juce::String hex (juce::Colour c)
{
    return c.toDisplayString (true);
}

// The menu argument is pasted in as raw JSON, so a string must bring its own quotes, and a case
// can pass a number, an object or broken syntax instead. Text in extra has to start with a comma,
// as it follows the last required entry.
juce::String paletteWith (const juce::String& menu, const juce::String& extra = {})
{
    return "{ \"menu\": " + menu + ", \"text\": \"#babbbe\", \"border\": \"#4a4a4e\", \"accent\": \"#d6d7da\"" + extra
           + " }";
}
} // namespace

TEST (Palette, ReadsSevenCharacterColoursAndRejectsAnyFlawWhole)
{
    struct Case
    {
        juce::String json;
        // The expected opaque ARGB value, or nullopt where the whole palette must be refused.
        std::optional<juce::uint32> menu;
    };

    // 1193046 equals 0x123456, so that entry is refused for being a number, not for its range. The
    // last entry opens 200000 arrays, a depth that could exhaust the stack of a parser that
    // recurses without a limit.
    const Case cases[] = {
        { paletteWith ("\"#ABCDEF\""), 0xffabcdef },
        { paletteWith ("\"#abcdef\"", ", \"activate\": \"#010203\""), 0xffabcdef },
        { paletteWith ("\"#abcdef00\""), std::nullopt },
        { paletteWith ("\"abcdef\""), std::nullopt },
        { paletteWith ("\"#abcde\""), std::nullopt },
        { paletteWith ("\"#abcdeg\""), std::nullopt },
        { paletteWith ("1193046"), std::nullopt },
        { paletteWith ("\"#abcdef\"", ", \"comment\": \"dark\""), std::nullopt },
        { paletteWith ("\"#abcdef\"", ", \"deactivate\": \"red\""), std::nullopt },
        { "{ \"text\": \"#babbbe\", \"border\": \"#4a4a4e\", \"accent\": \"#d6d7da\" }", std::nullopt },
        { "[ \"#272729\" ]", std::nullopt },
        { "{ \"menu\": ", std::nullopt },
        { paletteWith ("\"#abcdef\"", ", \"\": \"#010203\""), std::nullopt },
        { paletteWith ("{ \"menu\": \"#abcdef\" }"), std::nullopt },
        { paletteWith ("- \"#abcdef\""), std::nullopt },
        { "{ \"menu\": " + juce::String::repeatedString ("[", 200000), std::nullopt },
    };

    for (const auto& [json, menu] : cases)
    {
        const auto palette = OrvMenuLookAndFeel::parsePalette (json);
        // A mismatch ends the test here, so menu is known to hold a value by the time it is
        // dereferenced below.
        ASSERT_EQ (palette.has_value(), menu.has_value()) << json;

        if (palette)
        {
            EXPECT_EQ (hex (palette->menu), hex (juce::Colour (*menu))) << json;
        }
    }
}

TEST (Palette, OptionalColoursAreTakenWhenGivenAndFallBackWhenNot)
{
    const auto without = OrvMenuLookAndFeel::parsePalette (paletteWith ("\"#272729\""));
    ASSERT_TRUE (without.has_value());
    // The parser leaves a missing optional colour empty; the fallback appears only once
    // fromPalette builds the theme.
    EXPECT_FALSE (without->activate.has_value());
    EXPECT_EQ (hex (tarvik::ThemeColours::fromPalette (*without).activate), "FF467450");
    EXPECT_EQ (hex (tarvik::ThemeColours::fromPalette (*without).deactivate), "FFA83B34");

    const auto with = OrvMenuLookAndFeel::parsePalette (
        paletteWith ("\"#272729\"", ", \"activate\": \"#010203\", \"deactivate\": \"#0A0B0C\""));
    ASSERT_TRUE (with.has_value());
    EXPECT_EQ (hex (tarvik::ThemeColours::fromPalette (*with).activate), "FF010203");
    EXPECT_EQ (hex (tarvik::ThemeColours::fromPalette (*with).deactivate), "FF0A0B0C");
}

// The tooltip background worked through: 0x27 is 39, and 39 / 1.28 = 30.5 is kept as 30 (0x1e);
// 0x29 is 41, and 41 / 1.28 = 32.03 is kept as 32 (0x20).
TEST (ProductLook, TakesTheEmbeddedPaletteWithItsBorderAndDarkerTooltips)
{
    const OrvMenuLookAndFeel lookAndFeel (1.0f);
    EXPECT_TRUE (lookAndFeel.theme.hasPalette);

    // The embedded palette is the default one with its two optional colours; the outlines take its border as it
    // stands. The tooltip is 0x272729 darkened by 0.28 (each channel times 1 / 1.28) at 0.93 (0xED).
    const std::pair<int, juce::uint32> cases[] = {
        { juce::ResizableWindow::backgroundColourId, 0xff1b1b1d },
        { juce::PopupMenu::textColourId, 0xffbabbbe },
        { juce::ComboBox::outlineColourId, 0xff3c3c3f },
        { tarvik::LookAndFeel::menuOutlineColourId, 0xff4a4a4e },
        { juce::TooltipWindow::outlineColourId, 0xff4a4a4e },
        { juce::TooltipWindow::backgroundColourId, 0xed1e1e20 },
        { juce::TooltipWindow::textColourId, 0xffbabbbe },
        { juce::TextEditor::highlightedTextColourId, 0xff272729 },
        { tarvik::LookAndFeel::activateColourId, 0xff467450 },
        { tarvik::LookAndFeel::deactivateColourId, 0xffa83b34 },
    };

    for (const auto& [id, expected] : cases)
        EXPECT_EQ (hex (lookAndFeel.findColour (id)), hex (juce::Colour (expected))) << juce::String::toHexString (id);

    EXPECT_EQ (hex (orv::goldAccentColour), "FFE8C15A");
}

TEST (ProductLook, DrawsInTheEmbeddedFacesAndSharesThem)
{
    // Two looks are needed to show sharing: a face loaded separately for each would give unequal
    // pointers below.
    const OrvMenuLookAndFeel first (1.0f), second (2.0f);

    // The names come from the font files themselves; a face the system fell back on would have another.
    const std::tuple<const char*, juce::Typeface::Ptr, const char*, const char*> faces[] = {
        { "regular", first.theme.regularTypeface(), "Montserrat", "Regular" },
        { "strong", first.theme.strongTypeface(), "Montserrat", "Medium" },
        { "display", first.displayTypeface, "Oswald", "Medium" },
    };

    for (const auto& [role, typeface, name, style] : faces)
    {
        // The next two checks dereference the face, so a missing one has to end the test.
        ASSERT_NE (typeface, nullptr) << role;
        EXPECT_EQ (typeface->getName(), name) << role;
        EXPECT_EQ (typeface->getStyle(), style) << role;
    }

    // Typeface::Ptr compares by address, so these pass only for the very same object, not for a
    // second copy of the same font.
    EXPECT_EQ (first.theme.regularTypeface(), second.theme.regularTypeface());
    EXPECT_EQ (first.theme.regularTypeface(), orv::regularTypeface());
    EXPECT_EQ (first.theme.strongTypeface(), orv::strongTypeface());

    // A component that was never given a look and feel draws in the product's face as well.
    auto& defaultLook = juce::LookAndFeel::getDefaultLookAndFeel();
    EXPECT_EQ (defaultLook.getTypefaceForFont (tarvik::makeFont (nullptr, 14.0f)), orv::regularTypeface());
    EXPECT_EQ (first.theme.regularFont (14.0f).getTypefacePtr(), orv::regularTypeface());
}

TEST (ProductLook, ATooltipIsPaddedAndPlacedBesideTheMouse)
{
    OrvMenuLookAndFeel lookAndFeel (1.0f);
    const juce::Rectangle<int> parent (0, 0, 2000, 1000);

    // One word, so its layout is one line as wide as the word: 20 px of padding across and 10 down.
    juce::AttributedString word;
    word.append ("Drive", lookAndFeel.theme.regularFont (20.0f));
    juce::TextLayout layout;
    layout.createLayout (word, 280.0f);

    // The mouse is in the top-left quarter, so the tooltip opens below and to the right, 14 px
    // away on each axis: 300 + 14 = 314 and 200 + 14 = 214.
    const auto bounds = lookAndFeel.getTooltipBounds ("Drive", { 300, 200 }, parent);
    EXPECT_EQ (bounds.getWidth(), (int) std::ceil (layout.getWidth() + 20.0f));
    EXPECT_EQ (bounds.getHeight(), (int) std::ceil (layout.getHeight() + 10.0f));
    EXPECT_EQ (bounds.getPosition(), juce::Point<int> (314, 214));

    // In the bottom-right quarter it opens above and to the left.
    const auto opposite = lookAndFeel.getTooltipBounds ("Drive", { 1700, 900 }, parent);
    // The same 14 px gap, now measured to the opposite corner: 1700 - 14 = 1686 and 900 - 14 =
    // 886. Comparing that corner keeps the check independent of the tooltip's size.
    EXPECT_EQ (opposite.getBottomRight(), juce::Point<int> (1686, 886));
}

#include "ThemeFixture.h"

#include "framework/ui/theme/EmbeddedTypefaces.h"
#include "framework/ui/theme/Fonts.h"
#include "framework/ui/theme/TextFitting.h"

#include <gtest/gtest.h>

namespace
{
const juce::String ellipsis = juce::String::charToString ((juce::juce_wchar) 0x2026);

juce::String withEllipsis (const char* head, const char* tail)
{
    return juce::String (head) + ellipsis + tail;
}

juce::Font textFont()
{
    test::handInFonts();
    return tarvik::makeFont (tarvik::EmbeddedTypefaces::regular(), 20.0f);
}
} // namespace

TEST (TextFitting, ShortensAroundTheMiddleOneCharacterAtATime)
{
    const auto font = textFont();
    const juce::String text ("ABCDEFGH");

    // Written out by hand: keep 7 down to 1 characters, the head taking the odd one, then the ellipsis alone.
    const juce::String shortenings[] = { withEllipsis ("ABCD", "FGH"), withEllipsis ("ABC", "FGH"),
                                         withEllipsis ("ABC", "GH"),   withEllipsis ("AB", "GH"),
                                         withEllipsis ("AB", "H"),     withEllipsis ("A", "H"),
                                         withEllipsis ("A", ""),       ellipsis };

    // Each shortening is narrower than the one before, so a width that just holds one gives exactly that one.
    auto previousWidth = tarvik::measureText (font, text);

    for (const auto& expected : shortenings)
    {
        const auto width = tarvik::measureText (font, expected);
        ASSERT_LT (width, previousWidth) << expected;
        previousWidth = width;

        EXPECT_EQ (tarvik::fitTextWithEllipsis (text, font, width), expected);
        EXPECT_EQ (tarvik::fitTextWithEllipsis (text, font, std::nextafter (width, 1e9f)), expected);
    }

    EXPECT_EQ (tarvik::fitTextWithEllipsis (text, font, 0.0f), ellipsis);
}

TEST (TextFitting, LeavesNoWhiteSpaceBesideTheEllipsis)
{
    const auto font = textFont();

    // Keeping 11 of "Hello World!" gives the head "Hello " and the tail "orld!"; the head loses its space.
    const auto expected = withEllipsis ("Hello", "orld!");
    EXPECT_EQ (tarvik::fitTextWithEllipsis ("Hello World!", font, tarvik::measureText (font, expected)), expected);
}

TEST (TextFitting, TextThatFitsIsLeftAlone)
{
    const auto font = textFont();

    struct Case
    {
        juce::String text;
        float maxWidth;
        juce::String expected;
    };

    const Case cases[] = {
        { "Preset", tarvik::measureText (font, "Preset"), "Preset" },
        { "W", tarvik::measureText (font, "W") - 0.5f, ellipsis },
        { "", 0.0f, "" },
        { "", -1.0f, ellipsis },
        { "Preset", -1.0f, ellipsis },
    };

    for (const auto& [text, maxWidth, expected] : cases)
        EXPECT_EQ (tarvik::fitTextWithEllipsis (text, font, maxWidth), expected) << text << " in " << maxWidth;
}

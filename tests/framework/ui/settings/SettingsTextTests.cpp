/*
 * Checks how the settings texts are turned into slugs and how hints are wrapped into a limited
 * number of lines. The slug test runs a table of inputs, while the wrapping tests share a fixture
 * that holds one font. Where a test needs an exact fit, it measures sample words in that font, so
 * that the result doesn't depend on fixed glyph widths.
 */
#include "../theme/ThemeFixture.h"
#include "framework/ui/settings/HintLines.h"
#include "framework/ui/settings/Slug.h"
#include "framework/ui/theme/EmbeddedTypefaces.h"
#include "framework/ui/theme/Fonts.h"

#include <gtest/gtest.h>

using tarvik::measureText;
using tarvik::wrapHintLines;

TEST (Slug, KeepsLettersAndDigitsAndJoinsTheRestWithSingleDashes)
{
    // A run such as " / " gives one dash, separators at either end give none, and a text without
    // letters or digits gives an empty slug.
    const std::pair<const char*, const char*> cases[] = {
        { "Tooltips", "tooltips" },
        { "Show Values", "show-values" },
        { "Low Latency / CPU Mode", "low-latency-cpu-mode" },
        { "Audio Settings...", "audio-settings" },
        { "  -- Reset 2 Defaults!", "reset-2-defaults" },
        { "...", "" },
        { "", "" },
    };

    for (const auto& [text, expected] : cases)
        EXPECT_EQ (tarvik::slug (text), expected) << text;
}

class HintLines : public ::testing::Test
{
public:
    HintLines() { test::handInFonts(); }

    juce::Font font = tarvik::makeFont (tarvik::EmbeddedTypefaces::regular(), 14.0f);
};

TEST_F (HintLines, FillsEachLineGreedilyWithWholeWords)
{
    // Equal words, so that the width of two of them with a blank takes exactly two per line.
    const auto width = measureText (font, "word word");
    // Five words at two per line take exactly the three lines allowed, so nothing is cut.
    EXPECT_EQ (wrapHintLines ("word word word word word", font, width, 3),
               juce::StringArray ({ "word word", "word word", "word" }));
    EXPECT_EQ (wrapHintLines ("  word \n\n word   word ", font, width, 3), juce::StringArray ({ "word word", "word" }))
        << "blanks and line feeds only separate words";
    EXPECT_EQ (wrapHintLines ("word word", font, width, 1), juce::StringArray ({ "word word" })) << "it fits exactly";
    EXPECT_TRUE (wrapHintLines ("", font, width, 2).isEmpty());
    // With no line allowed, the result is empty rather than a lone ellipsis.
    EXPECT_TRUE (wrapHintLines ("word", font, width, 0).isEmpty());
}

TEST_F (HintLines, CutsWhatDoesNotFitOnTheLastLineWithAnEllipsis)
{
    const juce::String text = "Make new instances start with this setting. Existing instances remain unaffected. "
                              "Revert back to Factory Settings whenever you like.";
    const auto width = 250.0f;
    const auto lines = wrapHintLines (text, font, width, 2);
    ASSERT_EQ (lines.size(), 2);

    const auto ellipsis = juce::String (juce::CharPointer_UTF8 ("\xe2\x80\xa6"));
    EXPECT_LE (measureText (font, lines[0]), width);
    // The blank after the line shows that it ends at a whole word.
    EXPECT_TRUE (text.startsWith (lines[0] + " "));
    // Adds the following word to the first line, starting one past its length to skip the blank,
    // and expects the sum to be too wide.
    EXPECT_GT (
        measureText (font,
                     lines[0] + " " + text.substring (lines[0].length() + 1).upToFirstOccurrenceOf (" ", false, false)),
        width)
        << "the next word did not fit on the first line";

    ASSERT_TRUE (lines[1].endsWith (ellipsis));
    EXPECT_LE (measureText (font, lines[1]), width);

    // The cut is the longest that fits: one more character of the text no longer does.
    const auto kept = lines[1].dropLastCharacters (1);
    const auto rest = text.substring (lines[0].length() + 1);
    ASSERT_TRUE (rest.startsWith (kept));
    // If the next character is a blank, trimming makes this equal to the kept text, and the width
    // then proves nothing. The check below accepts that case.
    const auto longer = rest.substring (0, kept.length() + 1).trimEnd();
    EXPECT_TRUE (longer == kept || measureText (font, longer + ellipsis) > width);
}

TEST_F (HintLines, AWordWiderThanTheLineIsCutOnlyOnTheLastLine)
{
    const auto width = measureText (font, "word");
    const juce::String wide = "Configuration";

    // The long word is wider than the limit but stands on the first of two lines, so it overflows
    // uncut and "word" moves to the second.
    EXPECT_EQ (wrapHintLines (wide + " word", font, width, 2), juce::StringArray ({ "Configuration", "word" }))
        << "whole, on a line that is not the last";

    // With a limit of one, the first line is also the last, so the same word is now cut.
    const auto alone = wrapHintLines (wide, font, width, 1);
    ASSERT_EQ (alone.size(), 1);
    EXPECT_TRUE (alone[0].endsWith (juce::String (juce::CharPointer_UTF8 ("\xe2\x80\xa6"))));
    EXPECT_LE (measureText (font, alone[0]), width);
    EXPECT_TRUE (wide.startsWith (alone[0].dropLastCharacters (1)));
}

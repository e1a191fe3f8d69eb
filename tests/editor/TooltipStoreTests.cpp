/*
 * Checks the store that turns a tooltip id and a language into a text. Tests that construct a
 * plain store exercise the table built into OrvAssets, while those that go through parsed() feed
 * it small hand-written CSV documents. The store keeps two lists besides the texts: problems found
 * while reading a table, and ids asked for in vain. Lookups add to the second list even on a const
 * store, so the order of get and getMissingIds matters.
 */
#include "editor/TooltipStore.h"

#include <OrvAssets.h>

#include <gtest/gtest.h>

namespace
{
using Problems = std::vector<std::string>;

orv::TooltipStore parsed (const char* csv)
{
    // A plain store already answers from the built-in table, whose problem list is not empty.
    // Tests that expect no problems after parse therefore also rely on it discarding the earlier
    // results.
    orv::TooltipStore store;
    store.parse (juce::String::fromUTF8 (csv));
    return store;
}
} // namespace

TEST (TooltipStore, TheBuiltInTableGivesEveryTextInEnglishWhateverTheLanguage)
{
    const orv::TooltipStore store;

    // The table has de, fr and sv columns but none called xx, so the last language shows that an
    // unknown one falls back to English as well.
    for (const auto& [id, text] :
         { std::pair { "drive", "Adjust how loud you hit the processing chain" },
           { "modeRec", "The original Type A process, for a smooth, high-end sheen" },
           { "meter", "Current signal volume, post \"Drive\"" },
           { "settings.audio", "Choose the Audio Device, Inputs, Outputs, Sample Rate and Buffer Size." },
           { "settings.resetDefaults", "Revert back to Factory Settings. Existing instances remain unaffected." },
           { "settings.windowSize", "" } })
    {
        for (const auto* language : { "en", "de", "fr", "sv", "xx" })
            EXPECT_EQ (store.get (id, language), juce::String::fromUTF8 (text)) << id << " in " << language;
    }

    // The one row without a text is the only thing wrong with the table.
    EXPECT_EQ (store.getProblems(), Problems { "empty en: settings.windowSize" });
    // The lookup of settings.windowSize gave an empty text, yet its id has a row, so it does not
    // count as missing.
    EXPECT_TRUE (store.getMissingIds().empty());
}

TEST (TooltipStore, TheBuiltInTableIsOneRowPerIdWithWindowsLineEnds)
{
    const auto table = juce::String::fromUTF8 (OrvAssets::tooltips_csv.data(), int (OrvAssets::tooltips_csv.size()));
    auto lines = juce::StringArray::fromTokens (table, "\n", {});
    lines.removeEmptyStrings();

    // One heading and 24 ids. Splitting at the line feed alone leaves the CR on each line, and
    // quotes get no special treatment, so a line break inside a cell would raise the count.
    EXPECT_EQ (lines.size(), 25);
    EXPECT_EQ (lines[0], "id,en,de,fr,sv\r");
    EXPECT_EQ (table.length(), table.removeCharacters ("\r").length() + 25)
        << "every line, and only a line, ends in CR LF";

    const orv::TooltipStore store;

    for (const auto& line : lines)
    {
        const auto id = line.upToFirstOccurrenceOf (",", false, false);

        // The heading and the one row known to have no text are left out; any other id must give a
        // text.
        if (id != "id" && id != "settings.windowSize")
        {
            EXPECT_TRUE (store.get (id, "en").isNotEmpty()) << id;
        }
    }

    EXPECT_TRUE (store.getMissingIds().empty());
}

TEST (TooltipStore, AnIdTheTableLacksIsAnEmptyTextAndIsRecordedOnce)
{
    const orv::TooltipStore store;

    EXPECT_EQ (store.get ("knob", "en"), juce::String());
    EXPECT_EQ (store.get ("knob", "de"), juce::String());
    EXPECT_EQ (store.get ("Drive", "en"), juce::String()) << "ids are case-sensitive";

    // Two lookups of "knob" in different languages leave one entry, and the set sorts capitals
    // first.
    EXPECT_EQ (store.getMissingIds(), (std::set<std::string> { "Drive", "knob" }));
}

TEST (TooltipStore, CellsAreReadAsQuotedCsvWithAnyLineEnd)
{
    // Mixes CR LF, LF and a lone CR as row ends. A doubled quote stands for one quote inside a
    // quoted cell but vanishes in an unquoted one. Blanks around plain cells are trimmed, ids
    // included, a blank line is skipped without a problem, and a line break within quotes stays as
    // written.
    const auto store = parsed ("\xEF\xBB\xBFid,en\r\n"
                               "quoted,\"a\"\"b\"\n"
                               "unquoted,a\"\"b\r"
                               "spanning,\"one, two\r\nthree\"\n"
                               "\n"
                               "  padded  ,  text \t\r\n"
                               "last,no line break");

    for (const auto& [id, text] : { std::pair { "quoted", "a\"b" },
                                    { "unquoted", "ab" },
                                    { "spanning", "one, two\r\nthree" },
                                    { "padded", "text" },
                                    { "last", "no line break" } })
        EXPECT_EQ (store.get (id, "en"), text) << id;

    EXPECT_TRUE (store.getProblems().empty());
}

TEST (TooltipStore, HeadingsNameLanguagesInAnyCaseAndOnlyTheyCount)
{
    const auto store = parsed ("id, EN ,De,,fr\n"
                               "mix,Blend,Mischung,ignored,mélange,beyond the header\n"
                               "short,Only English\n");

    EXPECT_EQ (store.get ("mix", "en"), "Blend");
    EXPECT_EQ (store.get ("mix", "de"), "Mischung");
    EXPECT_EQ (store.get ("mix", "fr"), juce::String::fromUTF8 ("m\xC3\xA9lange"));
    // The row stops after its en cell, so the French text falls back to English.
    EXPECT_EQ (store.get ("short", "fr"), "Only English");
    EXPECT_EQ (store.get ("mix", ""), "Blend") << "an empty heading names no language";
}

TEST (TooltipStore, WhatCannotBeReadIsNotedAndLeftOut)
{
    // A heading without a name is no text column. In the last table problems come in row order,
    // and "solo", which has no second cell at all, is reported like "redo", whose cell is empty.
    for (const auto& [csv, problems] : { std::pair { "", Problems { "empty file" } },
                                         { "id\r\nundo,Undo\r\n", Problems { "no text columns" } },
                                         { "id,\ndrive,Drive\n", Problems { "no text columns" } },
                                         { "id,en\nundo,First\nredo,\nundo,Second\nsolo\n",
                                           Problems { "empty en: redo", "duplicate id: undo", "empty en: solo" } } })
    {
        const auto store = parsed (csv);
        EXPECT_EQ (store.getProblems(), problems) << csv;
    }

    const auto store = parsed ("id,en\nundo,First\nundo,Second\n");
    EXPECT_EQ (store.get ("undo", "en"), "First") << "the first row of an id wins";

    // Parsing again starts afresh.
    auto reparsed = parsed ("id\n");
    // The first parse ended with "no text columns", which must be gone after this one.
    reparsed.parse ("id,en\nmix,Blend\n");
    EXPECT_EQ (reparsed.get ("mix", "en"), "Blend");
    EXPECT_TRUE (reparsed.getProblems().empty());
}

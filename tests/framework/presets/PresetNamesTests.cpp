/*
 * Checks the rules that turn free text into names and paths on disk and back. Encoding swaps
 * reserved characters for look-alikes, safeFileStem repairs any text, and validatePresetName
 * refuses a bad name with a message instead of repairing it. The path tests go through
 * presets.spec in both directions, from text to file and from file back to text. The last test
 * covers how an id is parsed.
 */
#include "framework/presets/PresetNames.h"
#include "PresetFixture.h"

using PresetNames = test::PresetFixture;
using namespace tarvik;

TEST_F (PresetNames, ReservedCharactersHaveLookAlikes)
{
    // Holds one look-alike for each of the nine reserved characters, in the order used below; the
    // letters at the ends show that others pass unchanged.
    const auto encoded = juce::String::fromUTF8 ("a\u2215\u29f5\ua789\u2217\uff1f\u02ba\u02c2\u02c3\u2223z");

    EXPECT_EQ (encodeFileName ("a/\\:*?\"<>|z"), encoded);
    EXPECT_EQ (decodeFileName (encoded), "a/\\:*?\"<>|z");

    EXPECT_EQ (encodeFileName (":", Colon::meansSlash), juce::String::fromUTF8 ("\u2215"));
    // With meansSlash a plain colon decodes to a slash, while the look-alike of the colon still
    // gives a colon. The two therefore stay distinct.
    EXPECT_EQ (decodeFileName (juce::String::fromUTF8 (":\ua789"), Colon::meansSlash), "/:");
}

TEST_F (PresetNames, AnyTextMakesAUsableFileName)
{
    // Spaces and dots go from both ends but stay inside a name. Control characters go too, and
    // must not shield what follows them: "\x01 . a\tb" becomes "ab". A device name is recognised
    // by the part before the dot, so the addition lands there: "nul.old" becomes "nul Preset.old".
    for (const auto& [name, stem] : { std::pair { "  .hidden. ", "hidden" },
                                      { "...x...", "x" },
                                      { "\x01 . a\tb", "ab" },
                                      { " . ", "Preset" },
                                      { "CON", "CON Preset" },
                                      { "nul.old", "nul Preset.old" },
                                      { "a:b", "a\ua789b" } })
        EXPECT_EQ (safeFileStem (name), juce::String::fromUTF8 (stem));
}

TEST_F (PresetNames, ATypedNameIsRefusedWithItsReason)
{
    const juce::String reserved = " is a name Windows keeps for itself. Choose another name.";
    const juce::String tooLong = "That name is too long. Choose a shorter one.";

    // The device check ignores case and looks at the trimmed part before the dot, so "Lpt9 .txt"
    // is refused as "Lpt9", while COM0 and COM10 pass. Length is measured after encoding: 82
    // question marks become 82 look-alikes of three UTF-8 bytes, 246 bytes in all.
    for (const auto& [name, message] : std::initializer_list<std::pair<juce::String, juce::String>> {
             { "Lead", "" },
             { "COM0", "" },
             { "COM10", "" },
             { " .. ", "Type a name with at least one letter or number." },
             { "a\tb", "Preset names can't contain control characters such as tabs or line breaks." },
             { "com1", "\"com1\"" + reserved },
             { "Lpt9 .txt", "\"Lpt9\"" + reserved },
             { juce::String::repeatedString ("x", 230), tooLong },
             { juce::String::repeatedString ("?", 82), tooLong } })
        EXPECT_EQ (presets.spec.validatePresetName (name, {}).getErrorMessage(), message) << name;
}

TEST_F (PresetNames, NoPathLeadsOutOfTheUserFolder)
{
    // Dot segments are dropped, not resolved: "a/../../../b/./ /x" keeps its "a" and loses the
    // blank segment as well. Only the slash separates, so backslashes and drive letters remain
    // part of a name, and "~" doesn't lead to the home folder.
    for (const auto& [path, expected] : { std::pair { "~/x", "~/x" },
                                          { "~root", "~root" },
                                          { "/etc//x", "etc/x" },
                                          { "a/../../../b/./ /x", "a/b/x" },
                                          { "..\\..\\x", "..\\..\\x" },
                                          { "C:\\x", "C:\\x" },
                                          { "..", "Preset" },
                                          { "", "Preset" } })
    {
        const auto file = presets.spec.userPresetFile (path);
        EXPECT_EQ (file.getFullPathName(), presetFile (expected).getFullPathName());
        EXPECT_EQ (presets.spec.relativeUserPath (file), expected);
    }

    // This folder merely begins with the same text as the user folder, so comparing the paths as
    // plain strings would take the file for one inside.
    EXPECT_EQ (presets.spec.relativeUserPath (dataFile ("User Presets 2/x.orvpreset")), "");
}

TEST_F (PresetNames, AnIdWithoutAKnownPrefixNamesNothing)
{
    // Only the first colon ends the prefix, so a path may contain more of them. The prefix is
    // case-sensitive, as "Factory:a" shows.
    EXPECT_EQ (PresetId::fromString ("factory:a:b"), (PresetId { PresetId::Source::factory, "a:b" }));
    EXPECT_EQ (PresetId::fromString ("user:a/b"), test::userPreset ("a/b"));
    EXPECT_EQ (PresetId::fromString ("Factory:a"), PresetId());
}

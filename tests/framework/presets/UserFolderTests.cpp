/*
 * Checks how the user's preset folder is listed and what upkeep does to it when an instance
 * starts. Upkeep moves the files of the legacy "Presets" folder into "User Presets", gives files
 * and folders encoded names, and deletes temporary files left behind. Some tests call one upkeep
 * function directly with the fixture's own library; others construct a StateInstance, which runs
 * the upkeep as part of its start. The expectations then compare the files on disk, the library
 * and the warnings.
 */
#include "framework/presets/UserFolderUpkeep.h"
#include "PresetFixture.h"

using namespace test;
using testing::ElementsAre;

namespace
{
// Adds a catalog whose warnings are collected and a library file to hand to the upkeep functions.
// Both are built from the base fixture, which is complete before these members are initialised.
class UserFolder : public PresetFixture
{
protected:
    UserFolder()
    {
        catalog.onWarning = [this] (const juce::String& message) { warnings.push_back (message.toStdString()); };
    }

    void putDated (const juce::String& path, std::string_view bytes, int year)
    {
        // Months count from 0 in juce::Time, so this is midnight on the first of January. The
        // merge decides by these dates, and files written during a test would otherwise be nearly
        // the same age.
        putFile (dataFile (path), bytes).setLastModificationTime ({ year, 0, 1, 0, 0 });
    }

    std::string userFile (const juce::String& path) const { return contentOf (dataFile ("User Presets/" + path)); }

    tarvik::PresetCatalog catalog { presets.spec };
    tarvik::SharedXmlFile library { dataFile ("library.xml"), juce::ValueTree ("TARVIK_LIBRARY"),
                                    tarvik::SharedXmlFile::Fallback::clearTree };
    std::vector<std::string> warnings;
};
} // namespace

TEST_F (UserFolder, IsListedInNaturalOrderWithFilesBeforeFolders)
{
    // The look-alike in the last name must appear decoded in the listing, and the dot in "v1.2"
    // must not be taken for the start of an extension.
    for (const auto* path : { "A/x", "take 10", "Take 9", "A/B/v1.2\uff1f" })
        putFile (presetFile (juce::String::fromUTF8 (path)), "");

    putFile (dataFile ("User Presets/notes.txt"), "");
    std::vector<std::string> rows;

    for (const auto& entry : catalog.listPresets())
    {
        rows.push_back ((entry.folder + " | " + entry.displayName).toStdString());
        EXPECT_EQ (entry.file, presetFile (entry.id.path));
    }

    // Numbers sort by value: with case ignored, plain text order would put "take 10" before "Take
    // 9". The text file isn't listed and causes no warning.
    EXPECT_THAT (rows, ElementsAre (" | Take 9", " | take 10", "A | x", "A/B | v1.2?"));
    EXPECT_TRUE (warnings.empty());
}

TEST_F (UserFolder, AListingStopsAtItsLimitsAndSaysSo)
{
    putFile (presetFile ("1/2/3/4/5/6/7/8/listed"), "");
    // The ninth folder level is one too many, so only the file in the eighth is listed.
    putFile (presetFile ("1/2/3/4/5/6/7/8/9/too deep"), "");
    EXPECT_EQ (catalog.listPresets().size(), 1u);

    for (int i = 0; i < 10000; ++i)
        putFile (presetFile (juce::String (i)), "");

    // With "listed" there are now 10001 presets within the depth limit, so one is left out. The
    // second listing adds only the warning about the number, not another about the depth.
    EXPECT_EQ (catalog.listPresets().size(), 10000u);
    EXPECT_THAT (warnings, ElementsAre ("preset folder deeper than 8 levels; skipped",
                                        "more than 10000 presets; list truncated"));
}

TEST_F (UserFolder, ANewInstanceTakesOverTheLegacyFolder)
{
    putFile (dataFile ("Presets/Sub/a.orvpreset"), "a");
    // Constructing the instance is the whole action; the move is done by the time the constructor
    // returns.
    const StateInstance later (root);

    EXPECT_THAT (userFiles(), ElementsAre ("Sub/a.orvpreset"));
    EXPECT_FALSE (dataFile ("Presets").exists());
}

TEST_F (UserFolder, AMergeKeepsEveryVersionAndGivesTheNewestTheName)
{
    // Covers the cases of a merge. Equal bytes leave one file whatever the dates. In Sub the
    // legacy file is newer and takes the name, and the user's goes to "(older) 2" because
    // "(older)" is occupied. With equal dates the user's file keeps the name and the legacy one
    // steps aside.
    putDated ("Presets/same.x", "same", 2020);
    putDated ("User Presets/same.x", "same", 2021);
    putDated ("Presets/Sub/~newer.x", "legacy", 2022);
    putDated ("User Presets/Sub/~newer.x", "user", 2021);
    putDated ("User Presets/Sub/~newer (older).x", "ancient", 2000);
    putDated ("Presets/tie.x", "legacy", 2021);
    putDated ("User Presets/tie.x", "user", 2021);
    putDated ("Presets/only.x", "only", 2020);

    tarvik::migrateLegacyPresetFolder (presets.spec, library);

    for (const auto& [path, content] : { std::pair { "same.x", "same" },
                                         { "only.x", "only" },
                                         { "Sub/~newer.x", "legacy" },
                                         { "Sub/~newer (older).x", "ancient" },
                                         { "Sub/~newer (older) 2.x", "user" },
                                         { "tie.x", "user" },
                                         { "tie (older).x", "legacy" } })
        EXPECT_EQ (userFile (path), content) << path;

    // Four names and three older versions make seven, so no needless copy of "same.x" was kept.
    EXPECT_EQ (userFiles().size(), 7u);
    EXPECT_FALSE (dataFile ("Presets").exists());
}

TEST_F (UserFolder, WhatMeetsAnEntryOfTheOtherKindStaysBehind)
{
    // "a" is a file in the legacy folder and a folder in the user's; "b" is the reverse. Neither
    // can be merged, so the legacy entries stay and so does their folder.
    for (const auto* path : { "Presets/a", "User Presets/a/inside", "Presets/b/inside", "User Presets/b" })
        putFile (dataFile (path), "x");

    tarvik::migrateLegacyPresetFolder (presets.spec, library);

    EXPECT_THAT (filesBelow (dataFile ("Presets")), ElementsAre ("a", "b/inside"));
    EXPECT_THAT (userFiles(), ElementsAre ("a/inside", "b"));
}

TEST_F (UserFolder, NoLinkBetweenTheTwoFoldersGetsAPresetDeleted)
{
    // The link stands in for the whole folder, a subfolder or a single file, in either direction,
    // which makes six cases. Both paths then reach one file, so the merge would find equal bytes,
    // and deleting the legacy duplicate would destroy the only copy.
    for (const auto* linked : { "", "/Sub", "/Sub/a" })
    {
        for (const auto& [real, link] :
             { std::pair<juce::String, juce::String> { "Presets", "User Presets" }, { "User Presets", "Presets" } })
        {
            (*this / "Tarvik").deleteRecursively();
            putFile (dataFile (real + "/Sub/a"), "precious");
            // The link itself is made next, but the folder that will hold it has to exist first.
            dataFile (link + linked).getParentDirectory().createDirectory();
            ASSERT_TRUE (dataFile (real + linked).createSymbolicLink (dataFile (link + linked), false));

            tarvik::migrateLegacyPresetFolder (presets.spec, library);
            EXPECT_EQ (userFile ("Sub/a"), "precious") << link << linked << " is a link";
        }
    }
}

TEST_F (UserFolder, PresetsAndFoldersGetEncodedNamesWhereThoseAreFree)
{
    // The first path needs both its folder and its file renamed, and its upper-case extension has
    // to survive. "c:" keeps its name because the encoded one is taken. The text file is no
    // preset, and the name with a leading dot is left alone.
    for (const auto* path : { "Why?/a:b.ORVPRESET", "c:.orvpreset", "c\ua789.orvpreset", "d:.txt", ".e:.orvpreset" })
        putFile (dataFile ("User Presets/" + juce::String::fromUTF8 (path)), "");

    tarvik::normaliseFileNames (presets.spec, library);

    EXPECT_THAT (userFiles(), ElementsAre (".e:.orvpreset", "Why\uff1f/a\ua789b.ORVPRESET", "c:.orvpreset",
                                           "c\ua789.orvpreset", "d:.txt"));
}

TEST_F (UserFolder, ARenameAtStartTakesTheDefaultAndTheFavouritesAlongOnceTheLibraryCanFollow)
{
    // The legacy version is newer, so it will take the name "tie" and push the user's version,
    // with drive at 0.5, to "tie (older)".
    putDated ("Presets/tie.orvpreset", presetWithDrive ("0.25"), 2022);
    putDated ("User Presets/tie.orvpreset", presetWithDrive ("0.5"), 2021);

    for (const auto* path : { "Why?/a:b", "Why?/plain", "c:", "Keep" })
        putFile (presetFile (path), presetWithDrive ("0.75"));

    // "Why?" names a preset that is not there: a folder of that name is another thing.
    putFile (dataFile ("library.xml"), R"(<TARVIK_LIBRARY default="user:Why?/a:b">
                                              <FAV id="user:Why?/plain"/><FAV id="user:c:"/><FAV id="user:tie"/>
                                              <FAV id="user:Keep"/><FAV id="user:Why?"/></TARVIK_LIBRARY>)");
    const auto libraryBefore = contentOf (dataFile ("library.xml"));
    const auto files = userFiles();

    {
        // Declared before the instance, so it is in force for the whole life of that instance and
        // ends with the scope.
        const FullDisk fullDisk;
        const StateInstance unfollowed (root);
    }

    EXPECT_EQ (userFiles(), files) << "a rename that the library cannot follow waits";
    EXPECT_THAT (filesBelow (dataFile ("Presets")), ElementsAre ("tie.orvpreset"));
    EXPECT_EQ (contentOf (dataFile ("library.xml")), libraryBefore);

    // With writing possible again, a further start does the merge and the renames that the
    // previous one left undone.
    StateInstance later (root);
    EXPECT_THAT (userFiles(),
                 ElementsAre ("Keep.orvpreset", "Why\uff1f/a\ua789b.orvpreset", "Why\uff1f/plain.orvpreset",
                              "c\ua789.orvpreset", "tie (older).orvpreset", "tie.orvpreset"));
    EXPECT_EQ (later.presets.defaultPresetId(), userPreset (juce::String::fromUTF8 ("Why\uff1f/a\ua789b")));
    // Favourites keep their order while their ids change. "tie" now points to "tie (older)",
    // because an id follows the file it meant and not the name.
    EXPECT_THAT (later.presets.favourites(),
                 ElementsAre (userPreset (juce::String::fromUTF8 ("Why\uff1f/plain")),
                              userPreset (juce::String::fromUTF8 ("c\ua789")), userPreset ("tie (older)"),
                              userPreset ("Keep"), userPreset ("Why?")));

    EXPECT_TRUE (later.presets.loadDefaultPreset());
    EXPECT_EQ (later.get ("drive"), 0.75f);
    EXPECT_EQ (later.presets.loadPresetById (userPreset ("tie (older)")), tarvik::PresetStatus::ok);
    EXPECT_EQ (later.get ("drive"), 0.5f) << "the favourite is the user's own version";
}

TEST_F (UserFolder, AStartDeletesWhatKilledWritersLeftAndNothingElse)
{
    const auto old = juce::RelativeTime::minutes (2);
    // Builds a name with a leading dot, 32 times the same digit and the extension tmp.
    const auto leftOver = [] (char digit)
    { return "." + juce::String::repeatedString (juce::String::charToString (digit), 32) + ".tmp"; };

    // Upkeep has to reach the data folder itself and the user folder down to its eighth level, the
    // same depth as the listing.
    for (const auto* folder : { "", "User Presets/", "User Presets/1/2/3/4/5/6/7/8/" })
        backdate (putFile (dataFile (folder + leftOver ('a')), "left"), old);

    backdate (putFile (dataFile ("User Presets/1/2/3/4/5/6/7/8/9/" + leftOver ('b')), "too deep to be ours"), old);
    // This one has just been written, so its writer may still be at work. Age is what tells it
    // from a leftover.
    putFile (dataFile ("User Presets/" + leftOver ('c')), "being written");
    // Old enough, but its digits are upper case, so the name doesn't count as one of ours.
    backdate (putFile (dataFile ("User Presets/" + leftOver ('D')), "not of our naming"), old);

    const StateInstance later (root);

    EXPECT_THAT (filesBelow (dataFile ("")),
                 ElementsAre ("User Presets/.DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD.tmp",
                              "User Presets/.cccccccccccccccccccccccccccccccc.tmp",
                              "User Presets/1/2/3/4/5/6/7/8/9/.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.tmp"));
}

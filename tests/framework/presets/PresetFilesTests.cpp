/*
 * Runs saving, renaming, deleting and importing of presets against real files in a temporary
 * folder that each test gets afresh from the fixture. Most tests act through presets and then
 * compare what is on disk, the preset files and library.xml, with what the instance reports as
 * current. Failures are provoked by a FullDisk object, which acts for as long as it lives, by a
 * file that blocks the data folder, or by killing a writer. After a failure both the disk and the
 * state must be as they were.
 */
#include "PresetFixture.h"
#include "support/KilledWriter.h"

using namespace test;
using PresetFiles = PresetFixture;
using tarvik::PresetOrigin;
using testing::ElementsAre, testing::StartsWith;

TEST_F (PresetFiles, SaveAsKeepsTheTypedNameAndStaysInTheFolder)
{
    // Characters that file names can't hold are replaced by lookalikes: the colon, the question
    // mark and the slash. "../up" also loses its dots, so it becomes a plain name within Live/Vox
    // instead of climbing out of it, and "~wet" is not taken for a home folder.
    for (const auto& [name, folder] : { std::pair { "My: Preset?", "" }, { "~wet", "" }, { "../up", "Live/Vox" } })
        ASSERT_TRUE (presets.saveAs (name, folder).wasOk()) << name;

    EXPECT_THAT (userFiles(),
                 ElementsAre ("Live/Vox/\u2215up.orvpreset", "My\ua789 Preset\uff1f.orvpreset", "~wet.orvpreset"));
    // The display name turns the lookalike back into a real slash.
    EXPECT_EQ (currentName(), "/up");
    EXPECT_EQ (currentOrigin(), PresetOrigin::user);
    // NUL is a device name on Windows, so it is refused as a preset name.
    EXPECT_TRUE (presets.saveAs ("NUL").failed());
}

TEST_F (PresetFiles, SaveWritesAModifiedPresetAndTheOtherSlotIsThenModified)
{
    presets.saveAs ("Mine");
    EXPECT_EQ (presets.saveCurrent().getErrorMessage(), "Nothing to save");

    // The second slot is on "Mine" too, so the save below changes the file that slot 0 refers to.
    state.selectSlot (1);
    set ("drive", 0.9f);
    EXPECT_TRUE (presets.saveCurrent().wasOk());
    EXPECT_FALSE (presets.isModified());

    state.selectSlot (0);
    // Nobody edited slot 0. It counts as modified because its drive no longer matches the file,
    // which now holds 0.9.
    EXPECT_TRUE (presets.isModified());
    presets.revertToSaved();
    EXPECT_EQ (get ("drive"), 0.9f);
}

TEST_F (PresetFiles, AnOrphanKeepsItsSettingsAndCanBeWrittenBack)
{
    set ("drive", 0.9f);
    presets.saveAs ("Mine", "Sub");
    const auto content = contentOf (presetFile ("Sub/Mine"));
    // The result tells whether anything changed: false while the file is there, true once its loss
    // has been noticed.
    EXPECT_FALSE (presets.checkCurrentFile());

    // Removes the folders as well, so the later save has to create "Sub" again.
    dataFile ("User Presets").deleteRecursively();
    EXPECT_TRUE (presets.checkCurrentFile());
    EXPECT_EQ (currentOrigin(), PresetOrigin::orphan);
    EXPECT_EQ (presets.deleteCurrent().getErrorMessage(), "Only saved user presets can be deleted");
    EXPECT_EQ (presets.renameCurrent ("x").getErrorMessage(), "Only saved user presets can be renamed");

    // With the file gone, the revert can only draw on what the instance remembers. Equal file
    // content afterwards shows that 0.1 was not what got written.
    set ("drive", 0.1f);
    presets.revertToSaved();
    EXPECT_TRUE (presets.saveCurrent().wasOk());
    EXPECT_EQ (contentOf (presetFile ("Sub/Mine")), content);
    EXPECT_EQ (currentOrigin(), PresetOrigin::user);
}

TEST_F (PresetFiles, AnOrphanFromSomebodyElsesProjectIsSavedInsideTheFolder)
{
    const auto restoreOrphan = [&] (const juce::String& id)
    { restoreXml (state, "<ORV_SESSION><PRESETS><SLOT id='" + id + "' origin='user'/></PRESETS></ORV_SESSION>"); };

    // An id with an empty path names no file, so there is nowhere to save to.
    restoreOrphan ("user:");
    EXPECT_FALSE (presets.canSave());

    // The parent steps are dropped and "~" stays an ordinary folder name, which turns "~/../../x"
    // into "~/x" below the user presets.
    restoreOrphan ("user:~/../../x");
    EXPECT_TRUE (presets.saveCurrent().wasOk());
    EXPECT_THAT (userFiles(), ElementsAre ("~/x.orvpreset"));
}

TEST_F (PresetFiles, SavingOverACorruptPresetMakesItLoadableAgain)
{
    putFile (presetFile ("Mine"), "?");
    // This load meets a file that is no preset document, and whatever it noted against the id must
    // be cleared by the save that follows.
    presets.loadPresetById (userPreset ("Mine"));
    presets.saveAs ("Mine");

    EXPECT_FALSE (presets.isMissing (userPreset ("Mine")));
}

TEST_F (PresetFiles, AFullDiskGivesAMessageAndLosesNothing)
{
    presets.saveAs ("Mine");
    const auto content = contentOf (presetFile ("Mine"));
    set ("drive", 0.9f);
    const auto before = save (state);

    // The lambda limits the full disk to these two calls. The braces evaluate them in order, the
    // save before the import, and the disk is normal again for the checks.
    const auto [saved, imported] = [&]
    {
        const FullDisk fullDisk;
        return std::pair { presets.saveCurrent(), presets.importFile (presetFile ("Mine")) };
    }();

    EXPECT_THAT (saved.getErrorMessage().toStdString(), StartsWith ("Couldn't write Mine.orvpreset: "));
    EXPECT_EQ (imported.getErrorMessage(), "Couldn't copy Mine.orvpreset into the preset library (no write access?)");
    // The import needed a second file, so a single name here shows that no partial copy was left
    // behind.
    EXPECT_THAT (userFiles(), ElementsAre ("Mine.orvpreset"));
    EXPECT_EQ (contentOf (presetFile ("Mine")), content);
    EXPECT_EQ (save (state), before);
}

TEST_F (PresetFiles, AFolderThatCannotBeWrittenGivesAMessageAndChangesNothing)
{
    // "Tarvik" is the top folder of the data path. With a plain file in its place, nothing below
    // it can be created.
    putFile (*this / "Tarvik", "a file where the folder should be");
    const auto before = save (state);

    EXPECT_EQ (presets.saveAs ("Mine").getErrorMessage(),
               "Couldn't create a file in " + dataFile ("User Presets").getFullPathName() + " (no write access?)");

    EXPECT_EQ (presets.setFavourite (userPreset ("a"), true).getErrorMessage(),
               "Couldn't write " + dataFile ("library.xml").getFullPathName() + " (no write access?)");

    EXPECT_EQ (save (state), before);
}

TEST_F (PresetFiles, ARenameNeverOverwritesAndReachesBothSlots)
{
    presets.saveAs ("Taken", "Sub");
    presets.saveAs ("Old", "Sub");
    state.selectSlot (1);

    EXPECT_EQ (presets.renameCurrent ("Taken").getErrorMessage(), "A preset named \"Taken\" already exists");
    EXPECT_TRUE (presets.renameCurrent ("").failed());
    // The same name in other capitals is no clash with itself: the call succeeds and the name
    // stays "Old".
    EXPECT_TRUE (presets.renameCurrent ("OLD").wasOk());
    EXPECT_EQ (currentName(), "Old");

    EXPECT_TRUE (presets.renameCurrent ("~New").wasOk());
    EXPECT_THAT (userFiles(), ElementsAre ("Sub/Taken.orvpreset", "Sub/~New.orvpreset"));

    // Slot 0 was not selected during the rename, yet its reference must follow the file.
    state.selectSlot (0);
    EXPECT_EQ (presets.getCurrentPreset().id, userPreset ("Sub/~New"));
    EXPECT_EQ (currentName(), "~New");
}

TEST_F (PresetFiles, ARenameTakesTheDefaultAndTheFavouriteAlongAndADeletionLeavesThem)
{
    set ("drive", 0.9f);
    presets.saveAs ("Old", "Sub");
    presets.setAsDefault();

    // "Sub/Older" begins with "Sub/Old", so it would be damaged if the rename replaced a matching
    // start instead of a whole id. The new id also has to keep the old one's place in the order.
    for (const auto* favourite : { "Other", "Sub/Old", "Sub/Older" })
        presets.setFavourite (userPreset (favourite), true);

    ASSERT_TRUE (presets.renameCurrent ("New").wasOk());

    // A second instance on the same folder reads what was stored, so the checks don't rest on the
    // first one's memory.
    StateInstance later (root);
    EXPECT_EQ (later.presets.defaultPresetId(), userPreset ("Sub/New"));
    EXPECT_TRUE (later.presets.loadDefaultPreset());
    EXPECT_EQ (later.get ("drive"), 0.9f);
    EXPECT_THAT (later.presets.favourites(),
                 ElementsAre (userPreset ("Other"), userPreset ("Sub/New"), userPreset ("Sub/Older")));

    const auto library = contentOf (dataFile ("library.xml"));
    EXPECT_TRUE (presets.deleteCurrent().wasOk());
    // Deleting the preset leaves library.xml untouched, so the default and the favourite go on
    // naming it.
    EXPECT_EQ (contentOf (dataFile ("library.xml")), library);
}

TEST_F (PresetFiles, ARenameThatTheLibraryCannotFollowIsUndone)
{
    const auto renameOnAFullDisk = [&] (const juce::String& newName)
    {
        const FullDisk fullDisk;
        return presets.renameCurrent (newName);
    };

    presets.saveAs ("Old");
    presets.setAsDefault();
    const auto library = contentOf (dataFile ("library.xml"));

    // The library names "Old" as the default and so has to be rewritten. When that fails, the file
    // gets its old name back, as otherwise the default would point at nothing.
    EXPECT_EQ (renameOnAFullDisk ("New").getErrorMessage(),
               "Couldn't write " + dataFile ("library.xml").getFullPathName() + " (no write access?)");
    EXPECT_THAT (userFiles(), ElementsAre ("Old.orvpreset"));
    EXPECT_EQ (currentName(), "Old");
    EXPECT_EQ (presets.defaultPresetId(), userPreset ("Old"));
    EXPECT_EQ (contentOf (dataFile ("library.xml")), library);

    // With nothing in the library to follow it, a rename needs no room.
    presets.saveAs ("Plain");
    // "Plain" is neither default nor favourite, so library.xml needs no writing and the rename
    // succeeds on a full disk.
    EXPECT_TRUE (renameOnAFullDisk ("Other").wasOk());
    EXPECT_THAT (userFiles(), ElementsAre ("Old.orvpreset", "Other.orvpreset"));
    EXPECT_EQ (contentOf (dataFile ("library.xml")), library);
}

TEST_F (PresetFiles, DeletingLeavesTheSettingsWithoutAName)
{
    set ("drive", 0.9f);
    presets.saveAs ("Mine");

    EXPECT_TRUE (presets.deleteCurrent().wasOk());
    EXPECT_TRUE (userFiles().empty());
    EXPECT_EQ (currentName(), "");
    EXPECT_EQ (currentOrigin(), PresetOrigin::none);
    // Only the name and the origin go; the sound stays as it was.
    EXPECT_EQ (get ("drive"), 0.9f);
}

TEST_F (PresetFiles, AnImportGetsAFreeNameAndIsLoaded)
{
    // The reserved name CON gets a suffix. The three "~Vox" files all want the same name whatever
    // their extension, so they become "~Vox", "~Vox 2" and "~Vox 3" in turn.
    for (const auto* name : { "CON.orvpreset", "~Vox.orvpreset", "~Vox.xml", "~Vox.orvpreset" })
        EXPECT_TRUE (presets.importFile (putFile (*this / name, presetWithDrive ("0.75"))).wasOk());

    EXPECT_THAT (userFiles(),
                 ElementsAre ("CON Preset.orvpreset", "~Vox 2.orvpreset", "~Vox 3.orvpreset", "~Vox.orvpreset"));
    EXPECT_EQ (get ("drive"), 0.75f);

    // The documents imported above carry no product and are accepted; this one names a different
    // product. The refusal leaves the last good import as the current preset.
    EXPECT_EQ (presets.importFile (putFile (*this / "Foreign", "<TARVIK_PRESET product='XYZ'/>")).getErrorMessage(),
               "That preset belongs to another plugin.");
    EXPECT_EQ (currentName(), "~Vox 3");
}

TEST_F (PresetFiles, AWriterKilledAtAnyMomentLeavesAWholePresetAndAWholeLibrary)
{
    // A whole preset and one favourite exist before the first kill, so both checks have something
    // to read even if a killed writer completed nothing.
    presets.saveAs ("Vocal");
    presets.setFavourite (userPreset ("Fav 0"), true);

    const auto presetKills = killAtRandomMoments (
        30, root,
        [&] (int round)
        {
            set ("drive", static_cast<float> (round % 100) / 100.0f);
            (void) presets.saveAs ("Vocal");
        },
        [&] { EXPECT_EQ (presets.spec.readPresetFile (presetFile ("Vocal")).status, tarvik::PresetStatus::ok); });

    // Each round adds a favourite, so a whole library holds the first few of them, in order, and no other.
    const auto libraryKills = killAtRandomMoments (
        30, root, [&] (int round) { (void) presets.setFavourite (userPreset ("Fav " + juce::String (round)), true); },
        [&]
        {
            const auto favourites = presets.favourites();
            // The loop would check nothing in an empty list, so a lost library has to fail here.
            ASSERT_FALSE (favourites.empty());

            for (size_t i = 0; i < favourites.size(); ++i)
                EXPECT_EQ (favourites[i], userPreset ("Fav " + juce::String (i)));
        });

    // Unless at least one writer was really killed, the checks above would prove nothing.
    EXPECT_GT (presetKills, 0);
    EXPECT_GT (libraryKills, 0);
    // No half-written file of a killed writer may remain among the user presets.
    EXPECT_THAT (userFiles(), ElementsAre ("Vocal.orvpreset"));
    EXPECT_TRUE (presets.setFavourite (userPreset ("after"), true).wasOk()) << "the killed writer kept its lock";
}

TEST_F (PresetFiles, AFullDiskKeepsTheLibraryAndSaysSo)
{
    // Puts a library on disk first, so that the failing call has existing content to lose.
    presets.setFavourite (userPreset ("Mine"), true);
    const auto content = contentOf (dataFile ("library.xml"));

    const auto result = [&]
    {
        const FullDisk fullDisk;
        return presets.setFavourite (userPreset ("Other"), true);
    }();

    EXPECT_EQ (result.getErrorMessage(),
               "Couldn't write " + dataFile ("library.xml").getFullPathName() + " (no write access?)");
    EXPECT_EQ (contentOf (dataFile ("library.xml")), content);
}

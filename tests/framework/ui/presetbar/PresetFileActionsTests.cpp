/*
 * Runs the preset bar's file actions through their dialogs: save as, rename, delete, import and
 * export, and writes that fail. Each test starts an action on the controller or by its menu label,
 * reads the open dialog as one line, answers it and checks the files, the label or the saved
 * state. Dialogs form chains: a bad name leads to an error and back to the prompt, an existing
 * file to a question about overwriting. A cancelled or failed step is expected to leave the
 * existing presets as they were.
 */
#include "PresetBarFixture.h"

#include "support/Threads.h"

using namespace test;
using PresetFileActions = PresetBarTest;
using tarvik::PresetOrigin;
using testing::ElementsAre, testing::StartsWith;

TEST_F (PresetFileActions, SaveAsAsksForANameAsksAgainAfterABadOneAndKeepsTheFileInTheFolder)
{
    presets.loadPresetById (factoryPreset ("Instrument/Acoustic Beauty"));
    controller->savePresetAs();
    // The suggested name is that of the loaded factory preset, without its category "Instrument".
    EXPECT_EQ (describeDialog(), "Save Preset | Preset name: | Cancel, Save [Acoustic Beauty]");

    for (const auto& [name, message] :
         { std::pair { " .. ", "Type a name with at least one letter or number." },
           { "a\tb", "Preset names can't contain control characters such as tabs or line breaks." },
           { "com1.txt", "\"com1\" is a name Windows keeps for itself. Choose another name." } })
    {
        // Each round starts at the open prompt and ends there again, holding the text as it was
        // typed and not the first suggestion. "com1.txt" is refused for the part before the dot,
        // since Windows reserves that device name with an extension too.
        answer ("Save", name);
        EXPECT_EQ (describeDialog(), "Couldn't save preset | " + std::string (message) + " | OK");
        answer ("OK");
        EXPECT_EQ (describeDialog(), "Save Preset | Preset name: | Cancel, Save [" + std::string (name) + "]");
    }

    // On macOS and Linux JUCE counts a path that starts with ~ as absolute, so this name could
    // lead out of the preset folder if it were resolved as a path. The file has to land in the
    // folder under its literal name.
    answer ("Save", "~wet");
    EXPECT_EQ (describeDialog(), "(none)");
    EXPECT_THAT (userFiles(), ElementsAre ("~wet.orvpreset"));
    EXPECT_FALSE (juce::File ("~/wet.orvpreset").exists());
    EXPECT_EQ (controller->labelText(), "~wet");
    EXPECT_EQ (current().origin, PresetOrigin::user);
}

TEST_F (PresetFileActions, SaveAsOverAnExistingPresetAsksFirst)
{
    presets.saveAs ("Mine");
    const auto content = contentOf (presetFile ("Mine"));
    // The change makes the sound differ from the file; without it an overwrite would leave the
    // same content and could not be told from a cancel.
    set ("drive", 0.9f);

    // Cancel goes first because Overwrite changes the file that both rounds compare with.
    for (const auto* button : { "Cancel", "Overwrite" })
    {
        controller->savePresetAs ("Mine");
        answer ("Save");
        EXPECT_EQ (describeDialog(), "Overwrite Preset | \"Mine\" already exists. Overwrite it? | Cancel, Overwrite");
        answer (button);
        // Both sides are true for Cancel, where the content is unchanged, and both are false for
        // Overwrite.
        EXPECT_EQ (contentOf (presetFile ("Mine")) == content, juce::String (button) == "Cancel") << button;
    }

    EXPECT_FALSE (presets.isModified());
}

TEST_F (PresetFileActions, RenameAndDeleteAskAndNeverTouchAnotherPreset)
{
    presets.saveAs ("Taken");
    // Saved last, so "Old" is the current preset, the one that rename and delete act on.
    presets.saveAs ("Old");

    controller->renamePreset();
    EXPECT_EQ (describeDialog(), "Rename Preset | New name: | Cancel, Rename [Old]");
    answer ("Rename", "Taken");
    EXPECT_EQ (describeDialog(), "Couldn't rename preset | A preset named \"Taken\" already exists | OK");
    answer ("OK");
    // A name that is taken ends the rename after the error. An empty name, tried next, brings the
    // prompt back, so "New" can be typed without starting again.
    EXPECT_EQ (describeDialog(), "(none)");

    controller->renamePreset();
    answer ("Rename", "");
    answer ("OK");
    answer ("Rename", "New");
    EXPECT_THAT (userFiles(), ElementsAre ("New.orvpreset", "Taken.orvpreset"));

    controller->deletePreset();
    EXPECT_EQ (describeDialog(), "Delete Preset | Delete \"New\"? This cannot be undone. | Cancel, Delete");
    answer ("Cancel");
    EXPECT_THAT (userFiles(), ElementsAre ("New.orvpreset", "Taken.orvpreset"));

    controller->deletePreset();
    answer ("Delete");
    EXPECT_THAT (userFiles(), ElementsAre ("Taken.orvpreset"));
    EXPECT_EQ (controller->labelText(), "Presets");

    // Neither is offered for a preset that is not a saved user preset.
    controller->renamePreset();
    controller->deletePreset();
    EXPECT_EQ (describeDialog(), "(none)");
}

TEST_F (PresetFileActions, ImportGoesThroughTheChooserAndLoadsOrSaysWhy)
{
    choose ("Import...");
    ASSERT_EQ (fileRequests.size(), 1u);
    EXPECT_EQ (fileRequests[0].mode, tarvik::PresetFileRequest::Mode::open);
    EXPECT_EQ (fileRequests[0].title, "Import Preset");
    EXPECT_EQ (fileRequests[0].pattern, "*.orvpreset");
    // An empty File: the import chooser is given no place to start from.
    EXPECT_EQ (fileRequests[0].initialFile, juce::File());

    int numChanges = 0;
    controller->onChange = [&] { ++numChanges; };
    // The chosen file lies outside the library; the import copies it into the user folder and
    // loads it.
    chooseFile (putFile (*this / "Vox.orvpreset", presetWithDrive ("0.75")));
    EXPECT_EQ (get ("drive"), 0.75f);
    EXPECT_EQ (controller->labelText(), "Vox");
    EXPECT_GT (numChanges, 0);

    const auto before = save (state);
    controller->importPreset();
    // The file name is the same but "Vox" is taken by now, so the copy becomes "Vox 2". It then
    // fails to load, which leaves the sound and the rest of the state as they were.
    chooseFile (putFile (*this / "Vox.orvpreset", "not a preset"));
    EXPECT_EQ (describeDialog(), "Import failed | The file is not a valid preset. | OK");
    EXPECT_THAT (userFiles(), ElementsAre ("Vox 2.orvpreset", "Vox.orvpreset"));
    EXPECT_EQ (save (state), before);
}

TEST_F (PresetFileActions, ExportWritesWhereChosenAndAsksBeforeItOverwrites)
{
    set ("drive", 0.3f);
    presets.saveAs ("~wet");
    controller->exportPreset();

    ASSERT_EQ (fileRequests.size(), 1u);
    // This refers to an element of the vector, which a further request may move, so it is read
    // only before exportPreset() is called again.
    const auto& request = fileRequests[0];
    EXPECT_EQ (request.mode, tarvik::PresetFileRequest::Mode::save);
    EXPECT_EQ (request.title, "Export Preset");
    EXPECT_EQ (request.pattern, "*.orvpreset");
    // The leading ~ is kept as part of the name here too, and the suggested file sits directly on
    // the desktop.
    EXPECT_EQ (request.initialFile.getFileName(), "~wet.orvpreset");
    EXPECT_EQ (request.initialFile.getParentDirectory(),
               juce::File::getSpecialLocation (juce::File::userDesktopDirectory));

    // Reads the file back as a preset and looks for the value 0.3 in its XML. A file that does not
    // parse counts as not exported.
    const auto readDrive = [this] (const juce::File& file)
    {
        const auto loaded = presets.spec.readPresetFile (file);
        return loaded.status == tarvik::PresetStatus::ok ? loaded.preset.toXmlString().contains ("0.3") : false;
    };

    chooseFile (*this / "out.orvpreset");
    EXPECT_TRUE (readDrive (*this / "out.orvpreset"));

    // The content is no preset, so readDrive (old) can succeed only after the Overwrite round has
    // replaced it.
    const auto old = putFile (*this / "old.orvpreset", "keep");

    for (const auto* button : { "Cancel", "Overwrite" })
    {
        controller->exportPreset();
        chooseFile (old);
        EXPECT_EQ (describeDialog(),
                   "Overwrite File | \"old.orvpreset\" already exists. Overwrite it? | Cancel, Overwrite");
        answer (button);
    }

    EXPECT_TRUE (readDrive (old));

    controller->exportPreset();
    // The parent folder does not exist. The export reports that and does not create it.
    chooseFile (*this / "no such folder/out.orvpreset");
    EXPECT_THAT (describeDialog(), StartsWith ("Export failed | Couldn't create a file in "));
    EXPECT_EQ (current().origin, PresetOrigin::user);
}

TEST_F (PresetFileActions, FailedWritesAreShownAndLoseNothing)
{
    presets.saveAs ("Mine");
    presets.setFavourite (userPreset ("Mine"), true);
    const auto content = contentOf (presetFile ("Mine"));
    const auto library = contentOf (dataFile ("library.xml"));
    set ("drive", 0.9f);
    // Taken after drive was changed but not saved, so the comparison at the end shows that the
    // failed writes do not lose this edit either.
    const auto before = save (state);

    {
        // Writes fail for as long as this object lives. The block ends it before the files are
        // read again below.
        const FullDisk fullDisk;
        choose ("Save");
        EXPECT_THAT (describeDialog(), StartsWith ("Couldn't save preset | Couldn't write Mine.orvpreset: "));
        answer ("OK");

        choose ("Remove From Favourites");
        EXPECT_EQ (describeDialog(), "Couldn't update favourites | Couldn't write "
                                         + dataFile ("library.xml").getFullPathName().toStdString()
                                         + " (no write access?) | OK");
        answer ("OK");
    }

    EXPECT_EQ (contentOf (presetFile ("Mine")), content);
    EXPECT_EQ (contentOf (dataFile ("library.xml")), library);
    EXPECT_EQ (save (state), before);
    // The preset can still be saved, so the user can try again once there is room.
    EXPECT_TRUE (presets.canSave());
}

// The actions on the user's preset files, with the dialogs that ask for names and confirmations. Whatever the user
// types, the files stay inside the user folder: the manager forms every path from the typed name.

#include "framework/presets/PresetNames.h"
#include "framework/services/Files.h"
#include "framework/ui/presetbar/PresetBarController.h"
#include "framework/ui/presetbar/PresetDialogs.h"
#include "platform/Launcher.h"

namespace tarvik
{
namespace
{
// Handed to makeTextEntryDialog as the width of the field in characters; it does not limit how
// long a name may be typed.
constexpr int nameFieldChars = 24;

juce::String quoted (const juce::String& text)
{
    return "\"" + text + "\"";
}
} // namespace

// An empty initialName means that the current preset's name is offered. The typed name reaches
// saveAsNamed only after askForName has validated it.
void PresetBarController::savePresetAs (const juce::String& initialName)
{
    const auto name = initialName.isNotEmpty() ? initialName : manager.getCurrentPreset().displayName;
    // The braces fill NameQuestion by position: dialog title, field label, confirming button,
    // title of the alert for an unusable name, and the action for a valid one.
    askForName ({ "Save Preset", "Preset name:", "Save", "Couldn't save preset",
                  [this] (const juce::String& typed) { saveAsNamed (typed); } },
                name);
}

// Saves at once when the name is free, and otherwise only after the user agrees to overwrite.
void PresetBarController::saveAsNamed (const juce::String& name)
{
    // Holds its own copy of the name, because it may run from the dialog's answer, after this
    // method has returned.
    const auto save = [this, name] { alertOnFailure ("Couldn't save preset", manager.saveAs (name)); };

    // The test uses the path that the manager's spec forms from the name, while the question shows
    // the cleaned name.
    if (! manager.spec.userFileFor (name, {}).existsAsFile())
        save();
    else
        confirmThen (makeConfirmDialog ("Overwrite Preset",
                                        quoted (cleanPresetName (name)) + " already exists. Overwrite it?", "Overwrite",
                                        "Cancel"),
                     save);
}

// Presets that did not come from the user are left alone without a message. For the others the new
// name goes through the same validation loop as in savePresetAs.
void PresetBarController::renamePreset (const juce::String& initialName)
{
    const auto current = manager.getCurrentPreset();

    if (current.origin != PresetOrigin::user)
        return;

    askForName ({ "Rename Preset", "New name:", "Rename", "Couldn't rename preset",
                  [this] (const juce::String& typed)
                  { alertOnFailure ("Couldn't rename preset", manager.renameCurrent (typed)); } },
                initialName.isNotEmpty() ? initialName : current.displayName);
}

// A name that will not do is explained, and then asked for again as it was typed.
void PresetBarController::askForName (const NameQuestion& question, const juce::String& name)
{
    // The question is captured by value: callers pass a temporary, which would be gone if the
    // answer arrived after they return.
    showDialog (
        makeTextEntryDialog (question.title, question.label, name, question.confirmLabel, "Cancel", nameFieldChars),
        [this, question] (const Dialog::Result& answer)
        {
            if (! answer.accepted)
                return;

            // The alert's callback calls askForName again with the rejected text, so the user can
            // correct it instead of starting over. This repeats until a name passes or the dialog
            // is cancelled. The text is copied because the answer is only lent to this callback.
            if (const auto valid = manager.spec.validatePresetName (answer.text, {}); valid.failed())
                alert (question.failureTitle, valid.getErrorMessage(),
                       [this, question, typed = answer.text] { askForName (question, typed); });
            else
                question.onValidName (answer.text);
        });
}

// Runs the action only on acceptance; cancelling drops it without any report. Ownership of the
// dialog moves on to showDialog.
void PresetBarController::confirmThen (std::unique_ptr<Dialog> question, std::function<void()> action)
{
    showDialog (std::move (question),
                [action = std::move (action)] (const Dialog::Result& answer)
                {
                    if (answer.accepted)
                        action();
                });
}

// Like renaming, this applies only to the user's own presets and returns silently for others.
void PresetBarController::deletePreset()
{
    const auto current = manager.getCurrentPreset();

    if (current.origin != PresetOrigin::user)
        return;

    confirmThen (makeDeleteConfirmDialog ("Delete Preset",
                                          "Delete " + quoted (current.displayName) + "? This cannot be undone.",
                                          "Delete", "Cancel"),
                 [this] { alertOnFailure ("Couldn't delete preset", manager.deleteCurrent()); });
}

void PresetBarController::importPreset()
{
    // The pattern, like the file name proposed in exportPreset, joins the extension directly to
    // what precedes it, so the extension has to bring its own dot.
    const PresetFileRequest request {
        PresetFileRequest::Mode::open, "Import Preset", {}, "*" + manager.spec.extension
    };

    // The chooser answers later, when the controller may already be gone. The weak reference then
    // reads as null and the chosen file is ignored.
    chooseFile (request,
                [self = juce::WeakReference<PresetBarController> (this)] (const juce::File& file)
                {
                    if (self == nullptr)
                        return;

                    self->alertOnFailure ("Import failed", self->manager.importFile (file));

                    // Runs after a failed import as well as after a successful one.
                    self->changed();
                });
}

// Proposes a file on the desktop, then writes to whichever file the user picks, asking first if it
// exists.
void PresetBarController::exportPreset()
{
    const auto name = manager.getCurrentPreset().displayName;
    // A preset without a name gets the fallback; any other name is turned into a usable file stem
    // first.
    const auto stem = name.isEmpty() ? juce::String (fallbackPresetName) : safeFileStem (name);
    const auto desktop = juce::File::getSpecialLocation (juce::File::userDesktopDirectory);

    const PresetFileRequest request { PresetFileRequest::Mode::save, "Export Preset",
                                      childFile (desktop, stem + manager.spec.extension),
                                      "*" + manager.spec.extension };

    chooseFile (request,
                [self = juce::WeakReference<PresetBarController> (this)] (const juce::File& file)
                {
                    if (self == nullptr)
                        return;

                    // The chooser is not asked to warn, so that this one question is asked on every system.
                    if (file.exists())
                        self->confirmThen (
                            makeConfirmDialog ("Overwrite File",
                                               quoted (file.getFileName()) + " already exists. Overwrite it?",
                                               "Overwrite", "Cancel"),
                            [self, file] { self->exportTo (file); });
                    else
                        self->exportTo (file);
                });
}

// The preset tree is built here, after the chooser and the overwrite question, so the file holds
// the state at this moment and not at the time the export was started.
void PresetBarController::exportTo (const juce::File& file)
{
    alertOnFailure ("Export failed", manager.spec.writePresetFile (file, manager.buildPresetTree()));
}

// Creating the folder first gives a user who has saved nothing yet something to open; an existing
// folder is left as it is.
void PresetBarController::openUserFolder()
{
    const auto folder = manager.spec.userPresetFolder();

    // A folder that cannot be made is left to the file browser to report.
    folder.createDirectory();
    platform::openFolder (folder);
}

// The chooser is kept in a member because launchAsync returns at once and the object has to live
// until its callback has run.
void PresetBarController::launchNativeChooser (const PresetFileRequest& request,
                                               std::function<void (const juce::File&)> onChosen)
{
    using Flags = juce::FileBrowserComponent::FileChooserFlags;
    const auto isSave = request.mode == PresetFileRequest::Mode::save;
    const auto flags = (isSave ? Flags::saveMode : Flags::openMode) | Flags::canSelectFiles;

    // Replacing the chooser closes one that is still open.
    fileChooser = std::make_unique<juce::FileChooser> (request.title, request.initialFile, request.pattern, true);
    fileChooser->launchAsync (flags,
                              [onChosen = std::move (onChosen)] (const juce::FileChooser& chooser)
                              {
                                  // A cancelled chooser yields an empty File, and then onChosen is
                                  // not called at all.
                                  if (const auto file = chooser.getResult(); file != juce::File())
                                      onChosen (file);
                              });
}
} // namespace tarvik

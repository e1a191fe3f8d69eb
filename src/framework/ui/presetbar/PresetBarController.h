#pragma once

#include "framework/presets/PresetManager.h"
#include "framework/ui/dialogs/Dialog.h"
#include "framework/ui/menus/Menu.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

namespace tarvik
{
/** What the import and export ask the user to choose. A plain value. */
struct PresetFileRequest
{
    enum class Mode
    {
        open, ///< an existing file to read
        save  ///< a place to write a new file
    };

    Mode mode = Mode::open;
    juce::String title;
    juce::File initialFile; ///< Empty for none.
    juce::String pattern;   ///< A wildcard, such as "*.ext".
};

/** Asks the user for a file and returns at once. onChosen runs later, on the message thread, with the file chosen, or
    not at all when the user cancels.
*/
using PresetFileChooser =
    std::function<void (const PresetFileRequest&, std::function<void (const juce::File&)> onChosen)>;

/** The logic behind an editor's preset bar: it tells the preset strip what to show, steps through the presets, builds
    and opens the preset menu, runs the actions on the user's preset files with their dialogs, and watches the file of
    the loaded user preset.

    One exists per open editor, over the instance's preset library, which outlives it. It keeps no copy of the library:
    every list and label is made afresh from the manager when it is needed. While it exists it takes the manager's
    onChange and its catalogue's onWarning; the destructor leaves both empty.

    Callbacks that arrive after it has gone (a menu item, a dialog's answer, a chosen file) do nothing.

    Message thread only.
*/
class PresetBarController
{
public:
    explicit PresetBarController (PresetManager&);
    ~PresetBarController();

    //==============================================================================
    /** @name What the menu offers
        Each switches one entry or group of entries of the preset menu. Set them before the menu opens.
    */

    bool showSave = true;
    bool showSaveAs = true;
    bool showRename = true;
    bool showDelete = true;
    bool showRevert = true;
    bool showImportExport = true;
    bool showSetAsUserDefault = true;
    bool showInitPatch = true;
    bool showOpenUserFolder = true;
    bool showFavourites = true;
    bool showDefaultPreset = false;

    /** When not empty, the user's presets are listed in a sub-menu of this name. */
    juce::String userBankLabel;

    /** The menu opens at least as wide as the component it opens from. */
    bool menuAtLeastAnchorWidth = false;

    /** User preset names longer than this are shortened around the middle in the menu; 0 or less never shortens. */
    int maxMenuNameLength = 30;

    /** Called last when the menu is built, to add entries of the caller's own. */
    std::function<void (Menu<PresetId>&)> onBuildMenu;

    /** Called after the controller has changed the current preset. */
    std::function<void()> onChange;

    /** Asks for the files to import and export. By default a native chooser, launched without blocking; a test puts
        its own here.
    */
    PresetFileChooser chooseFile;

    //==============================================================================
    /** @name The strip */

    PresetManager& getManager() const noexcept { return manager; }

    /** The current preset's name, with " *" when it has been changed, or "Presets" when it has none. */
    juce::String labelText() const;

    /** Whether the file of the loaded user preset has gone since it was loaded. */
    bool isCurrentFileMissing() const;

    /** Gives the strip the missing-file tooltip while the current preset's file is gone, and its own back after. */
    void updateMissingTooltip (juce::Component& strip);

    /** Loads the previous (-1) or next (+1) preset; alerts when none loads. */
    void step (int delta);

    /** Checks every 2000 ms whether the current user preset's file is there. A test calls timerCallback() itself. */
    juce::Timer& getFileWatch() noexcept;

    //==============================================================================
    /** @name Alerts and dialogs
        Shown over the dialog host, which opening the menu sets. Without a live host nothing is shown and the callback
        is dropped uncalled.
    */

    void setDialogHost (juce::Component* host);
    juce::Component* getDialogHost() const;

    /** Makes the dialog host the overlay parent that the anchor's editor gives, else the anchor's editor, else its
        window. openMenu() does this before it shows the menu.
    */
    void findDialogHost (juce::Component& anchor);

    /** A one-button alert; onDone runs when it has closed. */
    void alert (const juce::String& title, const juce::String& message, std::function<void()> onDone = {});

    /** Shows a prepared dialog, centred. */
    void showDialog (std::unique_ptr<Dialog>, std::function<void (Dialog::Result)> onResult);

    //==============================================================================
    /** @name The preset menu */

    /** The menu as it would open now. Its actions do nothing once this controller has gone. */
    Menu<PresetId> buildMenu();

    /** Builds the menu and shows it from the anchor, and makes the anchor's editor the dialog host. */
    void openMenu (juce::Component& anchor);

    /** Loads a preset and alerts when it fails. */
    void loadPreset (const PresetId&);

    //==============================================================================
    /** @name The actions on the user's files
        Each asks what it needs in a dialog, and alerts when it fails.
    */

    /** Asks for a name, the current one unless another is given, and saves at the top of the user folder. */
    void savePresetAs (const juce::String& initialName = {});

    void renamePreset (const juce::String& initialName = {});
    void deletePreset();
    void importPreset();
    void exportPreset();

    /** Opens the user presets folder in the system's file browser, making it first when it is missing. */
    void openUserFolder();

private:
    class FileWatch;

    // PresetBarController.cpp
    void showLibraryWarning (const juce::String& message);
    void changed();

    /** An alert with the title and the result's message, when it failed. */
    void alertOnFailure (const juce::String& title, const juce::Result&);

    /** The action, made to do nothing once this controller has gone. */
    std::function<void()> guarded (std::function<void()> action);

    // PresetBarMenu.cpp
    void addActions (Menu<PresetId>&);

    // PresetFileActions.cpp
    struct NameQuestion
    {
        juce::String title, label, confirmLabel;
        juce::String failureTitle; ///< Of the alert for a name that will not do.
        std::function<void (const juce::String&)> onValidName;
    };

    void askForName (const NameQuestion&, const juce::String& name);
    void confirmThen (std::unique_ptr<Dialog>, std::function<void()> action);
    void saveAsNamed (const juce::String& name);
    void exportTo (const juce::File&);
    void launchNativeChooser (const PresetFileRequest&, std::function<void (const juce::File&)> onChosen);

    PresetManager& manager;
    std::unique_ptr<FileWatch> fileWatch;
    juce::WeakReference<juce::Component> dialogHost;
    std::unique_ptr<juce::FileChooser> fileChooser;
    bool messageAlertShown = false;
    bool missingShown = false;
    juce::String savedTooltip;

    JUCE_DECLARE_WEAK_REFERENCEABLE (PresetBarController)
    JUCE_DECLARE_NON_COPYABLE (PresetBarController)
};
} // namespace tarvik

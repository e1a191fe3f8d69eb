/*
 * Joins a preset manager to the strip and dialogs of one editor. The constructor takes over the
 * manager's callbacks and starts a timer that has the current file checked; changes then reach the
 * owner through onChange, and library warnings become an alert. Alerts and dialogs open over a
 * weakly held host, so one has to be set, by setDialogHost() or findDialogHost(), before they can
 * appear. Callbacks handed to dialogs hold a weak reference to the controller and test it when
 * they run.
 */
#include "framework/ui/presetbar/PresetBarController.h"

#include "framework/ui/menus/MenuPresentation.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace tarvik
{
namespace
{
constexpr int fileWatchIntervalMs = 2000;

const juce::Identifier tooltipKeyProperty { "tarvik.tooltipKey" };
constexpr auto missingTooltipKey = "presetMissing";
constexpr auto missingTooltip = "This preset has been moved, renamed or deleted since it was loaded. Your settings are "
                                "still here: choose Save to write it back.";

constexpr auto modifiedMark = " *";

// Shared by alert() and showDialog(), so both dim the host alike and neither closes on a click
// beside it.
DialogOverlayOptions overlayOptions()
{
    return { .dimAlpha = 0.65f, .dismissOnClickOutside = false };
}
} // namespace

/** Looks at the one file of the current user preset, not at the folder. */
class PresetBarController::FileWatch : public juce::Timer
{
public:
    explicit FileWatch (PresetManager& managerToWatch) : watched (managerToWatch) {}
    ~FileWatch() override { stopTimer(); }

    void timerCallback() override { watched.checkCurrentFile(); }

private:
    PresetManager& watched;
};

PresetBarController::PresetBarController (PresetManager& managerToUse)
    : manager (managerToUse),
      fileWatch (std::make_unique<FileWatch> (managerToUse))
{
    chooseFile = [this] (const PresetFileRequest& request, std::function<void (const juce::File&)> onChosen)
    { launchNativeChooser (request, std::move (onChosen)); };

    manager.onChange = [this] { changed(); };
    manager.catalog.onWarning = [this] (const juce::String& message) { showLibraryWarning (message); };
    fileWatch->startTimer (fileWatchIntervalMs);
}

PresetBarController::~PresetBarController()
{
    fileWatch->stopTimer();
    // The manager outlives this object and its callbacks capture a plain this, so they have to be
    // emptied here.
    manager.onChange = nullptr;
    manager.catalog.onWarning = nullptr;
    // Makes the weak references null before the members are destroyed, so a guarded callback finds
    // nothing to act on.
    masterReference.clear();
}

juce::String PresetBarController::labelText() const
{
    const auto current = manager.getCurrentPreset();
    const auto text =
        current.origin == PresetOrigin::defaultState ? juce::String ("Default Preset") : current.displayName;

    // An empty name gives "Presets" even when the state is modified; the mark only follows a real
    // name, as in "Warm Pad *".
    if (text.isEmpty())
        return "Presets";

    return manager.isModified() ? text + modifiedMark : text;
}

bool PresetBarController::isCurrentFileMissing() const
{
    return manager.getCurrentPreset().origin == PresetOrigin::orphan;
}

void PresetBarController::updateMissingTooltip (juce::Component& strip)
{
    const auto missing = isCurrentFileMissing();

    // Only a change of state goes on. Without this, a second call while the file is missing would
    // save the missing-file text as the strip's own tooltip, and the original would be lost.
    if (missing == missingShown)
        return;

    missingShown = missing;

    if (missing)
        strip.getProperties().set (tooltipKeyProperty, missingTooltipKey);
    else
        strip.getProperties().remove (tooltipKeyProperty);

    // The property above is set on any component; the tooltip text is swapped only on one that can
    // hold it.
    if (auto* const client = dynamic_cast<juce::SettableTooltipClient*> (&strip))
    {
        if (missing)
        {
            savedTooltip = client->getTooltip();
            client->setTooltip (missingTooltip);
        }
        else
        {
            client->setTooltip (savedTooltip);
        }
    }
}

void PresetBarController::step (int delta)
{
    if (manager.step (delta) != PresetStatus::ok)
        alert ("Couldn't load preset", "No loadable preset found.");

    // Runs after a failed step too, so the owner refreshes its label in either case.
    changed();
}

juce::Timer& PresetBarController::getFileWatch() noexcept
{
    return *fileWatch;
}

void PresetBarController::setDialogHost (juce::Component* host)
{
    dialogHost = host;
}

juce::Component* PresetBarController::getDialogHost() const
{
    return dialogHost.get();
}

void PresetBarController::findDialogHost (juce::Component& anchor)
{
    // A presentation that gives no overlay parent falls through to the search for an editor below.
    if (auto* const presentation = findMenuPresentation (&anchor))
    {
        if (auto* const host = presentation->overlayParent())
        {
            dialogHost = host;
            return;
        }
    }

    if (auto* const editor = anchor.findParentComponentOfClass<juce::AudioProcessorEditor>())
        dialogHost = editor;
    else
        dialogHost = anchor.getTopLevelComponent();
}

void PresetBarController::alert (const juce::String& title, const juce::String& message, std::function<void()> onDone)
{
    if (dialogHost == nullptr)
        return;

    // guarded() also absorbs an empty onDone, so the handler can call it without a check.
    Dialog::showOverlay (
        dialogHost.get(), makeAlertDialog (title, message, "OK"),
        [onDone = guarded (std::move (onDone))] (const Dialog::Result&) { onDone(); }, overlayOptions());
}

void PresetBarController::showDialog (std::unique_ptr<Dialog> dialog, std::function<void (Dialog::Result)> onResult)
{
    if (dialogHost == nullptr)
        return;

    // Has to be set before the dialog is moved into the overlay, which leaves this pointer empty.
    dialog->metrics.centred = 1;

    Dialog::showOverlay (
        dialogHost.get(), std::move (dialog),
        [self = juce::WeakReference<PresetBarController> (this), onResult = std::move (onResult)] (Dialog::Result r)
        {
            if (self != nullptr && onResult != nullptr)
                onResult (std::move (r));
        },
        overlayOptions());
}

// Shown once in an editor's life, and only once it really was: without a host it waits for a later warning.
void PresetBarController::showLibraryWarning (const juce::String& message)
{
    if (messageAlertShown || dialogHost == nullptr)
        return;

    // Set only after the host check above, because alert() would drop the message without a host
    // and the one showing would be used up.
    messageAlertShown = true;
    alert ("Preset library", message);
}

void PresetBarController::alertOnFailure (const juce::String& title, const juce::Result& result)
{
    if (result.failed())
        alert (title, result.getErrorMessage());
}

void PresetBarController::changed()
{
    if (onChange != nullptr)
        onChange();
}

std::function<void()> PresetBarController::guarded (std::function<void()> action)
{
    // The reference is tested when the action runs, not when it is wrapped, as the controller may
    // go in between.
    return [self = juce::WeakReference<PresetBarController> (this), action = std::move (action)]
    {
        if (self != nullptr && action != nullptr)
            action();
    };
}
} // namespace tarvik

// The settings card, the about page and the diagnostics export behind it.

#include "editor/OrvEditor.h"

#include "editor/DiagnosticsExport.h"
#include "editor/OrvSettingsSpec.h"
#include "framework/ui/dialogs/Dialog.h"
#include "framework/ui/settings/AudioSettings.h"
#include "framework/ui/settings/InputMuteState.h"
#include "OrvAssets.h"
#include "platform/Launcher.h"

tarvik::SettingsCard* OrvEditor::showSettingsDialog (std::optional<bool> withAudioSettings)
{
    // Stays empty when the card is to offer no audio settings.
    std::function<void()> openAudio;

    // An explicit true or false from the caller wins; only an unset value falls back to whether
    // there is a device manager.
    if (withAudioSettings.value_or (tarvik::getInputMuteState().deviceManager != nullptr))
    {
        // The card has closed before this runs, and the editor may have gone with it.
        openAudio = [editor = juce::Component::SafePointer<OrvEditor> (this)]
        {
            if (editor != nullptr)
                tarvik::openAudioSettings (&editor->getDialogLayer());
        };
    }

    return tarvik::showSettings (
        &getDialogLayer(), orv::makeSettingsSpec (orvProcessor.state, *this, tooltips, std::move (openAudio)), {});
}

tarvik::AboutPanel* OrvEditor::showAboutDialog()
{
    // The callback holds this editor directly, which works because the destructor closes
    // everything open before the editor's members go.
    return tarvik::showAbout (
        &getDialogLayer(), &orvProcessor, [this] { exportDiagnostics(); }, OrvAssets::tarvik_svg);
}

void OrvEditor::exportDiagnostics()
{
    // The time is read once and the path kept, so the file revealed below is the one just written,
    // even if the second changes meanwhile.
    const auto file = orv::diagnosticsFile (orv::diagnosticsFolder(), juce::Time::getCurrentTime());
    const auto written = orv::writeDiagnostics (file, orvProcessor.diagLog.getText (orvProcessor.describeAudioState()));

    if (written.wasOk())
    {
        platform::revealInFileBrowser (file);
        return;
    }

    // The alert goes on the same layer as the about page and carries the failure text, which names
    // the file. Its result needs no handling.
    tarvik::Dialog::showOverlay (&getDialogLayer(),
                                 tarvik::makeAlertDialog ("Export failed", written.getErrorMessage(), "OK"),
                                 [] (const tarvik::Dialog::Result&) {}, { 0.65f, false });
}

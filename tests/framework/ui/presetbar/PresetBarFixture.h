#pragma once

#include "../dialogs/DialogFixture.h"

#include "framework/presets/PresetFixture.h"
#include "framework/ui/presetbar/PresetBarController.h"
#include "platform/Launcher.h"

#include <optional>

namespace test
{
/** An instance with a data folder of its own and a preset bar over its library, whose dialogs open over the host of a
    window of its own. File choosers and the desktop are stood in for: requests are kept, and nothing opens.
*/
class PresetBarTest : public DialogTest, public TemporaryFolder, public StateInstance
{
public:
    PresetBarTest();
    ~PresetBarTest() override;

    juce::File dataFile (const juce::String& path) const { return *this / ("Tarvik/Orumel Rivod/" + path); }
    juce::File presetFile (const juce::String& path) const { return dataFile ("User Presets/" + path + ".orvpreset"); }
    std::vector<std::string> userFiles() const { return filesBelow (dataFile ("User Presets")); }
    tarvik::PresetManager::CurrentPreset current() const { return presets.getCurrentPreset(); }

    /** The dialog on top, or null. */
    tarvik::Dialog* dialog() const;

    /** The dialog on top as "title | body | button, button", with " [text]" after for a text field. */
    std::string describeDialog() const;

    /** Answers the dialog on top with the button of that label, with the text in its field when it has one. */
    void answer (const juce::String& buttonLabel, std::optional<juce::String> text = std::nullopt);

    /** The menu as it would open now, and its entries as the menu publishes them: "Sub/Sub/Text", with " (off)" after
        a disabled one and " (ticked)" after a ticked one.
    */
    tarvik::Menu<tarvik::PresetId> menu() { return controller->buildMenu(); }
    std::vector<std::string> rows();

    /** Runs the action entry of the menu with that label. */
    void choose (const juce::String& label);

    /** Gives the chooser that was asked last its file. */
    void chooseFile (const juce::File&);

    std::optional<tarvik::PresetBarController> controller;
    std::vector<tarvik::PresetFileRequest> fileRequests;
    std::function<void (const juce::File&)> onFileChosen;
    std::vector<platform::LaunchRequest> launches;

private:
    platform::Launcher previousLauncher;
};
} // namespace test

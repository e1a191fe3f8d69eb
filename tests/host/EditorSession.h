#pragma once

#include "host/FreshHome.h"
#include "host/HostedEditor.h"
#include "host/StderrWatch.h"

#include <optional>

namespace test
{
/** Places on the panel, in its design pixels, taken from the layout: what a user aims at. */
namespace panel
{
constexpr juce::Point<float> presetName { 1216, 148 }, mainMenuButton { 2306, 148 }, undoButton { 695, 148 },
    redoButton { 825, 148 }, slotAButton { 1611, 148 }, slotBButton { 1871, 148 }, driveKnob { 390, 550 },
    mixKnob { 1660, 550 }, outputKnob { 2150, 550 }, modeButtons { 1071, 854 }, emptyPart { 1430, 250 };
} // namespace panel

/** An instance as a host has it, in a fresh home, with its editor in a host window on the display, and the steps that
    reach its menus and dialogs by real input, each checking on the screen that what it opened showed. Stand-ins for the
    desktop's launchers and file choosers are first on the path: what the plug-in opens outside itself comes back at
    once, as cancelled.

    The plug-in's JUCE assertions are read from the standard error; takeAssertions() hands over those since the last
    look. Message thread.
*/
class EditorSession
{
public:
    EditorSession();
    ~EditorSession();

    HostedPlugin& plugin() { return *hosted; }
    EditorWindow& window() { return *editorWindow; }
    bool hasPlugin() const noexcept { return hosted.has_value(); }

    /** The host removes the plug-in as it removes it from a track: the editor's window closed and the instance
        released together, with no turn of the message loop between them.
    */
    void removePlugin();

    /** The instance released and loaded again, with its editor closed; the module stays. */
    void reloadPlugin();

    void clickOn (juce::Point<float> design, int button = 1);
    void moveTo (juce::Point<float> design);

    void openMainMenu();
    void openAbout();
    void openSettings();
    void openPresetMenu();
    void openSaveAs();

    /** Clicks the settings card's own close button, found on the screen: the card is what the dimming over the panel
        spares, and the button is what is brightest in its corner.
    */
    void closeSettingsByItsButton();

    juce::StringArray takeAssertions() { return StderrWatch::instance().takeAssertions(); }

    /** The files of that name, whatever their extension, anywhere in the home. */
    juce::Array<juce::File> filesNamed (const juce::String&) const;

private:
    juce::Point<int> findCardCloseButton();
    void expectChange (const std::vector<juce::uint32>& before, float atLeast, const char* what);
    void openMenuAt (juce::Point<float> design, const char* what);

    FreshHome home;
    const ScopedVariable path;
    std::optional<HostedPlugin> hosted;
    std::optional<EditorWindow> editorWindow;
    std::vector<juce::uint32> beforeCard;
};
} // namespace test

#pragma once

#include "editor/OrvMainPanel.h"
#include "editor/OrvMenuLookAndFeel.h"
#include "editor/TooltipStore.h"
#include "framework/ui/canvas/CanvasEditor.h"
#include "framework/ui/canvas/KeyboardNav.h"
#include "framework/ui/menus/Menu.h"
#include "framework/ui/notices/NoticeDisplay.h"
#include "framework/ui/settings/AboutPanel.h"
#include "framework/ui/settings/MutedInputWarning.h"
#include "framework/ui/settings/SettingsCard.h"
#include "framework/ui/tooltips/TooltipDisplay.h"
#include "processor/OrvProcessor.h"

#include <memory>
#include <optional>

/** The window that the host opens on an instance: the main panel on the product's scaled canvas, with the main menu
    behind the header's settings button, the settings card, the about page with the diagnostics export, the user
    manual, tooltips and notices, and, in the standalone application, the muted-input warning and the first keyboard
    focus. It also tells the host which parameter a control stands for.

    While it exists it answers the developer commands "tooltip-for", "needle" and "meter" (the last editor opened
    answers them), and the state's "tooltips" and "showValues" settings reach it through their change hooks.

    Message thread only.
*/
class OrvEditor final : public tarvik::CanvasEditor<orv::OrvMenuLookAndFeel>
{
public:
    explicit OrvEditor (OrvProcessor&);
    ~OrvEditor() override;

    void paint (juce::Graphics&) override;

    /** Takes Ctrl+Shift+I and nothing else; every other key goes on to the host. */
    bool keyPressed (const juce::KeyPress&) override;

    /** Keeps the muted-input warning along the top, and dialogs above it. */
    void layoutOverlays() override;

    /** The parameter of the main panel's control under the component, or -1. */
    int getControlParameterIndex (juce::Component&) override;

    /** Switches the help texts on or off; the first call makes the tooltip display. */
    void applyTooltips (bool enabled);

    /** Write the state's settings, whose change hooks then apply them. */
    void setTooltipsSetting (bool enabled);
    void setShowValuesSetting (bool shown);

    /** About, User Manual, See Our Products and Settings, opened under the header's settings button. */
    void showMainMenu();

    /** The main menu's items, each with its action, as showMainMenu() opens them. */
    tarvik::Menu<int> buildMainMenu();

    /** The settings card over the dialog layer. It offers the audio settings when asked to, or, when not told either
        way, wherever the standalone application has an audio device to set up. The card belongs to the dialog layer.
    */
    tarvik::SettingsCard* showSettingsDialog (std::optional<bool> withAudioSettings = {});

    /** The about page over the dialog layer, whose export button saves the diagnostics report. The page belongs to the
        dialog layer.
    */
    tarvik::AboutPanel* showAboutDialog();

    orv::OrvMainPanel& getMainPanel() noexcept { return mainPanel; }
    const tarvik::TooltipDisplay* getTooltipDisplay() const noexcept
    {
        return tooltipDisplay ? &*tooltipDisplay : nullptr;
    }
    const tarvik::MutedInputWarning* getMutedInputWarning() const noexcept
    {
        return mutedInputWarning ? &*mutedInputWarning : nullptr;
    }

    /** The names of the developer commands that an open editor answers. */
    static constexpr const char* commandNames[] { "tooltip-for", "needle", "meter" };

private:
    void registerCommands();
    void removeCommands();

    /** Saves the diagnostics report where the user finds it and shows it, or says why it could not be written. */
    void exportDiagnostics();

    /** Moves the menu just opened so that its top right corner lies under the settings button. */
    void placeMainMenu();

    std::optional<tarvik::KeyboardNav> keyboardNav;
    std::optional<tarvik::MutedInputWarning> mutedInputWarning;
    OrvProcessor& orvProcessor;
    tarvik::ParameterMap parameterMap;
    orv::TooltipStore tooltips;
    orv::OrvMainPanel mainPanel;
    std::unique_ptr<tarvik::NoticeDisplay> noticeDisplay;
    std::optional<tarvik::TooltipDisplay> tooltipDisplay;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrvEditor)
};

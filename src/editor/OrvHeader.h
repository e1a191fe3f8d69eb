#pragma once

#include "framework/ui/presetbar/PresetBarController.h"
#include "framework/ui/presetbar/PresetScreen.h"
#include "uiloading/UILoader.h"

#include <functional>
#include <memory>

class OrvProcessor;

namespace orv
{
class TooltipStore;

/** The strip across the top of the main panel: undo and redo, the snapshot slots A and B, copying one slot onto the
    other, the settings button and the preset strip. Its buttons are elements of the panel's layout, found by name and
    wired here; the preset strip it adds to the panel itself. Ten times a second it brings the buttons' enabled, lit
    and shown states in line with the instance's state. While it exists it offers the preset developer commands.
    Message thread only.
*/
class OrvHeader : private juce::Timer
{
public:
    /** The layout must already be loaded; the panel and its layout must outlive the header. */
    OrvHeader (OrvProcessor&, juce::Component& mainPanel, TarvikLabs::UILoading::UILoader&, const TooltipStore&);
    ~OrvHeader() override;

    /** Run by the settings button. The editor installs it; until then the button does nothing. */
    std::function<void()> onSettings;

    /** Brings the buttons and the preset strip up to date. */
    void refresh();

    /** The layout's button of that name, or nullptr. */
    juce::Button* findButton (const juce::String& name) const;

    /** That button, or a hidden stand-in when the layout has none, so that a menu always has somewhere to hang from. */
    juce::Component& anchorFor (const juce::String& name);

    tarvik::PresetScreen& getPresetScreen() noexcept { return *presetScreen; }
    tarvik::PresetBarController& getPresetBar() noexcept { return presetBar; }

private:
    void timerCallback() override { refresh(); }

    void wireButtons (const TooltipStore&);
    void wireButton (const juce::String& name,
                     const juce::String& title,
                     const juce::String& tooltipId,
                     const TooltipStore&,
                     std::function<void()> onClick);
    void undoOrRedo (int steps);
    void selectSlot (int slot);
    void copySlot (int from, int to, const juce::String& label, const juce::String& flashedButton);
    void placeOpenMenu();
    juce::Component* findOpenMenu() const;

    void registerCommands();
    void removeCommands();

    OrvProcessor& processor;
    tarvik::PresetBarController presetBar;
    TarvikLabs::UILoading::UILoader* layout;
    std::unique_ptr<tarvik::PresetScreen> presetScreen;
    juce::TextButton fallbackAnchor;

    JUCE_DECLARE_NON_COPYABLE (OrvHeader)
};
} // namespace orv

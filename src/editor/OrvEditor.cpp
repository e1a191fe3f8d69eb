#include "editor/OrvEditor.h"

#include "editor/OrvCanvas.h"
#include "framework/services/BuildInfo.h"
#include "framework/ui/settings/InputMuteState.h"
#include "framework/ui/theme/TestId.h"

#include <algorithm>

namespace
{
/** Hover time before a tip floats beside the mouse, outside the panel's text area. */
constexpr int floatingTipDelayMs = 500;

/** The muted-input warning's height in artwork pixels, and the least it may have in window pixels: its text is half its
    inner height, so below 30 it would be too small to read.
*/
constexpr float warningHeight = 56.0f;
constexpr int warningMinHeight = 30;
} // namespace

OrvEditor::OrvEditor (OrvProcessor& p)
    : CanvasEditor (p, parameterMap, orv::makeCanvasSpec(), &p.state.windowSizeMemory),
      orvProcessor (p),
      parameterMap (p.parameters),
      mainPanel (p, tooltips)
{
    // The product shows its help texts through its own display alone.
    tooltipWindow.reset();

    auto& canvas = getSurface();
    canvas.addAndMakeVisible (mainPanel);
    mainPanel.setBounds (canvas.getLocalBounds());
    canvas.setExplicitFocusOrder (1);

    registerCommands();
    setTitle (tarvik::getBuildInfo().name);

    orvProcessor.state.tooltips.onChange = [this] (bool enabled) { applyTooltips (enabled); };
    orvProcessor.state.showValues.onChange = [this] (bool shown) { mainPanel.setShowValues (shown); };
    applyTooltips (orvProcessor.state.tooltips.get());
    mainPanel.setShowValues (orvProcessor.state.showValues.get());

    keyboardNav.emplace (*this);
    setFocusContainerType (juce::Component::FocusContainerType::focusContainer);

    if (orvProcessor.wrapperType == juce::AudioProcessor::wrapperType_Standalone)
        keyboardNav->startTimer (tarvik::KeyboardNav::intervalMs);

    if (tarvik::getInputMuteState().deviceManager != nullptr)
    {
        mutedInputWarning.emplace();
        mutedInputWarning->setTitle ("Input muted");
        tarvik::setTestId (*mutedInputWarning, "mutedWarning");

        // It shows itself when there is something to say.
        addChildComponent (*mutedInputWarning);
    }

    mainPanel.getHeader().onSettings = [this] { showMainMenu(); };

    tarvik::setTestId (*this, "editor");
    initialiseSize();

    noticeDisplay = std::make_unique<tarvik::NoticeDisplay> (orvProcessor.messageCenter, *this);
}

OrvEditor::~OrvEditor()
{
    // The settings card, the about page and the menus refer to the panel, the help texts and this editor, which go
    // before the base's dialog layer would take them along.
    closeEverythingOpen();

    // The state outlives the editor and must never call into it again.
    orvProcessor.state.tooltips.onChange = nullptr;
    orvProcessor.state.showValues.onChange = nullptr;

    removeCommands();
    tooltipDisplay.reset();
    noticeDisplay.reset();
}

void OrvEditor::paint (juce::Graphics& g)
{
    g.fillAll (getLookAndFeel().findColour (juce::ResizableWindow::backgroundColourId));
}

bool OrvEditor::keyPressed (const juce::KeyPress& key)
{
    // Kept from the host, which would otherwise act on it in place of the product; nothing here acts on it.
    static const juce::KeyPress reserved { 'i', juce::ModifierKeys::ctrlModifier | juce::ModifierKeys::shiftModifier,
                                           0 };
    return key == reserved;
}

void OrvEditor::layoutOverlays()
{
    if (mutedInputWarning)
    {
        mutedInputWarning->toFront (false);
        // At the default size the canvas's scale of 0.4 would leave its text 7 pixels high.
        const auto height = std::max (juce::roundToInt (getScale() * warningHeight), warningMinHeight);
        mutedInputWarning->setBounds (0, 0, getWidth(), height);
    }

    getDialogLayer().toFront (false);
}

int OrvEditor::getControlParameterIndex (juce::Component& control)
{
    return mainPanel.getParameterMap().findParameterIndex (control);
}

void OrvEditor::applyTooltips (bool enabled)
{
    if (! tooltipDisplay)
    {
        tooltipDisplay.emplace (*this, mainPanel, mainPanel.getTooltipArea(), floatingTipDelayMs);
        tooltipDisplay->tipText = [this] (const juce::String& key) { return tooltips.get (key, "en"); };
    }

    if (enabled != tooltipDisplay->isEnabled())
        tooltipDisplay->setEnabled (enabled);
}

void OrvEditor::setTooltipsSetting (bool enabled)
{
    orvProcessor.state.tooltips.set (enabled);
}

void OrvEditor::setShowValuesSetting (bool shown)
{
    orvProcessor.state.showValues.set (shown);
}

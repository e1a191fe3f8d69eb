#include "framework/ui/settings/MutedInputWarning.h"

#include "framework/ui/settings/AudioSettings.h"
#include "framework/ui/settings/InputMuteState.h"
#include "framework/ui/theme/FocusRing.h"
#include "framework/ui/theme/Fonts.h"
#include "framework/ui/widgets/FocusVisibility.h"

namespace tarvik
{
namespace
{
constexpr int checksPerSecond = 2;
constexpr int insetX = 6;
constexpr int insetY = 4;
constexpr float cornerFactor = 0.28f;
constexpr float fontFactor = 0.5f;
constexpr float maxFontHeight = 15.0f;
constexpr float focusRingMinThickness = 2.0f;

const juce::Colour badgeFill { 0xdd141414 };
const juce::Colour badgeText { 0xffe8c15a };

bool hasActiveInput (juce::AudioDeviceManager& deviceManager)
{
    auto* device = deviceManager.getCurrentAudioDevice();
    return device != nullptr && ! device->getActiveInputChannels().isZero();
}

juce::String messageFor (const InputMuteState& context)
{
    if (context.deviceManager == nullptr || context.maxInputChannels < 1)
        return {};

    if ((bool) context.inputMuted.getValue())
        return "Input muted - click for audio settings";

    if (! hasActiveInput (*context.deviceManager))
        return "No audio input - click for audio settings";

    return {};
}
} // namespace

MutedInputWarning::MutedInputWarning()
{
    setInterceptsMouseClicks (true, false);
    setWantsKeyboardFocus (true);

    auto& context = getInputMuteState();

    if (context.deviceManager != nullptr)
    {
        muted.referTo (context.inputMuted);
        muted.addListener (this);

        // A device change comes with no message to this component: it is looked for.
        startTimerHz (checksPerSecond);
    }

    update();
}

MutedInputWarning::~MutedInputWarning()
{
    muted.removeListener (this);
}

void MutedInputWarning::update()
{
    const auto message = messageFor (getInputMuteState());

    if (message == text)
        return;

    text = message;
    setDescription (text);
    setVisible (text.isNotEmpty());
    repaint();
}

void MutedInputWarning::valueChanged (juce::Value&)
{
    update();
}

void MutedInputWarning::timerCallback()
{
    update();
}

void MutedInputWarning::openSettings()
{
    if (text.isNotEmpty())
        openAudioSettings (getParentComponent());
}

void MutedInputWarning::mouseUp (const juce::MouseEvent&)
{
    openSettings();
}

bool MutedInputWarning::keyPressed (const juce::KeyPress& key)
{
    if (! key.isKeyCode (juce::KeyPress::returnKey) && ! key.isKeyCode (juce::KeyPress::spaceKey))
        return false;

    openSettings();
    return true;
}

void MutedInputWarning::focusGained (FocusChangeType cause)
{
    noteFocusCause (*this, cause);
    repaint();
}

void MutedInputWarning::focusLost (FocusChangeType)
{
    repaint();
}

void MutedInputWarning::paint (juce::Graphics& g)
{
    if (text.isEmpty())
        return;

    const auto badge = getLocalBounds().toFloat().reduced ((float) juce::jmin (insetX, getWidth() / 2),
                                                           (float) juce::jmin (insetY, getHeight() / 2));

    g.setColour (badgeFill);
    g.fillRoundedRectangle (badge, cornerFactor * badge.getHeight());

    g.setColour (badgeText);
    g.setFont (makeFont (nullptr, juce::jmin (fontFactor * badge.getHeight(), maxFontHeight)));
    g.drawText (text, badge, juce::Justification::centred, true);

    // Around the badge, in the gap that its insets leave.
    drawFocusRing (g, *this, badgeText, focusRingMinThickness);
}

std::unique_ptr<juce::AccessibilityHandler> MutedInputWarning::createAccessibilityHandler()
{
    // A button to screen readers: pressing it opens the device page, and its description says why it shows.
    return std::make_unique<juce::AccessibilityHandler> (
        *this, juce::AccessibilityRole::button,
        juce::AccessibilityActions().addAction (juce::AccessibilityActionType::press, [this] { openSettings(); }));
}
} // namespace tarvik

#include "framework/ui/settings/AudioSettings.h"

#include "framework/ui/dialogs/Dialog.h"
#include "framework/ui/settings/InputMuteState.h"

namespace tarvik
{
namespace
{
constexpr int pageWidth = 540;
constexpr int pageHeight = 480;
constexpr int inset = 2;
constexpr int muteToggleHeight = 28;

/** The height the selector is given before it has laid itself out, which then sets its own. */
constexpr int initialSelectorHeight = 600;
} // namespace

AudioSettings::AudioSettings (juce::AudioDeviceManager& deviceManager,
                              int maxInputChannels,
                              int maxOutputChannels,
                              bool showMidiOutput,
                              juce::Value& inputMuted,
                              bool showMuteToggle)
    : selector (deviceManager, 0, maxInputChannels, 0, maxOutputChannels, true, showMidiOutput, true, false)
{
    // The page owns the selector; the viewport only shows it.
    viewport.setViewedComponent (&selector, false);
    viewport.setScrollBarsShown (true, false);
    addAndMakeVisible (viewport);

    if (showMuteToggle)
    {
        muteToggle.setButtonText ("Mute audio input (avoids a feedback loop)");
        muteToggle.setClickingTogglesState (true);
        muteToggle.getToggleStateValue().referTo (inputMuted);
        addAndMakeVisible (muteToggle);
    }

    setSize (pageWidth, pageHeight);
}

void AudioSettings::resized()
{
    auto area = getLocalBounds().reduced (inset);
    area.setSize (juce::jmax (0, area.getWidth()), juce::jmax (0, area.getHeight()));

    if (muteToggle.isVisible())
        muteToggle.setBounds (area.removeFromBottom (juce::jmin (muteToggleHeight, area.getHeight())));

    viewport.setBounds (area);

    const auto height = selector.getHeight() > 0 ? selector.getHeight() : initialSelectorHeight;
    selector.setSize (viewport.getMaximumVisibleWidth(), height);
}

bool openAudioSettings (juce::Component* host)
{
    auto& context = getInputMuteState();

    if (host == nullptr || context.deviceManager == nullptr)
        return false;

    Dialog::showContentOverlay (host, "Audio settings",
                                std::make_unique<AudioSettings> (*context.deviceManager, context.maxInputChannels,
                                                                 context.maxOutputChannels, context.showMidiOutput,
                                                                 context.inputMuted, context.showMuteToggle),
                                {}, { 0.65f, true });
    return true;
}
} // namespace tarvik

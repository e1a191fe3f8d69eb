#pragma once

#include <juce_audio_utils/juce_audio_utils.h>

namespace tarvik
{
/** The audio device page of a standalone application: the device, its channels, rate and buffer, the MIDI inputs
    and, when asked for, the MIDI output and a switch that mutes the audio input. The switch follows the mute value
    both ways, so that it mutes at once and shows a mute made elsewhere. The device list scrolls when the page is too
    short for it. Message thread only.
*/
class AudioSettings : public juce::Component
{
public:
    AudioSettings (juce::AudioDeviceManager& deviceManager,
                   int maxInputChannels,
                   int maxOutputChannels,
                   bool showMidiOutput,
                   juce::Value& inputMuted,
                   bool showMuteToggle);

    juce::AudioDeviceSelectorComponent& getSelector() noexcept { return selector; }
    juce::Viewport& getViewport() noexcept { return viewport; }
    juce::ToggleButton& getMuteToggle() noexcept { return muteToggle; }

    void resized() override;

private:
    juce::AudioDeviceSelectorComponent selector;
    juce::Viewport viewport;
    juce::ToggleButton muteToggle;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AudioSettings)
};

/** Shows the audio device page of the process's standalone audio over the host, titled "Audio settings", in a dimmed
    overlay that a click outside it closes. Shows nothing and gives false when there is no device manager, as inside
    a plug-in host, or no host. Message thread only.
*/
bool openAudioSettings (juce::Component* host);
} // namespace tarvik

#pragma once

#include "plugin/StandaloneSettings.h"

#include <juce_audio_utils/juce_audio_utils.h>
#include <juce_gui_extra/juce_gui_extra.h>

#include <juce_audio_plugin_client/Standalone/juce_StandaloneFilterWindow.h>

/** The standalone application's instance, playing through the computer's audio devices with the set-up and state of
    the last run, and the process-wide audio context (tarvik::InputMuteState) that tells the editor about them.

    A live input is muted whenever it appears, at start-up or when another input device is chosen, against a loop from
    microphone to speakers; the user unmutes it on the audio device page. The context is filled before anything can
    make an editor, and emptied before the device manager goes. Message thread only.
*/
class StandaloneSession final : private juce::ChangeListener
{
public:
    /** Starts the audio, with whatever device there is, or none. */
    explicit StandaloneSession (juce::File settingsFile);
    ~StandaloneSession() override;

    juce::AudioProcessor& getProcessor() { return *holder.processor; }
    juce::AudioDeviceManager& getDeviceManager() { return holder.deviceManager; }
    StandaloneSettings& getSettings() { return settings; }

    /** Takes the instance's state and the audio device set-up into the settings, and writes them to their file. */
    [[nodiscard]] juce::Result save();

    static constexpr int maxInputChannels = 2, maxOutputChannels = 2;

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    void muteAnyNewLiveInput();
    void setInputMuted (bool);
    void publishAudioContext();
    void withdrawAudioContext();

    StandaloneSettings settings;
    juce::StandalonePluginHolder holder;

    /** The input device that was live when the devices last changed; empty when none was. */
    juce::String liveInput;

    JUCE_DECLARE_NON_COPYABLE (StandaloneSession)
};

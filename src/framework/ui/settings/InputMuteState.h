#pragma once

#include <juce_audio_devices/juce_audio_devices.h>
#include <juce_data_structures/juce_data_structures.h>

namespace tarvik
{
/** What a standalone application tells the interface about its audio: the device manager, whether it mutes the
    input, and what the audio device page may offer. One per process, empty inside a plug-in host, where the device
    page cannot open and no muted-input warning shows. A standalone wrapper fills it before it creates the editor.
    Message thread only.
*/
struct InputMuteState
{
    /** The wrapper's, which outlives every editor; null inside a plug-in host. */
    juce::AudioDeviceManager* deviceManager = nullptr;

    /** A bool: true while the wrapper keeps the audio input muted, against a loop from microphone to speakers. */
    juce::Value inputMuted { false };

    /** Channel limits of the device page. */
    int maxInputChannels = 0;
    int maxOutputChannels = 0;

    bool showMidiOutput = false;
    bool showMuteToggle = false;
};

/** The process's one record, made empty on first use and gone when the graphics library shuts down. */
InputMuteState& getInputMuteState();
} // namespace tarvik

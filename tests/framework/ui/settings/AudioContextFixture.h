#pragma once

#include "SettingsFixture.h"
#include "TestAudioDevice.h"

#include "framework/ui/settings/InputMuteState.h"

namespace test
{
/** A standalone application's audio, as its wrapper fills the process's record: the test device with both channel
    pairs, the mute switch and no MIDI output. The record is emptied again afterwards.
*/
class AudioContextTest : public DialogTest
{
public:
    AudioContextTest();
    ~AudioContextTest() override;

    /** Empties the record, as inside a plug-in host. */
    void leaveStandalone();

    tarvik::InputMuteState& context;
    std::unique_ptr<juce::AudioDeviceManager> deviceManager;
};
} // namespace test

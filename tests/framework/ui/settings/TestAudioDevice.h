#pragma once

#include <juce_audio_devices/juce_audio_devices.h>

namespace test
{
/** A kind of audio device of which there is one, "Test device", with two inputs and two outputs. It opens with the
    channels asked for and never runs its callback: no thread, no sound card.
*/
class TestDeviceType : public juce::AudioIODeviceType
{
public:
    TestDeviceType();

    void scanForDevices() override {}
    juce::StringArray getDeviceNames (bool wantInputNames) const override;
    int getDefaultDeviceIndex (bool forInput) const override;
    int getIndexOfDevice (juce::AudioIODevice* device, bool asInput) const override;
    bool hasSeparateInputsAndOutputs() const override { return true; }
    juce::AudioIODevice* createDevice (const juce::String& outputName, const juce::String& inputName) override;
};

/** A device manager on that device alone, open with no input channel enabled and both outputs. */
std::unique_ptr<juce::AudioDeviceManager> makeTestDeviceManager();

/** Opens the manager's device again with the input channels of the mask. */
void enableInputs (juce::AudioDeviceManager& manager, int channelMask);
} // namespace test

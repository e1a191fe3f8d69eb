/*
 * Puts a silent device behind a real juce::AudioDeviceManager, so that tests can change audio
 * settings without hardware. makeTestDeviceManager() registers the device type, selects it and
 * opens the device through enableInputs(), which can be called again to change the inputs. The
 * device's open() stores the requested setup, and its getters report it back. Playing here means
 * only that a callback is held between start() and stop().
 */
#include "TestAudioDevice.h"

#include <gtest/gtest.h>

namespace test
{
namespace
{
const juce::String deviceName { "Test device" };

class TestDevice final : public juce::AudioIODevice
{
public:
    TestDevice() : juce::AudioIODevice (deviceName, "Test") {}
    // Closing here lets a callback that is still held hear of the stop before the device goes
    // away.
    ~TestDevice() override { close(); }

    juce::StringArray getOutputChannelNames() override { return { "Out 1", "Out 2" }; }
    juce::StringArray getInputChannelNames() override { return { "In 1", "In 2" }; }
    juce::Array<double> getAvailableSampleRates() override { return { 44100.0, 48000.0 }; }
    juce::Array<int> getAvailableBufferSizes() override { return { 128, 256, 512 }; }
    int getDefaultBufferSize() override { return 256; }

    juce::String open (const juce::BigInteger& inputs, const juce::BigInteger& outputs, double rate, int size) override
    {
        // Only the channels that the device has can be on.
        activeInputs = inputs;
        // Clears from bit 2 up to the highest set bit. If that is bit 5, 5 - 1 = 4 bits go, 2 to
        // 5; if it is bit 1 or lower, the count is 0.
        activeInputs.setRange (2, juce::jmax (0, activeInputs.getHighestBit() - 1), false);
        activeOutputs = outputs;
        activeOutputs.setRange (2, juce::jmax (0, activeOutputs.getHighestBit() - 1), false);
        sampleRate = rate > 0.0 ? rate : 48000.0;
        bufferSize = size > 0 ? size : 256;
        opened = true;
        return {};
    }

    void close() override
    {
        stop();
        opened = false;
    }

    bool isOpen() override { return opened; }

    void start (juce::AudioIODeviceCallback* newCallback) override
    {
        callback = newCallback;

        if (callback != nullptr)
            callback->audioDeviceAboutToStart (this);
    }

    void stop() override
    {
        // The callback is cleared before it is told, so a further stop(), such as the one in
        // close(), doesn't notify it twice.
        if (auto* previous = std::exchange (callback, nullptr))
            previous->audioDeviceStopped();
    }

    bool isPlaying() override { return callback != nullptr; }
    juce::String getLastError() override { return {}; }
    int getCurrentBufferSizeSamples() override { return bufferSize; }
    double getCurrentSampleRate() override { return sampleRate; }
    int getCurrentBitDepth() override { return 32; }
    juce::BigInteger getActiveOutputChannels() const override { return activeOutputs; }
    juce::BigInteger getActiveInputChannels() const override { return activeInputs; }
    int getOutputLatencyInSamples() override { return 0; }
    int getInputLatencyInSamples() override { return 0; }

private:
    juce::BigInteger activeInputs, activeOutputs;
    double sampleRate = 48000.0;
    int bufferSize = 256;
    bool opened = false;
    juce::AudioIODeviceCallback* callback = nullptr;
};
} // namespace

TestDeviceType::TestDeviceType() : juce::AudioIODeviceType ("Test") {}

juce::StringArray TestDeviceType::getDeviceNames (bool) const
{
    return { deviceName };
}

int TestDeviceType::getDefaultDeviceIndex (bool) const
{
    return 0;
}

int TestDeviceType::getIndexOfDevice (juce::AudioIODevice* device, bool) const
{
    return device != nullptr && device->getName() == deviceName ? 0 : -1;
}

juce::AudioIODevice* TestDeviceType::createDevice (const juce::String& outputName, const juce::String& inputName)
{
    // One matching name is enough, and the caller owns the new device. Other names give null.
    return outputName == deviceName || inputName == deviceName ? new TestDevice() : nullptr;
}

std::unique_ptr<juce::AudioDeviceManager> makeTestDeviceManager()
{
    auto manager = std::make_unique<juce::AudioDeviceManager>();
    manager->addAudioDeviceType (std::make_unique<TestDeviceType>());
    // The name must equal the one that TestDeviceType passes to its base, and the type must
    // already be added to be found.
    manager->setCurrentAudioDeviceType ("Test", true);
    enableInputs (*manager, 0);
    return manager;
}

void enableInputs (juce::AudioDeviceManager& manager, int channelMask)
{
    auto setup = manager.getAudioDeviceSetup();
    setup.inputDeviceName = deviceName;
    setup.outputDeviceName = deviceName;
    // With the defaults left on, the manager would choose the channels itself and ignore the masks
    // set here.
    setup.useDefaultInputChannels = false;
    setup.inputChannels = channelMask;
    setup.useDefaultOutputChannels = false;
    // Bits 0 and 1, so both outputs are on whatever the input mask is.
    setup.outputChannels = 3;
    // The manager returns an empty string on success, so an error text fails the calling test.
    EXPECT_EQ (manager.setAudioDeviceSetup (setup, true), juce::String());
}
} // namespace test

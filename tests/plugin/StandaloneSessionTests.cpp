/*
 * Runs a standalone session on made-up audio devices, to check when a live input is muted and what
 * comes back after a save. A test puts the fake device type into the session's device manager,
 * picks an input, delivers a block by hand and reads the peak that the processor metered. The mute
 * state is reached through getInputMuteState rather than through the session, so it can still be
 * read once the session is gone. Device changes and mute switches are delivered before the helpers
 * return, so that the next block already meets their effect.
 */
#include "framework/ui/settings/InputMuteState.h"
#include "plugin/StandaloneSession.h"
#include "processor/OrvProcessor.h"
#include "support/Disk.h"
#include "support/ScopedVariable.h"

#include <gtest/gtest.h>

namespace
{
// Names both the device type and its devices, and is the deviceType that the saved setup is
// expected to hold.
constexpr auto fakeTypeName = "Test Devices";
constexpr int blockSize = 256;

/** A device that plays only when the test calls it, with two inputs and two outputs. */
class FakeDevice final : public juce::AudioIODevice
{
public:
    FakeDevice (const juce::String& outputName, const juce::String& inputName)
        : AudioIODevice (outputName + "|" + inputName, fakeTypeName)
    {
    }

    juce::StringArray getOutputChannelNames() override { return { "Out L", "Out R" }; }
    juce::StringArray getInputChannelNames() override { return { "In L", "In R" }; }
    juce::Array<double> getAvailableSampleRates() override { return { 48000.0 }; }
    juce::Array<int> getAvailableBufferSizes() override { return { blockSize }; }
    int getDefaultBufferSize() override { return blockSize; }

    juce::String open (const juce::BigInteger& inputs, const juce::BigInteger& outputs, double, int) override
    {
        // Keeps only channels 0 and 1 of what is asked for. With bits 0 to 3 set the highest bit
        // is 3, so four bits from bit 2 on are cleared and 0 and 1 stay. With no bit set the
        // highest is -1, the range is empty and nothing changes.
        activeInputs = inputs;
        activeInputs.setRange (2, activeInputs.getHighestBit() + 1, false);
        activeOutputs = outputs;
        activeOutputs.setRange (2, activeOutputs.getHighestBit() + 1, false);
        opened = true;
        return {};
    }

    void close() override { opened = false; }
    bool isOpen() override { return opened; }

    void start (juce::AudioIODeviceCallback* newCallback) override
    {
        // The callback is prepared before it is stored, so isPlaying turns true, and play can
        // reach it, only after it has been told of the device.
        newCallback->audioDeviceAboutToStart (this);
        callback = newCallback;
    }

    void stop() override
    {
        // The pointer is cleared before the callback hears of the stop, so a second stop does
        // nothing and isPlaying is already false during the call.
        if (auto* const previous = std::exchange (callback, nullptr))
            previous->audioDeviceStopped();
    }

    bool isPlaying() override { return callback != nullptr; }
    juce::String getLastError() override { return {}; }
    int getCurrentBufferSizeSamples() override { return blockSize; }
    double getCurrentSampleRate() override { return 48000.0; }
    int getCurrentBitDepth() override { return 32; }
    juce::BigInteger getActiveOutputChannels() const override { return activeOutputs; }
    juce::BigInteger getActiveInputChannels() const override { return activeInputs; }
    int getOutputLatencyInSamples() override { return 0; }
    int getInputLatencyInSamples() override { return 0; }

    /** One block, as the audio thread would deliver it: a steady level on every active input. */
    void play (float inputLevel)
    {
        ASSERT_NE (callback, nullptr);
        const auto numInputs = activeInputs.countNumberOfSetBits();
        const auto numOutputs = activeOutputs.countNumberOfSetBits();
        // At least one channel is allocated even when none is active, which keeps the pointer
        // arrays usable. The callback still gets the true count, so without inputs it is told 0.
        juce::AudioBuffer<float> input (std::max (numInputs, 1), blockSize),
            output (std::max (numOutputs, 1), blockSize);

        for (int channel = 0; channel < input.getNumChannels(); ++channel)
            juce::FloatVectorOperations::fill (input.getWritePointer (channel), inputLevel, blockSize);

        // Runs on the calling thread and returns when the block is done, so a test can read the
        // meter straight afterwards.
        callback->audioDeviceIOCallbackWithContext (input.getArrayOfReadPointers(), numInputs,
                                                    output.getArrayOfWritePointers(), numOutputs, blockSize, {});
    }

private:
    juce::BigInteger activeInputs, activeOutputs;
    // Not owned; null whenever the device is not playing.
    juce::AudioIODeviceCallback* callback = nullptr;
    bool opened = false;
};

// Offers one output and two inputs, so that a test can change the microphone while the speakers
// stay the same.
class FakeDeviceType final : public juce::AudioIODeviceType
{
public:
    FakeDeviceType() : AudioIODeviceType (fakeTypeName) {}

    void scanForDevices() override {}
    juce::StringArray getDeviceNames (bool wantInputNames) const override
    {
        return wantInputNames ? juce::StringArray { "Microphone A", "Microphone B" } : juce::StringArray { "Speakers" };
    }
    int getDefaultDeviceIndex (bool) const override { return 0; }
    int getIndexOfDevice (juce::AudioIODevice*, bool) const override { return 0; }
    bool hasSeparateInputsAndOutputs() const override { return true; }

    juce::AudioIODevice* createDevice (const juce::String& outputName, const juce::String& inputName) override
    {
        // The device manager that asks for the device takes ownership of it.
        return new FakeDevice (outputName, inputName);
    }
};

/** Points HOME at a temporary folder, where the instance keeps its own files. */
struct StandaloneSessionTest : testing::Test
{
    // Makes the fake type the session's current one and returns the device that the manager opened
    // for it. The manager owns that device and can replace it at the next change of setup, so
    // callers go on with the reference from the latest call.
    static FakeDevice& useFakeDevices (StandaloneSession& session)
    {
        auto& devices = session.getDeviceManager();
        devices.addAudioDeviceType (std::make_unique<FakeDeviceType>());
        devices.setCurrentAudioDeviceType (fakeTypeName, true);
        // Change messages normally wait for the message loop, which does not run here. Delivering
        // them now lets the session react to the new device before the test goes on.
        devices.dispatchPendingMessages();
        return dynamic_cast<FakeDevice&> (*devices.getCurrentAudioDevice());
    }

    // Changes only the input's name in the current setup; an empty name means no input. An empty
    // string from setAudioDeviceSetup means success.
    static FakeDevice& chooseInput (StandaloneSession& session, const juce::String& inputName)
    {
        auto& devices = session.getDeviceManager();
        auto setup = devices.getAudioDeviceSetup();
        setup.inputDeviceName = inputName;
        EXPECT_TRUE (devices.setAudioDeviceSetup (setup, true).isEmpty());
        devices.dispatchPendingMessages();
        return dynamic_cast<FakeDevice&> (*devices.getCurrentAudioDevice());
    }

    /** What the message loop does for a switch on the device page: it tells every listener of the value. */
    static void switchMute (bool muted)
    {
        auto& value = tarvik::getInputMuteState().inputMuted;
        value = muted;
        // Assigning the value only queues the news for its listeners. The argument true tells them
        // at once, so the next block is played with the new state.
        value.getValueSource().sendChangeMessage (true);
    }

    /** The loudest input that the instance has seen since last asked, in dB. */
    static float inputPeakDb (StandaloneSession& session)
    {
        auto& processor = dynamic_cast<OrvProcessor&> (session.getProcessor());
        // Reading puts the meter back to its floor, so a loud block from before cannot hide that a
        // later one was silent. Only the first input meter is read.
        return processor.inputMeters[0].exchange (OrvProcessor::meterFloorDb);
    }

    // Comes first because the settings path and HOME are both built from it, and members are
    // initialised in the order of their declaration.
    test::TemporaryFolder folder;
    const juce::File settingsFile = folder / "standalone.xml";
    const test::ScopedVariable homeFolder { "HOME", folder.root.getFullPathName() };
};
} // namespace

TEST_F (StandaloneSessionTest, TellsTheEditorAboutItsAudioUntilTheDevicesGo)
{
    // Stays valid after the session below has ended, so the second half can check what its end
    // reset.
    auto& context = tarvik::getInputMuteState();

    {
        StandaloneSession session (settingsFile);
        EXPECT_EQ (context.deviceManager, &session.getDeviceManager());
        EXPECT_EQ (context.maxInputChannels, 2);
        EXPECT_EQ (context.maxOutputChannels, 2);
        EXPECT_FALSE (context.showMidiOutput);
        EXPECT_TRUE (context.showMuteToggle);

        // Without any device, or one without inputs, there is nothing to mute.
        const auto* device = session.getDeviceManager().getCurrentAudioDevice();
        const auto live = device != nullptr && ! device->getActiveInputChannels().isZero();
        EXPECT_EQ (static_cast<bool> (context.inputMuted.getValue()), live);
    }

    EXPECT_EQ (context.deviceManager, nullptr);
    EXPECT_EQ (context.maxInputChannels, 0);
    EXPECT_EQ (context.maxOutputChannels, 0);
    EXPECT_FALSE (context.showMuteToggle);
    EXPECT_FALSE (static_cast<bool> (context.inputMuted.getValue()));
}

TEST_F (StandaloneSessionTest, ALiveInputIsMutedWheneverItAppearsAndThenPassesNothing)
{
    StandaloneSession session (settingsFile);
    auto& context = tarvik::getInputMuteState();
    // About -6.02 dB, the level of a steady 0.5.
    const auto halfScaleDb = juce::Decibels::gainToDecibels (0.5f);

    // A pointer, because each later choice of input may bring another device object.
    auto* device = &useFakeDevices (session);
    EXPECT_TRUE (static_cast<bool> (context.inputMuted.getValue()));
    device->play (0.5f);
    EXPECT_LE (inputPeakDb (session), -100.0f);

    // The user unmutes on the device page.
    switchMute (false);
    device->play (0.5f);
    EXPECT_NEAR (inputPeakDb (session), halfScaleDb, 0.5f);

    // The same input, opened again with other settings, stays as the user left it.
    device = &chooseInput (session, "Microphone A");
    EXPECT_FALSE (static_cast<bool> (context.inputMuted.getValue()));

    // Another microphone may be in another room, beside the speakers.
    device = &chooseInput (session, "Microphone B");
    EXPECT_TRUE (static_cast<bool> (context.inputMuted.getValue()));
    device->play (0.5f);
    EXPECT_LE (inputPeakDb (session), -100.0f);

    // So may the next one, after a time without any input.
    switchMute (false);
    chooseInput (session, {});
    EXPECT_FALSE (static_cast<bool> (context.inputMuted.getValue()));
    // This is the microphone that was unmuted just before the gap, yet it returns muted: the
    // user's choice does not outlast the input's absence. The mute must already hold for its first
    // block.
    chooseInput (session, "Microphone B").play (0.5f);
    EXPECT_TRUE (static_cast<bool> (context.inputMuted.getValue()));
    EXPECT_LE (inputPeakDb (session), -100.0f);
}

TEST_F (StandaloneSessionTest, TheInstanceAndTheDevicesComeBackAsTheyWereSaved)
{
    {
        // Closed before the second session starts, so whatever that one knows comes from the file.
        StandaloneSession session (settingsFile);
        auto& drive = *dynamic_cast<OrvProcessor&> (session.getProcessor()).parameters.getParameter ("drive");
        // On the parameter's normalised scale from 0 to 1, the same scale that getValue reads back
        // below.
        drive.setValueNotifyingHost (0.8f);
        useFakeDevices (session);
        // The second microphone, not the default one, so that the name found later can only come
        // from this choice.
        chooseInput (session, "Microphone B");
        ASSERT_TRUE (session.save().wasOk());
    }

    StandaloneSession session (settingsFile);
    auto& drive = *dynamic_cast<OrvProcessor&> (session.getProcessor()).parameters.getParameter ("drive");
    EXPECT_FLOAT_EQ (drive.getValue(), 0.8f);

    // This run has no such devices to open, but keeps the choice for when they are back.
    const auto setup = session.getSettings().getXmlValue ("audioSetup");
    ASSERT_NE (setup, nullptr);
    EXPECT_EQ (setup->getStringAttribute ("deviceType"), fakeTypeName);
    EXPECT_EQ (setup->getStringAttribute ("audioInputDeviceName"), "Microphone B");
}

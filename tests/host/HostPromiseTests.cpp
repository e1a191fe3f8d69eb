// The VST3 in the hands of a host that breaks its promises about block sizes and rates, and sends what the
// VST3 interfaces say it never sends, through those bare interfaces. Whatever comes, the plug-in plays on.

#include "host/BareVst3Host.h"
#include "host/FreshHome.h"
#include "host/Signals.h"

#include <pluginterfaces/vst/ivsteditcontroller.h>
#include <pluginterfaces/vst/ivstmessage.h>
#include <pluginterfaces/vst/ivstunits.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string_view>
#include <vector>

namespace test
{
namespace
{
using namespace Steinberg;
using namespace Steinberg::Vst;

constexpr double hostRate = 48000.0;

/** A voice stand-in after a little silence, long enough for one block of 65,536 samples and then some. */
const juce::AudioBuffer<float>& voice()
{
    static const auto signal = toneAfterSilence (BareVst3Host::numChannels, 4800, 70000, hostRate);
    return signal;
}

bool allFinite (const juce::AudioBuffer<float>& buffer)
{
    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            if (! std::isfinite (buffer.getSample (channel, i)))
                return false;

    return true;
}

/** The unknown's identity: what it answers when asked for FUnknown. */
FUnknown* identity (FUnknown& object)
{
    void* unknown = nullptr;

    if (object.queryInterface (FUnknown::iid, &unknown) != kResultOk)
        return nullptr;

    static_cast<FUnknown*> (unknown)->release();
    return static_cast<FUnknown*> (unknown);
}

template <typename Interface>
IPtr<Interface> ask (FUnknown& object)
{
    void* answer = nullptr;
    object.queryInterface (Interface::iid, &answer);
    return IPtr<Interface> (static_cast<Interface*> (answer), false);
}
} // namespace

class HostPromise : public ::testing::Test
{
protected:
    /** The render of a host that keeps its promise: a fresh instance, prepared for the block size that it plays. */
    static const juce::AudioBuffer<float>& promisedRender (int blockSize)
    {
        if (! renders.contains (blockSize))
        {
            const FreshHome home;
            BareVst3Host host;
            EXPECT_EQ (host.setUp (hostRate, blockSize), kResultOk);
            host.start();
            renders.emplace (blockSize, host.render (voice(), blockSize));
        }

        return renders.at (blockSize);
    }

    /** Before JUCE counts what is left. */
    static void TearDownTestSuite() { renders.clear(); }

private:
    static inline std::map<int, juce::AudioBuffer<float>> renders;
};

TEST_F (HostPromise, ALongerBlockThanAnnouncedPlaysAsBlocksOfTheAnnouncedSize)
{
    // Hosts that announce no block, a negative one or a single sample get blocks of one sample played.
    struct Case
    {
        int announced, blockSize, keptPromise;
    };

    for (const auto [announced, blockSize, keptPromise] :
         { Case { 512, 8192, 512 }, Case { 512, 513, 512 }, Case { 512, 65536, 512 }, Case { 0, 64, 1 },
           Case { 0, 4096, 1 }, Case { -5, 64, 1 }, Case { 1, 4096, 1 } })
    {
        const FreshHome home;
        BareVst3Host host;
        ASSERT_EQ (host.setUp (hostRate, announced), kResultOk) << "prepared for " << announced;
        host.start();
        const auto output = host.render (voice(), blockSize);

        const auto& expected = promisedRender (keptPromise);
        EXPECT_LE (largestDifference (output, expected), 1.0e-6f)
            << "prepared for " << announced << ", blocks of " << blockSize;
        // Silence would equal silence: the voice must come out, louder for the saturation's makeup.
        EXPECT_GT (output.getMagnitude (0, output.getNumSamples()), voice().getMagnitude (0, voice().getNumSamples()))
            << "prepared for " << announced;
    }
}

TEST_F (HostPromise, AutomationInALongBlockTakesEffectWhereItFallsAsInBlocksOfTheAnnouncedSize)
{
    // Under the identifiers that the plug-in publishes: drive set at the start and ramped over the first 8,000
    // samples, the output stepped down at sample 6,000.
    constexpr ParamID drive = 95852938, output = 1141971201;
    std::vector<BareVst3Host::AutomationPoint> automation { { drive, 0, 0.9 } };

    for (int sample = 50; sample < 8000; sample += 100)
        automation.push_back ({ drive, sample, 0.9 - 0.4 * sample / 8000.0 });

    automation.push_back ({ output, 6000, 0.3 });
    std::vector<juce::AudioBuffer<float>> outputs;

    for (const auto blockSize : { 512, 8192, 70000 })
    {
        const FreshHome home;
        BareVst3Host host;
        ASSERT_EQ (host.setUp (hostRate, 512), kResultOk);
        host.start();
        outputs.push_back (host.render (voice(), blockSize, automation));
    }

    EXPECT_LE (largestDifference (outputs[0], outputs[1]), 1.0e-6f) << "blocks of 8192";
    EXPECT_LE (largestDifference (outputs[0], outputs[2]), 1.0e-6f) << "blocks of 70000";
    EXPECT_GT (largestDifference (outputs[0], promisedRender (512)), 0.05f) << "the automation was not heard";
}

TEST_F (HostPromise, AnAnnouncementBeyondWhatCanBeAllocatedIsTakenAsTheLargestBlock)
{
    for (const auto announced : { 1 << 20, std::numeric_limits<int32>::max() })
    {
        const FreshHome home;
        BareVst3Host host;
        ASSERT_EQ (host.setUp (hostRate, announced), kResultOk) << announced;
        host.start();
        EXPECT_LE (largestDifference (host.render (voice(), 70000), promisedRender (512)), 1.0e-6f) << announced;
    }
}

TEST_F (HostPromise, ARateOutsideTheTestedRangeIsRefusedAndTheLastGoodSetUpPlaysOn)
{
    const FreshHome home;
    BareVst3Host host;
    ASSERT_EQ (host.setUp (hostRate, 512), kResultOk);

    for (const auto rate : { 0.0, -1.0, std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity(), 7999.0, 384001.0, 1.0e7 })
        EXPECT_NE (host.setUp (rate, 512), kResultOk) << rate << " Hz";

    // A host that ignores the refusal plays on at the set-up that was taken.
    host.start();
    EXPECT_LE (largestDifference (host.render (voice(), 512), promisedRender (512)), 1.0e-6f);
    host.stop();

    for (const auto rate : { 8000.0, 384000.0 })
    {
        EXPECT_EQ (host.setUp (rate, 512), kResultOk) << rate << " Hz";
        host.start();
        EXPECT_TRUE (allFinite (host.render (voice(), 4096))) << rate << " Hz";
        host.stop();
    }
}

TEST_F (HostPromise, ABlockWithMissingBuffersOrNoOutputsPlaysOrIsRefusedSafely)
{
    using Block = BareVst3Host::Block;

    struct Case
    {
        const char* name;
        void (*breakIt) (Block&);
        bool refused = false;
    };

    const Case cases[] {
        { "no input bus list", [] (Block& b) { b.data.inputs = nullptr; } },
        { "no output bus list", [] (Block& b) { b.data.outputs = nullptr; } },
        { "no buses at all", [] (Block& b) { b.data.numInputs = b.data.numOutputs = 0; } },
        { "no outputs", [] (Block& b) { b.data.numOutputs = 0; } },
        { "no input channel list", [] (Block& b) { b.input.channelBuffers32 = nullptr; } },
        { "no output channel list", [] (Block& b) { b.output.channelBuffers32 = nullptr; } },
        { "a missing input channel", [] (Block& b) { b.inputChannels[1] = nullptr; } },
        { "a missing output channel", [] (Block& b) { b.outputChannels[0] = nullptr; } },
        { "no process context", [] (Block& b) { b.data.processContext = nullptr; } },
        { "no samples", [] (Block& b) { b.data.numSamples = 0; } },
        { "no samples and no buses", [] (Block& b) { b.data.numSamples = b.data.numInputs = b.data.numOutputs = 0; } },
        { "a negative sample count", [] (Block& b) { b.data.numSamples = -64; }, true },
        { "a negative channel count", [] (Block& b) { b.input.numChannels = -2; }, true },
    };

    const FreshHome home;
    BareVst3Host host;
    ASSERT_EQ (host.setUp (hostRate, 512), kResultOk);
    host.start();

    // Each within the announced size and beyond it, followed by a block as it should be.
    for (const auto& [name, breakIt, refused] : cases)
        for (const auto blockSize : { 512, 8192 })
        {
            Block broken (blockSize);
            breakIt (broken);
            EXPECT_EQ (host.process (broken) != kResultOk, refused) << name << ", " << blockSize << " samples";

            for (const auto& channel : broken.outputSamples)
                EXPECT_TRUE (std::all_of (channel.begin(), channel.end(), [] (float x) { return std::isfinite (x); }))
                    << name;

            Block whole (blockSize);
            whole.inputSamples[0].assign (static_cast<size_t> (blockSize), 0.25f);
            EXPECT_EQ (host.process (whole), kResultOk) << "after " << name;
        }
}

TEST_F (HostPromise, EveryInterfaceOfTheComponentLeadsToTheOneGuardedProcessor)
{
    const FreshHome home;
    BareVst3Host host;
    auto& component = host.component();
    auto* const self = identity (component);
    ASSERT_NE (self, nullptr);

    // Whichever interface a host starts from, it comes to the same object and the same audio processor.
    const IPtr<FUnknown> faces[] { ask<IComponent> (component),
                                   ask<IAudioProcessor> (component),
                                   ask<IConnectionPoint> (component),
                                   ask<IUnitInfo> (component),
                                   ask<IProcessContextRequirements> (component),
                                   ask<IPluginBase> (component) };

    for (const auto& face : faces)
    {
        ASSERT_NE (face, nullptr);
        EXPECT_EQ (identity (*face), self);
        EXPECT_EQ (ask<IAudioProcessor> (*face).get(), &host.processor());
    }

    // The class's own identifier names the unguarded component inside.
    for (int32 index = 0; index < host.factory().countClasses(); ++index)
    {
        PClassInfo info {};
        ASSERT_EQ (host.factory().getClassInfo (index, &info), kResultOk);
        void* inner = nullptr;

        if (std::string_view (info.category) == kVstAudioEffectClass)
        {
            EXPECT_NE (component.queryInterface (info.cid, &inner), kResultOk);
            EXPECT_EQ (inner, nullptr);
        }
    }

    // Each interface handed out holds a reference of its own.
    const auto before = component.addRef();
    {
        const auto processor = ask<IAudioProcessor> (component);
        EXPECT_EQ (component.addRef(), before + 2);
        component.release();
    }
    EXPECT_EQ (component.release(), before - 1);
}

TEST_F (HostPromise, TheFactoryAndTheControllersConnectionWorkAsJucesDo)
{
    const FreshHome home;
    BareVst3Host host;
    auto& factory = host.factory();

    const auto factory2 = ask<IPluginFactory2> (factory);
    const auto factory3 = ask<IPluginFactory3> (factory);
    ASSERT_NE (factory2, nullptr);
    ASSERT_NE (factory3, nullptr);
    ASSERT_EQ (factory.countClasses(), 2);

    for (int32 index = 0; index < 2; ++index)
    {
        PClassInfo2 info2 {};
        PClassInfoW infoW {};
        EXPECT_EQ (factory2->getClassInfo2 (index, &info2), kResultOk);
        EXPECT_EQ (factory3->getClassInfoUnicode (index, &infoW), kResultOk);
        EXPECT_STREQ (info2.name, "Orumel Rivod");
    }

    // JUCE's controller learns its parameters from the component, through the connection and a private interface.
    TUID controllerId {};
    ASSERT_EQ (host.component().getControllerClassId (controllerId), kResultOk);
    void* made = nullptr;
    ASSERT_EQ (factory.createInstance (controllerId, IEditController::iid, &made), kResultOk);
    const IPtr<IEditController> controller (static_cast<IEditController*> (made), false);
    ASSERT_EQ (controller->initialize (&host.hostContext()), kResultOk);

    EXPECT_EQ (controller->getParameterCount(), 0);
    const auto componentPoint = ask<IConnectionPoint> (host.component());
    const auto controllerPoint = ask<IConnectionPoint> (*controller);
    ASSERT_NE (controllerPoint, nullptr);
    EXPECT_EQ (componentPoint->connect (controllerPoint), kResultOk);
    EXPECT_EQ (controllerPoint->connect (componentPoint), kResultOk);
    EXPECT_GE (controller->getParameterCount(), 6);

    componentPoint->disconnect (controllerPoint);
    controllerPoint->disconnect (componentPoint);
    controller->terminate();
}
} // namespace test

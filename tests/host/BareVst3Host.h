#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <pluginterfaces/base/ipluginbase.h>
#include <pluginterfaces/base/smartpointer.h>
#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivstcomponent.h>
#include <pluginterfaces/vst/ivsthostapplication.h>
#include <pluginterfaces/vst/ivstparameterchanges.h>
#include <pluginterfaces/vst/ivstprocesscontext.h>

#include <span>
#include <vector>

namespace test
{
/** The VST3 of this build, opened and driven through the bare VST3 interfaces, as a host that knows nothing of JUCE
    does: the module opened and entered, the factory asked for the audio component, which is initialised with a host
    context of its own, set up, activated and played. Nothing here guards against what the plug-in does, and nothing
    stands between a test and what it sends, so a test can break every promise a host makes.

    Stereo in and out. The message thread makes and destroys it; render() and process() stand in for the audio thread.
*/
class BareVst3Host
{
public:
    BareVst3Host();
    ~BareVst3Host();

    Steinberg::IPluginFactory& factory() const { return *pluginFactory; }
    Steinberg::Vst::IComponent& component() const { return *audioComponent; }
    Steinberg::Vst::IAudioProcessor& processor() const { return *audioProcessor; }
    Steinberg::Vst::IHostApplication& hostContext() const { return *context; }

    /** setupProcessing with 32-bit samples, offline unless told otherwise; the plug-in's answer. */
    Steinberg::tresult setUp (double sampleRate,
                              Steinberg::int32 maxSamplesPerBlock,
                              Steinberg::int32 processMode = Steinberg::Vst::kOffline);

    /** Switches the audio buses on, then activates the component and starts processing. */
    void start();
    void stop();

    /** A parameter's new normalised value from a sample of the input on, which a host sends with the block that the
        sample falls in, at its offset there.
    */
    struct AutomationPoint
    {
        Steinberg::Vst::ParamID id;
        int sample;
        double value;
    };

    /** Plays the input through in blocks of blockSize samples, the last one shorter, with the automation; stops at the
        first refusal.
    */
    juce::AudioBuffer<float>
    render (const juce::AudioBuffer<float>& input, int blockSize, std::span<const AutomationPoint> automation = {});

    /** The buffers of one block, which a test may take apart before it passes them. */
    struct Block
    {
        explicit Block (int numSamples);

        std::vector<std::vector<float>> inputSamples, outputSamples;
        std::vector<float*> inputChannels, outputChannels;
        Steinberg::Vst::AudioBusBuffers input, output;
        Steinberg::Vst::ProcessContext context {};
        Steinberg::Vst::ProcessData data;
    };

    Steinberg::tresult process (Block&);

    static constexpr int numChannels = 2;

private:
    void* module = nullptr;
    Steinberg::IPtr<Steinberg::Vst::IHostApplication> context;
    Steinberg::IPtr<Steinberg::IPluginFactory> pluginFactory;
    Steinberg::IPtr<Steinberg::Vst::IComponent> audioComponent;
    Steinberg::IPtr<Steinberg::Vst::IAudioProcessor> audioProcessor;
    double rate = 44100.0;
    Steinberg::int64 position = 0;
    bool started = false;
};
} // namespace test

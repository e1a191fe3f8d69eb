#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <functional>
#include <memory>
#include <span>

namespace Steinberg::Vst
{
class IComponent;
}

namespace test
{
/** How a host sets the plug-in up before it plays. */
struct HostSetup
{
    double sampleRate = 48000.0;
    int maxBlockSize = 512;
    int channels = 2; ///< In and out alike: 1 or 2.
    bool offline = false;
};

/** The parameters by id and by the name that a host shows, in the order in which a host lists them. */
inline constexpr std::pair<const char*, const char*> hostParameters[] {
    { "drive", "Drive" }, { "mix", "Mix" },      { "output", "Output" },
    { "mode", "Mode" },   { "inOut", "In/Out" }, { "bypass", "Bypass" },
};

/** The VST3 of this build, loaded, laid out and prepared as a host does it, and driven block by block. Only what a
    host has is at hand: its parameters, its reported latency and the sound.

    The message thread makes, changes and destroys it; render() stands in for the host's audio thread.
*/
class HostedPlugin
{
public:
    explicit HostedPlugin (const HostSetup& = {});
    ~HostedPlugin();

    /** The bundle of this build, or the one that ORV_VST3_BUNDLE names. */
    static juce::File bundle();

    /** The shared library inside the bundle, which a host opens itself. */
    static juce::File moduleFile();
    static constexpr const char* pluginName = "Orumel Rivod";

    int getLatency() const;

    /** Sets a parameter, found by its id, to a normalised value. The plug-in gets it with the next block. */
    void set (const char* id, float normalisedValue);

    juce::AudioProcessorParameter& parameter (const char* id) const;

    /** Called before each block with the position of its first sample. */
    using BlockStart = std::function<void (int firstSample)>;

    /** Passes the input through the plug-in in blocks that take their sizes from the list, round and round. */
    juce::AudioBuffer<float> render (const juce::AudioBuffer<float>& input,
                                     std::span<const int> blockSizes,
                                     const BlockStart& beforeEachBlock = {});

    juce::AudioBuffer<float>
    render (const juce::AudioBuffer<float>& input, int blockSize, const BlockStart& beforeEachBlock = {})
    {
        return render (input, std::span (&blockSize, 1), beforeEachBlock);
    }

    juce::AudioPluginInstance& instance() const { return *plugin; }

    /** The plug-in's VST3 component, which a host asks for the interfaces that JUCE's hosting leaves out. */
    Steinberg::Vst::IComponent& component() const;

    const HostSetup setup;

private:
    std::unique_ptr<juce::AudioPluginInstance> plugin;
};
} // namespace test

#include "host/HostedPlugin.h"

#include <pluginterfaces/vst/ivstaudioprocessor.h>

#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace test
{
namespace
{
/** JUCE's hosting asserts that a plug-in calls back on the host's message thread. JUCE's VST3 wrapper on Linux calls
    from a message thread of its own, to announce a new latency for one, which hosts accept. Those assertions are let
    pass; all else goes on to the logger that was there before.
*/
class PluginThreadAssertions final : public juce::Logger
{
public:
    static void letPass() { [[maybe_unused]] static const auto* const installed = new PluginThreadAssertions; }

private:
    PluginThreadAssertions() : next (getCurrentLogger()) { setCurrentLogger (this); }

    void logMessage (const juce::String& message) override
    {
        if (message.startsWith ("JUCE Assertion failure in juce_VST3PluginFormat.cpp")
            && ! juce::MessageManager::existsAndIsCurrentThread())
            return;

        if (next != nullptr)
            Next::pass (*next, message);
    }

    /** Reaches the other logger's logMessage(), which is protected. */
    struct Next : juce::Logger
    {
        static void pass (juce::Logger& logger, const juce::String& message) { (logger.*&Next::logMessage) (message); }
    };

    juce::Logger* const next;
};

std::unique_ptr<juce::AudioPluginInstance> load (const HostSetup& setup)
{
    PluginThreadAssertions::letPass();

    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> types;
    format.findAllTypesForFile (types, HostedPlugin::bundle().getFullPathName());

    if (types.isEmpty())
        throw std::runtime_error ("no plug-in in " + HostedPlugin::bundle().getFullPathName().toStdString());

    juce::String error;
    auto plugin = format.createInstanceFromDescription (*types[0], setup.sampleRate, setup.maxBlockSize, error);

    if (plugin == nullptr)
        throw std::runtime_error ("the plug-in did not load: " + error.toStdString());

    return plugin;
}
} // namespace

HostedPlugin::HostedPlugin (const HostSetup& hostSetup) : setup (hostSetup), plugin (load (setup))
{
    const auto set = setup.channels == 1 ? juce::AudioChannelSet::mono() : juce::AudioChannelSet::stereo();
    juce::AudioProcessor::BusesLayout layout;
    layout.inputBuses.add (set);
    layout.outputBuses.add (set);

    if (! plugin->setBusesLayout (layout))
        throw std::runtime_error ("the plug-in refused " + std::to_string (setup.channels) + " channels");

    plugin->setNonRealtime (setup.offline);
    plugin->prepareToPlay (setup.sampleRate, setup.maxBlockSize);
}

HostedPlugin::~HostedPlugin()
{
    plugin->releaseResources();
}

juce::File HostedPlugin::bundle()
{
    // A bundle built elsewhere, say against another version of JUCE, can be put through the same tests.
    if (const auto* const chosen = std::getenv ("ORV_VST3_BUNDLE"); chosen != nullptr && *chosen != '\0')
        return juce::File (chosen);

    return juce::File (ORV_VST3_BUNDLE);
}

juce::File HostedPlugin::moduleFile()
{
    return bundle().getChildFile ("Contents/x86_64-linux").getChildFile (juce::String (pluginName) + ".so");
}

Steinberg::Vst::IComponent& HostedPlugin::component() const
{
    struct ComponentQuery final : juce::ExtensionsVisitor
    {
        void visitVST3Client (const VST3Client& client) override { component = client.getIComponentPtr(); }

        Steinberg::Vst::IComponent* component = nullptr;
    } query;

    plugin->getExtensions (query);

    if (query.component == nullptr)
        throw std::runtime_error ("the plug-in has no VST3 component");

    return *query.component;
}

int HostedPlugin::getLatency() const
{
    // A host asks the plug-in once it is active. JUCE's hosting asks before it activates the plug-in, and hears of the
    // new figure only later, from a thread of the plug-in's own.
    Steinberg::Vst::IAudioProcessor* processor = nullptr;

    if (component().queryInterface (Steinberg::Vst::IAudioProcessor::iid, reinterpret_cast<void**> (&processor))
        != Steinberg::kResultOk)
        throw std::runtime_error ("the plug-in has no audio processor");

    const auto latency = static_cast<int> (processor->getLatencySamples());
    processor->release();
    return latency;
}

juce::AudioProcessorParameter& HostedPlugin::parameter (const char* id) const
{
    for (const auto& [parameterId, name] : hostParameters)
        if (std::string_view (parameterId) == id)
            for (auto* p : plugin->getParameters())
                if (p->getName (64) == name)
                    return *p;

    throw std::invalid_argument (std::string ("the host sees no parameter ") + id);
}

void HostedPlugin::set (const char* id, float normalisedValue)
{
    parameter (id).setValue (normalisedValue);
}

juce::AudioBuffer<float> HostedPlugin::render (const juce::AudioBuffer<float>& input,
                                               std::span<const int> blockSizes,
                                               const BlockStart& beforeEachBlock)
{
    const auto channels = input.getNumChannels();
    const auto length = input.getNumSamples();
    juce::AudioBuffer<float> output (channels, length);
    juce::AudioBuffer<float> block (channels, setup.maxBlockSize);
    juce::MidiBuffer midi;

    for (int start = 0, next = 0; start < length; next = (next + 1) % static_cast<int> (blockSizes.size()))
    {
        const auto n = std::min (blockSizes[static_cast<size_t> (next)], length - start);

        if (n > setup.maxBlockSize)
            throw std::invalid_argument ("a block longer than the host prepared for");

        if (beforeEachBlock)
            beforeEachBlock (start);

        block.setSize (channels, n, false, false, true);

        for (int c = 0; c < channels; ++c)
            block.copyFrom (c, 0, input, c, start, n);

        plugin->processBlock (block, midi);
        midi.clear();

        for (int c = 0; c < channels; ++c)
            output.copyFrom (c, start, block, c, 0, n);

        start += n;
    }

    return output;
}
} // namespace test

// The VST3 module's factory entry point, in front of JUCE's.

// The build renames the entry point of JUCE's wrapper, compiled into the same target, by a definition that this file
// must not take.
#undef GetPluginFactory

#include "plugin/GuardedFactory.h"
#include "processor/OrvProcessor.h"

extern "C" Steinberg::IPluginFactory* PLUGIN_API juceVst3GetPluginFactory();

namespace
{
/** The main buses' arrangements of each layout that the processor takes. Its layouts are mono and stereo alone. */
std::vector<orv::vst3::MainBusArrangements> takenArrangements()
{
    using Steinberg::Vst::SpeakerArrangement;
    const auto spec = OrvProcessor::busSpec();
    jassert (spec.sidechain.isDisabled() && spec.auxOutput.isDisabled());

    const auto arrangementOf = [] (const juce::AudioChannelSet& set) -> SpeakerArrangement
    {
        jassert (set == juce::AudioChannelSet::mono() || set == juce::AudioChannelSet::stereo());
        return set == juce::AudioChannelSet::mono() ? Steinberg::Vst::SpeakerArr::kMono
                                                    : Steinberg::Vst::SpeakerArr::kStereo;
    };

    std::vector<orv::vst3::MainBusArrangements> arrangements;

    for (const auto& [input, output] : spec.supportedLayouts)
        arrangements.push_back ({ arrangementOf (input), arrangementOf (output) });

    return arrangements;
}
} // namespace

extern "C" SMTG_EXPORT_SYMBOL Steinberg::IPluginFactory* PLUGIN_API GetPluginFactory()
{
    auto* juceFactory = juceVst3GetPluginFactory();

    if (juceFactory == nullptr)
        return nullptr;

    return new orv::vst3::GuardedFactory (Steinberg::IPtr<Steinberg::IPluginFactory> (juceFactory, false),
                                          takenArrangements());
}

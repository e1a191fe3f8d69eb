#include "host/FreshHome.h"
#include "host/HostedPlugin.h"
#include "host/Signals.h"

#include <gmock/gmock.h>

namespace
{
using test::FreshHome;
using test::HostedPlugin;

/** A quarter of a second of silence, in which the controls settle, then a voice stand-in: a sine with noise on it, so
    that the networks and the saturation have work to do.
*/
juce::AudioBuffer<float> voice (int channels, double sampleRate)
{
    const auto lead = static_cast<int> (sampleRate / 4);
    return test::toneAfterSilence (channels, lead, lead + static_cast<int> (sampleRate / 2), sampleRate);
}
} // namespace

TEST (BlockSize, TheSoundDoesNotDependOnItWhileThereIsSound)
{
    // Each render is prepared for its largest block, as a host prepares again when its buffer size changes. The
    // engine, the filters and the dry delay all run sample by sample, so the sound is the same to the bit. Silence is
    // left out after the lead: the CPU gate takes a piece at a time, and the renders part, a little or, after a gap
    // just as long as the gate takes to close, a lot, as the sound dies away or returns. The renders
    // are offline, with exports kept in the chosen tier: a realtime render on a starved machine can leave a gap
    // between two blocks that the plug-in rightly takes for a stall, and engages again.
    const std::vector<std::vector<int>> blockSizes { { 512 }, { 64 }, { 1000 }, { 1, 999, 17, 512, 300, 2, 128, 3 } };

    for (const auto tier : { FreshHome::NewInstances::standardTier, FreshHome::NewInstances::lowLatencyTier })
        for (const auto sampleRate : { 44100.0, 48000.0 })
            for (const auto channels : { 1, 2 })
            {
                const auto input = voice (channels, sampleRate);
                std::vector<juce::AudioBuffer<float>> outputs;

                for (const auto& sizes : blockSizes)
                {
                    const FreshHome home (tier);
                    test::putFile (
                        home.dataFolder().getChildFile ("config.xml"),
                        std::string ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<APPCONFIG lowLatencyModeDefault=\"")
                            + (tier == FreshHome::NewInstances::lowLatencyTier ? "1" : "0")
                            + "\" fullQualityOffline=\"0\"/>\n");
                    HostedPlugin plugin ({ .sampleRate = sampleRate,
                                           .maxBlockSize = *std::ranges::max_element (sizes),
                                           .channels = channels,
                                           .offline = true });
                    // Offline, the low-latency tier keeps its own short latency (7 or 9 samples, not 85).
                    EXPECT_EQ (plugin.getLatency() < 20, tier == FreshHome::NewInstances::lowLatencyTier);
                    plugin.set ("drive", 0.8f);
                    plugin.set ("mix", 0.7f);
                    plugin.set ("output", 0.6f);
                    outputs.push_back (plugin.render (input, sizes));
                }

                for (size_t i = 1; i < outputs.size(); ++i)
                    EXPECT_EQ (test::largestDifference (outputs[0], outputs[i]), 0.0f)
                        << sampleRate << " Hz, " << channels << " channels, "
                        << (tier == FreshHome::NewInstances::lowLatencyTier ? "low-latency" : "standard")
                        << " tier, blocks of " << blockSizes[i][0] << (blockSizes[i].size() > 1 ? ", ..." : "");
            }
}

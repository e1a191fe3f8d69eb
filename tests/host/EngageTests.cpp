/*
 * Renders noise through the plug-in, switches it out or into bypass while it plays, and compares
 * what follows the fade with the input moved later by the latency. The helper builds an instance
 * for one combination and returns the number of samples that differ. The test runs it for both
 * tiers of new instances, mono and stereo, and both parameters, and accepts no difference at all.
 */
#include "host/FreshHome.h"
#include "host/HostedPlugin.h"
#include "host/Signals.h"

#include <gmock/gmock.h>

namespace
{
using test::FreshHome;
using test::HostedPlugin;

constexpr double sampleRate = 48000.0;
// Counted at sampleRate, 48000 * 0.010 = 480, so another rate needs another number here.
constexpr int fadeLength = 480; // 10 ms

/** How many samples, from the end of the fade on, differ from the input delayed by the latency; the plug-in is
    switched off with a parameter while it plays.
*/
int samplesUnlikeTheDelayedInput (FreshHome::NewInstances tier, int channels, const char* id, float value)
{
    const FreshHome home (tier);
    HostedPlugin plugin ({ .sampleRate = sampleRate, .channels = channels });
    const auto input = test::noise (channels, static_cast<int> (sampleRate / 2), 0.5f);
    const auto length = input.getNumSamples();
    const int blockSizes[] { 256, 100, 512, 37 };
    auto switchedAt = -1;

    const auto output = plugin.render (input, blockSizes,
                                       [&] (int firstSample)
                                       {
                                           // Half a second is 24000 samples, so the switch comes
                                           // with the first block that starts at 8000 or later;
                                           // the -1 lets it happen once.
                                           if (switchedAt < 0 && firstSample >= length / 3)
                                           {
                                               plugin.set (id, value);
                                               switchedAt = firstSample;
                                           }
                                       });

    const auto latency = plugin.getLatency();
    auto unlike = 0;

    // The comparison is exact, with no tolerance, and adds 1 for each differing sample.
    for (int c = 0; c < channels; ++c)
        for (int i = switchedAt + fadeLength; i < length; ++i)
            unlike += output.getSample (c, i) != (i < latency ? 0.0f : input.getSample (c, i - latency));

    return unlike;
}
} // namespace

TEST (Engage, OutAndBypassGiveTheInputDelayedByTheLatencyBitForBit)
{
    for (const auto tier : { FreshHome::NewInstances::standardTier, FreshHome::NewInstances::lowLatencyTier })
        for (const auto channels : { 1, 2 })
            for (const auto& [id, value] : { std::pair { "inOut", 0.0f }, { "bypass", 1.0f } })
                EXPECT_EQ (samplesUnlikeTheDelayedInput (tier, channels, id, value), 0)
                    << (tier == FreshHome::NewInstances::lowLatencyTier ? "low-latency" : "standard") << " tier, "
                    << channels << " channels, " << id;
}

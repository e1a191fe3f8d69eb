#include "host/FreshHome.h"
#include "host/HostedPlugin.h"
#include "host/Signals.h"

#include <gmock/gmock.h>

namespace
{
using test::FreshHome;
using test::HostedPlugin;

struct Latencies
{
    double sampleRate;
    int standardTier, lowLatencyTier;
};

// The resampler's two stages are designed for each ratio, so each rate has figures of its own.
constexpr Latencies latencies[] {
    { 44100.0, 85, 9 }, { 48000.0, 85, 7 },    { 88200.0, 85, 9 },
    { 96000.0, 1, 1 },  { 176400.0, 155, 15 }, { 192000.0, 168, 13 },
};

int reportedLatency (double sampleRate, FreshHome::NewInstances tier, bool offline = false)
{
    const FreshHome home (tier);
    return HostedPlugin ({ .sampleRate = sampleRate, .offline = offline }).getLatency();
}

/** Where the peak of an impulse comes out, given the plug-in's mix. */
int impulseDelay (double sampleRate, int channels, float mix)
{
    const FreshHome home;
    HostedPlugin plugin ({ .sampleRate = sampleRate, .channels = channels });
    plugin.set ("mix", mix);

    const auto length = static_cast<int> (sampleRate / 2);
    const auto start = length / 2;
    const auto output = plugin.render (test::impulse (channels, length, start, 0.5f), 512);
    return test::peakPosition (output, channels - 1) - start;
}
} // namespace

TEST (Latency, TheHostIsToldTheFigureOfEachTierAtEachRate)
{
    for (const auto& [sampleRate, standardTier, lowLatencyTier] : latencies)
    {
        EXPECT_EQ (reportedLatency (sampleRate, FreshHome::NewInstances::standardTier), standardTier) << sampleRate;
        EXPECT_EQ (reportedLatency (sampleRate, FreshHome::NewInstances::lowLatencyTier), lowLatencyTier) << sampleRate;
    }
}

TEST (Latency, AnOfflineRenderOfTheLowLatencyTierGetsTheStandardFigure)
{
    for (const auto& [sampleRate, standardTier, lowLatencyTier] : latencies)
        EXPECT_EQ (reportedLatency (sampleRate, FreshHome::NewInstances::lowLatencyTier, true), standardTier)
            << sampleRate;
}

TEST (Latency, AnImpulseArrivesWhenTheHostWasTold)
{
    // Mix 0 leaves only the dry road through the resampler; the default mix adds the networks' road, which is aligned
    // with it.
    for (const auto& [sampleRate, standardTier, lowLatencyTier] : latencies)
        for (const auto channels : { 1, 2 })
            for (const auto mix : { 0.0f, 0.5f })
                EXPECT_EQ (impulseDelay (sampleRate, channels, mix), standardTier)
                    << sampleRate << " Hz, " << channels << " channels, mix " << mix;
}

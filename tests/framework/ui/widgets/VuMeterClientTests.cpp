#include "framework/ui/widgets/VuMeterClient.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

namespace
{
using Client = tarvik::VuMeterClient;
using Ballistics = Client::Ballistics;

/** The meter as the product sets it up: -39 to -3 dB, 99 % of a step in 1 s, 39 steps a second. */
constexpr Client::Config productConfig { -39.0f, -3.0f, 1.0f, 39.0f };
constexpr float silenceDb = tarvik::MeterBlock::floorDb;

/** A processor's meter block, and a client that reads it. */
struct Meter
{
    explicit Meter (const Client::Config& config = productConfig, int channels = 1)
        : numChannels (channels),
          client ({ peaks, numChannels }, config)
    {
        for (auto& peak : peaks)
            peak = silenceDb;

        client.sink = [this] (float p) { position = p; };
    }

    /** Steps with the same peak on every channel in use. */
    float stepWith (float peakDb, int numSteps = 1)
    {
        for (int i = 0; i < numSteps; ++i)
        {
            for (auto& peak : peaks)
                peak = peakDb;

            client.step();
        }

        return position;
    }

    std::array<std::atomic<float>, tarvik::MeterBlock::maxChannels> peaks;
    std::atomic<int> numChannels;
    Client client;
    float position = -1.0f;
};

float amplitude (float db)
{
    return std::pow (10.0f, db / 20.0f);
}

float positionOf (float db)
{
    return (db - productConfig.lowestDb) / (productConfig.highestDb - productConfig.lowestDb);
}
} // namespace

TEST (VuMeterClient, AStepIsNinetyNinePercentClosedAfterTheReleaseTime)
{
    // Up from silence: 99 % of the amplitude is 0.0873 dB short of the peak.
    Meter meter;
    EXPECT_LT (meter.stepWith (-3.0f, 38), positionOf (-3.0f - 0.0873f));
    EXPECT_NEAR (meter.stepWith (-3.0f), positionOf (-3.0f - 0.0873f), 1.0e-4f);
    EXPECT_NEAR (meter.stepWith (-3.0f, 200), 1.0f, 1.0e-5f);

    // Down to silence: 1 % of the amplitude is 40 dB down, the same time later.
    Client::Channel channel;
    Client::prepareBallistics (channel, productConfig);

    for (int i = 0; i < 300; ++i)
        Client::advance (channel, -10.0f);

    const auto start = channel.value;

    for (int i = 0; i < 39; ++i)
        Client::advance (channel, silenceDb);

    EXPECT_NEAR (channel.value / start, 0.01f, 1.0e-4f);
    EXPECT_NEAR (channel.value, amplitude (-50.0f), 1.0e-6f);
}

TEST (VuMeterClient, APeakAboveTheTopHoldsTheMeterAtOne)
{
    Meter meter;
    float highest = 0.0f;

    for (int i = 0; i < 400; ++i)
        highest = std::max (highest, meter.stepWith (12.0f));

    EXPECT_LE (highest, 1.0f);
    EXPECT_NEAR (meter.position, 1.0f, 1.0e-5f);
}

TEST (VuMeterClient, TheLoudestChannelInUseDecidesAndEveryPeakTakenIsReset)
{
    // Release shorter than a step: each step closes 99 % of the way at once.
    constexpr Client::Config quick { -39.0f, -3.0f, 0.01f, 39.0f };

    for (const auto& [numChannels, expectedDb] :
         { std::pair { 0, silenceDb }, { 3, -12.0f }, { 8, -6.0f }, { 10, -6.0f } })
    {
        Meter meter (quick, numChannels);
        const std::array<float, 8> peaks { -30.0f, -20.0f, -12.0f, -24.0f, -18.0f, -40.0f, -140.0f, -6.0f };

        for (size_t c = 0; c < peaks.size(); ++c)
            meter.peaks[c] = peaks[c];

        meter.client.step();

        const auto expected = expectedDb > silenceDb ? positionOf (expectedDb + 20.0f * std::log10 (0.99f)) : 0.0f;
        EXPECT_NEAR (meter.position, expected, 1.0e-5f) << numChannels << " channels";

        for (size_t c = 0; c < peaks.size(); ++c)
            EXPECT_EQ (meter.peaks[c].load(), int (c) < numChannels ? silenceDb : peaks[c]) << "slot " << c;
    }
}

TEST (VuMeterClient, WithoutASinkTheStepsStillTakeThePeaks)
{
    Meter meter;
    meter.client.sink = nullptr;
    meter.peaks[0] = -6.0f;
    meter.client.step();
    EXPECT_EQ (meter.peaks[0].load(), silenceDb);

    meter.client.sink = [&meter] (float p) { meter.position = p; };
    meter.client.step();
    EXPECT_GT (meter.position, 0.0f) << "the first step was not lost";
}

TEST (VuMeterClient, TheNeedleFollowsADampedSpringThatSettlesInTheReleaseTime)
{
    // The spring's step response in closed form, with the natural frequency that puts its first arrival within 1 %
    // at exactly the release time, found by bisection.
    constexpr double zeta = 0.81, releaseSeconds = 0.5, refreshHz = 40.0;
    const auto dampedShare = std::sqrt (1.0 - zeta * zeta);

    const auto response = [&] (double omega, double t)
    {
        const auto wd = omega * dampedShare;
        return 1.0 - std::exp (-zeta * omega * t) * (std::cos (wd * t) + zeta / dampedShare * std::sin (wd * t));
    };

    double low = 0.1, high = 100.0;

    for (int i = 0; i < 100; ++i)
    {
        const auto mid = 0.5 * (low + high);
        (response (mid, releaseSeconds) < 0.99 ? low : high) = mid;
    }

    Client::Config config { -40.0f, 0.0f, float (releaseSeconds), float (refreshHz), Ballistics::needle };
    Client::Channel channel;
    Client::prepareBallistics (channel, config);

    // A step to half of full scale, well away from the end stops.
    const auto target = 0.5;

    for (int tick = 1; tick <= 60; ++tick)
    {
        Client::advance (channel, float (20.0 * std::log10 (target)));
        EXPECT_NEAR (channel.value, target * response (low, tick / refreshHz), 2.0e-4) << "tick " << tick;
    }
}

TEST (VuMeterClient, TheNeedleStopsAtTheEndsAndBouncesBackByTheRestitution)
{
    // A lightly damped needle sent just below the top would overshoot it by half. It is kept below the stop, and the
    // harder it bounces off, the further it falls back.
    const auto lowestAfterTheStop = [] (float restitution)
    {
        Client::Config config { -40.0f, -6.0f, 0.3f, 39.0f, Ballistics::needle, 0.2f, restitution };
        Client::Channel channel;
        Client::prepareBallistics (channel, config);
        const auto target = amplitude (-6.5f);
        double lowest = 1.0;
        bool overshot = false;

        for (int i = 0; i < 30; ++i)
        {
            Client::advance (channel, -6.5f);
            EXPECT_LE (channel.position, channel.stopHigh) << restitution;

            overshot = overshot || channel.position > target;

            if (overshot)
                lowest = std::min (lowest, channel.position);
        }

        EXPECT_TRUE (overshot) << restitution;

        for (int i = 0; i < 100; ++i)
        {
            Client::advance (channel, silenceDb);
            EXPECT_GE (channel.position, 0.0) << restitution;
        }

        return lowest;
    };

    const auto [dead, some, full, beyond] = std::tuple { lowestAfterTheStop (0.0f), lowestAfterTheStop (0.3f),
                                                         lowestAfterTheStop (1.0f), lowestAfterTheStop (1.5f) };

    EXPECT_LT (full, some);
    EXPECT_LT (some, dead);
    EXPECT_EQ (beyond, full) << "the needle never gains speed from a stop";
}

TEST (VuMeterClient, ANeedleThatTakesOverStartsWhereTheSmoothingWas)
{
    Client::Channel channel;
    Client::prepareBallistics (channel, productConfig);

    for (int i = 0; i < 20; ++i)
        Client::advance (channel, -10.0f);

    const auto smoothed = channel.value;
    auto needle = productConfig;
    needle.ballistics = Ballistics::needle;
    Client::prepareBallistics (channel, needle);

    EXPECT_EQ (channel.position, double (smoothed));
    EXPECT_EQ (channel.velocity, 0.0);

    // Held at its own level, a needle at rest stays there.
    Client::advance (channel, 20.0f * std::log10 (smoothed));
    EXPECT_NEAR (channel.value, smoothed, 1.0e-6f);
}

TEST (VuMeterClient, AStepAllocatesNothing)
{
    for (const auto ballistics : { Ballistics::smoothedAmplitude, Ballistics::needle })
    {
        auto config = productConfig;
        config.ballistics = ballistics;
        Meter meter (config, 8);
        EXPECT_EQ (test::countAllocations ([&] { meter.stepWith (-6.0f, 10); }), 0u);
    }
}

TEST (VuMeterClient, PeaksFromTheAudioThreadAreTakenWhileItChangesTheChannelCount)
{
    Meter meter (productConfig, 1);
    std::atomic<bool> stop { false };

    // As the processor does: raise a slot by compare-and-exchange; change the count on a new layout.
    const auto audio = [&]
    {
        for (int block = 0; ! stop; ++block)
        {
            meter.numChannels.store (1 + block % 10, std::memory_order_relaxed);

            for (auto& slot : meter.peaks)
            {
                const auto level = -60.0f + float (block % 50);
                auto current = slot.load (std::memory_order_relaxed);

                while (current < level && ! slot.compare_exchange_weak (current, level, std::memory_order_relaxed))
                {
                }
            }
        }
    };

    {
        const std::jthread audioThread (audio);

        for (int i = 0; i < 2000; ++i)
            meter.client.step();

        stop = true;
    }

    meter.numChannels = 8;
    meter.client.step();

    for (const auto& slot : meter.peaks)
        EXPECT_EQ (slot.load(), silenceDb);

    EXPECT_GE (meter.position, 0.0f);
    EXPECT_LE (meter.position, 1.0f);
}

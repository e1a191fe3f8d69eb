#include "processor/engine/CpuGateChannel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
constexpr double rate = 96000.0;

CpuGateChannel makeGate (float cooldownMs)
{
    CpuGateChannel gate;
    gate.configure ({ .thresholdDb = -120.0f, .cooldownMs = cooldownMs }, rate);
    gate.reset();
    return gate;
}

/** Feeds one sample and tells whether the channel is silent after it. */
bool feed (CpuGateChannel& gate, float sample, float* gain = nullptr)
{
    float ignored = 0.0f;
    gate.process (&sample, gain != nullptr ? gain : &ignored, 1);
    return gate.isSilent();
}
} // namespace

TEST (CpuGateChannel, FallsSilentAfterTheCooldownAndTheGainsFall)
{
    // The envelope falls from 0.5 by 1 - exp (-1 / 192) per sample, so it crosses 1e-6 after
    // ln (2e-6) / ln (exp (-1 / 192)) = 2519.4 samples. From then the gate is closed: the cooldown counts down, and the
    // gain falls by exp (-1 / 480) per sample, to 1e-4 after 480 ln (1e4) = 4420.7 samples.
    const auto closedAfter = static_cast<int> (std::ceil (std::log (2.0e-6) * -192.0));

    for (const auto& [cooldownMs, closedSamples] : { std::pair { 50.0f, 4800 }, { 10.0f, 4421 }, { 0.0f, 4421 } })
    {
        auto gate = makeGate (cooldownMs);

        for (int i = 0; i < 1000; ++i)
            EXPECT_FALSE (feed (gate, i % 2 == 0 ? 0.5f : -0.5f));

        int silentAt = 1; // the zeros fed so far, the one that makes it silent included

        while (! feed (gate, 0.0f) && silentAt < 20000)
            ++silentAt;

        EXPECT_NEAR (silentAt, closedAfter + closedSamples - 1, 1) << cooldownMs << " ms";

        // One sample just above the threshold opens it at once, at full gain.
        float gain = 0.0f;
        EXPECT_FALSE (feed (gate, -1.01e-6f, &gain));
        EXPECT_TRUE (gate.isOpen());
        EXPECT_EQ (gain, 1.0f);
    }
}

TEST (CpuGateChannel, AnEnvelopeExactlyAtTheThresholdChangesNothing)
{
    const auto threshold = static_cast<float> (std::pow (10.0, -120.0 / 20.0));
    const std::vector<float> atThreshold (static_cast<size_t> (rate), threshold);
    std::vector<float> gains (atThreshold.size());

    auto closed = makeGate (50.0f);
    EXPECT_TRUE (closed.process (atThreshold.data(), gains.data(), static_cast<int> (gains.size())));
    EXPECT_FALSE (closed.isOpen());
    EXPECT_EQ (gains.back(), 0.0f);

    auto open = makeGate (50.0f);
    feed (open, 2.0f * threshold);
    EXPECT_FALSE (open.process (atThreshold.data(), gains.data(), static_cast<int> (gains.size())));
    EXPECT_TRUE (open.isOpen());
    EXPECT_EQ (gains.back(), 1.0f);
}

TEST (CpuGateChannel, OnlyABlockSilentFromStartToEndCountsAsSilent)
{
    std::vector<float> soundThenSilence (20000, 0.0f), gains (soundThenSilence.size());
    std::fill_n (soundThenSilence.begin(), 100, 0.25f);

    auto gate = makeGate (50.0f);
    EXPECT_FALSE (gate.process (soundThenSilence.data(), gains.data(), static_cast<int> (gains.size())));
    EXPECT_TRUE (gate.isSilent()) << "the block ended silent, but had sound in it";

    const std::vector<float> silence (64, 0.0f);
    EXPECT_TRUE (gate.process (silence.data(), gains.data(), 64));
}

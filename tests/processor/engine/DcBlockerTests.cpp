#include "processor/engine/DcBlocker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace
{
constexpr double rate = 96000.0;

/** The level of a sine after the filter has settled, from its projection on sine and cosine over whole periods. */
double gainDbAt (DcBlocker& filter, double hz)
{
    const auto period = rate / hz;
    const auto settle = static_cast<int> (rate), measured = static_cast<int> (std::lround (2.0 * period));
    std::vector<float> samples (static_cast<size_t> (settle + measured));

    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<float> (std::sin (2.0 * std::numbers::pi * hz * static_cast<double> (i) / rate));

    filter.process (0, samples);

    double inPhase = 0.0, quadrature = 0.0;

    for (int i = settle; i < settle + measured; ++i)
    {
        const auto phase = 2.0 * std::numbers::pi * hz * static_cast<double> (i) / rate;
        inPhase += static_cast<double> (samples[static_cast<size_t> (i)]) * std::sin (phase);
        quadrature += static_cast<double> (samples[static_cast<size_t> (i)]) * std::cos (phase);
    }

    return 20.0 * std::log10 (2.0 * std::hypot (inPhase, quadrature) / measured);
}
} // namespace

TEST (DcBlocker, FollowsTheButterworthHighPassResponse)
{
    // A second-order Butterworth high-pass warped onto the unit circle: |H|^2 = 1 / (1 + (tan (pi fc / fs) /
    // tan (pi f / fs))^4), which is -3.01 dB at the corner.
    constexpr double cutoffHz = 5.0;

    for (const auto hz : { 2.5, 5.0, 20.0, 1000.0 })
    {
        DcBlocker filter;
        filter.prepare (rate, 1);
        filter.setCutoffHz (static_cast<float> (cutoffHz));

        const auto ratio = std::tan (std::numbers::pi * cutoffHz / rate) / std::tan (std::numbers::pi * hz / rate);
        const auto expectedDb = -10.0 * std::log10 (1.0 + std::pow (ratio, 4.0));

        EXPECT_NEAR (gainDbAt (filter, hz), expectedDb, 0.01) << hz << " Hz";
    }
}

TEST (DcBlocker, RemovesAConstantAndKeepsItsMemoryAcrossACutoffChange)
{
    DcBlocker filter, untouched;

    for (auto* f : { &filter, &untouched })
    {
        f->prepare (rate, 2);
        f->setCutoffHz (5.0f);
    }

    std::vector<float> offset (static_cast<size_t> (rate), 0.5f), same = offset;
    filter.process (1, offset);
    untouched.process (1, same);
    EXPECT_NEAR (offset.back(), 0.0f, 1.0e-6f);

    // Setting the same corner again must not clear the memories: the next sample carries on from the last.
    filter.setCutoffHz (5.0f);
    std::vector<float> next { 0.5f }, nextSame { 0.5f };
    filter.process (1, next);
    untouched.process (1, nextSame);
    EXPECT_EQ (next[0], nextSame[0]);
}

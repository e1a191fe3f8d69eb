/*
 * Runs a second-order high-pass over each channel in place, with two memories per channel and one
 * set of coefficients for all. prepare() sizes the memories and must come before process(), which
 * leaves channels beyond them untouched.
 */
#include "processor/engine/DcBlocker.h"

#include <cmath>
#include <numbers>

void DcBlocker::prepare (double sampleRate, int numChannels)
{
    rate = sampleRate;
    state1.assign (static_cast<size_t> (std::max (numChannels, 0)), 0.0f);
    state2.assign (state1.size(), 0.0f);
    updateCoefficients();
}

void DcBlocker::setCutoffHz (float cutoffHz) noexcept
{
    cutoff = cutoffHz;
    updateCoefficients();
}

void DcBlocker::reset() noexcept
{
    std::fill (state1.begin(), state1.end(), 0.0f);
    std::fill (state2.begin(), state2.end(), 0.0f);
}

void DcBlocker::updateCoefficients() noexcept
{
    // The tangent cancels the frequency warping of the trapezoidal rule, so the cutoff lands where
    // it was asked for: 5 Hz at 96 kHz gives about 0.000164.
    const auto warped = std::tan (std::numbers::pi * static_cast<double> (cutoff) / rate);
    const auto damping = std::numbers::sqrt2;

    g = static_cast<float> (warped);
    k = static_cast<float> (damping);
    a1 = static_cast<float> (1.0 / ((warped + damping) * warped + 1.0));
}

void DcBlocker::process (int channel, std::span<float> samples) noexcept
{
    const auto index = static_cast<size_t> (channel);

    if (index >= state1.size())
        return;

    auto s1 = state1[index], s2 = state2[index];

    for (auto& sample : samples)
    {
        // The output depends on itself through the two integrators; a1 solves that loop, so it
        // needs no extra sample of delay.
        const auto highPass = (sample - (g + k) * s1 - s2) * a1;
        const auto t1 = g * highPass;
        const auto bandPass = t1 + s1;
        s1 = bandPass + t1;
        s2 = s2 + 2.0f * (g * bandPass);
        sample = highPass;
    }

    if (! std::isfinite (s1) || ! std::isfinite (s2))
        s1 = s2 = 0.0f;

    state1[index] = s1;
    state2[index] = s2;
}

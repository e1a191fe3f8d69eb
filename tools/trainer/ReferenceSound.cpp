/*
 * Computes the target sounds one sample at a time: the input is split by first-order filters, each
 * band is lifted by an amount that its own envelope controls, and the sum with the dry share is
 * softly clipped. The constructor turns times and corners into per-sample coefficients, and
 * process() then only updates the filter, envelope and delay state.
 */
#include "ReferenceSound.h"

#include <cmath>
#include <numbers>

namespace trainer
{
// Far below the knees, low frequencies get about 0.64 + 2.1 = 2.74 times the input, and the
// highest about 0.64 + 3.9 + 5.6 = 10.14 times.
SoundSettings recSound() noexcept
{
    return { .dryGain = 0.64f,
             .bandGain = { 2.1f, 3.9f, 5.6f },
             .kneeLevel = { 0.019f, 0.0067f, 0.0038f },
             .clipDrive = 0.5f,
             .clipBias = 0.04f,
             .delaySamples = 0 };
}

SoundSettings modSound() noexcept
{
    return { .dryGain = 0.18f,
             .bandGain = { 4.0f, 6.7f, 8.2f },
             .kneeLevel = { 0.074f, 0.026f, 0.015f },
             .clipDrive = 2.0f,
             .clipBias = 0.15f,
             .delaySamples = 1 };
}

ReferenceSound::ReferenceSound (const SoundSettings& soundSettings, double sampleRate) : settings (soundSettings)
{
    // The share of the remaining distance covered per sample, so that 63 % is covered in the given
    // time: 2 ms at 96 kHz are 192 samples, which gives about 0.0052.
    const auto coefficientFor = [sampleRate] (double ms) { return 1.0 - std::exp (-1000.0 / (ms * sampleRate)); };

    for (int band = 0; band < SoundSettings::numBands; ++band)
    {
        // The trapezoidal one-pole: its corner lands where it is asked for, even close to Nyquist.
        const auto g = std::tan (std::numbers::pi * BandLayout::cornerHz[band] / sampleRate);
        filterGain[band] = g / (1.0 + g);
        attackCoefficient[band] = coefficientFor (BandLayout::attackMs[band]);
        releaseCoefficient[band] = coefficientFor (BandLayout::releaseMs[band]);
    }

    tanhBias = std::tanh (static_cast<double> (settings.clipBias));
}

float ReferenceSound::process (float input) noexcept
{
    const auto x = static_cast<double> (input);
    auto u = settings.dryGain * x;

    for (int band = 0; band < SoundSettings::numBands; ++band)
    {
        const auto v = (x - filterState[band]) * filterGain[band];
        const auto lowPass = v + filterState[band];
        filterState[band] = lowPass + v;

        // Taking the high-pass as the remainder makes the two bands that share a corner add up to
        // the input exactly.
        const auto signal = BandLayout::isHighPass[band] ? x - lowPass : lowPass;
        const auto magnitude = std::abs (signal);
        auto& level = envelope[band];
        level += (magnitude - level) * (magnitude > level ? attackCoefficient[band] : releaseCoefficient[band]);

        // Far above the knee the band tends to gain times knee, about 2.1 × 0.019 = 0.04 for the
        // first band of Rec.
        u += settings.bandGain[band] * signal / (1.0 + level / settings.kneeLevel[band]);
    }

    const auto k = static_cast<double> (settings.clipDrive);
    const auto t = std::tanh (k * u);
    // The product t * tanhBias stays within (-1, 1), so the divisor stays positive. With Mod's k =
    // 2 and bias 0.15, the output is limited to about 0.435 upwards and -0.587 downwards.
    const auto y = static_cast<float> (t / (k * (1.0 + t * tanhBias)));

    if (settings.delaySamples == 0)
        return y;

    // One sample is all that is stored, so delaySamples has to be 0 or 1.
    const auto previous = delayed;
    delayed = y;
    return previous;
}
} // namespace trainer

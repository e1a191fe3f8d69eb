/*
 * Adds a controlled share of distortion to a signal, in place and one channel at a time. An
 * envelope follower shifts the bias of a waveshaper; what the shaper changed is high-passed,
 * scaled by a ramped mix and added to the input, and a gain then makes up for lost level. Settings
 * become coefficients in setSettings(), which depends on the rate from prepare(). The channels
 * share one mix ramp, so a block's channels must be processed with equal lengths and the last one
 * flagged.
 */
#include "processor/engine/SaturationStage.h"

#include "processor/engine/SaturationShapers.h"

#include <numbers>

void SaturationStage::prepare (double sampleRate, int numChannels)
{
    constexpr double mixRampSeconds = 0.02;

    rate = sampleRate;
    channels.assign (static_cast<size_t> (std::max (numChannels, 0)), SaturationChannel {});
    // 20 ms is 1920 steps at 96000 Hz.
    mix.reset (static_cast<int> (std::floor (mixRampSeconds * rate)));
    // Applies the stored settings again, since the coefficients depend on the rate and the new
    // channels need their knee.
    setSettings (settings);
    reset();
}

void SaturationStage::setSettings (const SaturationSettings& newSettings) noexcept
{
    // Compared before the settings are overwritten. A new shaper or tap means the envelope and
    // high-pass memory belong to a different signal.
    const auto restart = newSettings.shaper != settings.shaper || newSettings.tap != settings.tap;

    settings = newSettings;
    updateCoefficients();
    mix.setTargetValue (std::clamp (settings.mix, 0.0f, 1.0f));

    if (restart)
        for (auto& channel : channels)
            channel.clear();
}

void SaturationStage::updateCoefficients() noexcept
{
    // One-pole smoothing: 3 ms at 96000 Hz is 288 samples and gives about 0.0035 per sample. The
    // floor of 0.1 ms keeps a time of 0 from dividing by zero.
    const auto coefficientFor = [this] (float ms)
    { return 1.0 - std::exp (-1.0 / (std::max (static_cast<double> (ms) / 1000.0, 0.0001) * rate)); };

    driveLin = std::pow (10.0, static_cast<double> (settings.driveDb) / 20.0);
    attackCoef = coefficientFor (settings.attackMs);
    releaseCoef = coefficientFor (settings.releaseMs);
    dcR = 1.0 - 2.0 * std::numbers::pi * static_cast<double> (settings.dcHz) / rate;

    for (auto& channel : channels)
        channel.knee = static_cast<double> (settings.knee);
}

void SaturationStage::reset() noexcept
{
    for (auto& channel : channels)
    {
        channel.clear();
        channel.knee = static_cast<double> (settings.knee);
    }

    mix.setCurrentAndTargetValue (mix.getTargetValue());
}

// Checks both values, so the stage keeps running while the mix fades out to 0 and starts as soon
// as it is about to rise.
bool SaturationStage::isActive() const noexcept
{
    constexpr float inaudible = 1.0e-6f;
    return mix.getCurrentValue() > inaudible || mix.getTargetValue() > inaudible;
}

double SaturationStage::shape (const SaturationChannel& channel, double u) const noexcept
{
    switch (settings.shaper)
    {
        case SaturationSettings::exponentialShaper:
            return expShaper (SaturationChannel::positiveScale, SaturationChannel::negativeScale, u);
        case SaturationSettings::softKneeShaper: return softKneeClip (channel.knee, u);
        default: return std::tanh (u);
    }
}

// Subtracts the shaper's answer to the bias alone, so that a zero input gives zero out.
double SaturationStage::shapeAt (int channel, double v, double bias) const noexcept
{
    const auto& state = channels[static_cast<size_t> (channel)];
    return shape (state, v + bias) - (bias == 0.0 ? 0.0 : shape (state, bias));
}

void SaturationStage::process (int channel, float* samples, int numSamples, bool lastChannel) noexcept
{
    constexpr double inaudible = 1.0e-6, maxStaticBoostDb = 6.0, maxRatioBoost = 2.0;
    constexpr double lowestEnvelope = 0.0001, lowestRatio = 0.05;

    if (static_cast<size_t> (channel) >= channels.size())
        return;

    auto& state = channels[static_cast<size_t> (channel)];
    // Works on a copy so that each channel sees the same ramp from the same start.
    auto share = mix;
    const auto dynBias = static_cast<double> (settings.dynBias), bias = static_cast<double> (settings.bias);
    const auto compRatio = static_cast<double> (settings.compRatio);
    const auto compAmount = static_cast<double> (settings.compAmount);

    for (int i = 0; i < numSamples; ++i)
    {
        const auto x = static_cast<double> (samples[i]);
        const auto level = std::abs (x);

        state.envelope += (level - state.envelope) * (level > state.envelope ? attackCoef : releaseCoef);

        const auto beta = std::min (state.envelope, 1.0) * dynBias + bias;
        const auto shaped = shapeAt (channel, x * driveLin, beta);
        // Dividing by the drive undoes its gain, leaving what the shaper changed. With tanh, no
        // bias and 11 dB, 0.5 becomes about 0.266, a distortion of -0.234.
        const auto distortion = shaped / driveLin - x;

        const auto blocked = distortion - state.dcInput + dcR * state.dcOutput;
        state.dcInput = distortion;
        state.dcOutput = blocked;

        const auto g = static_cast<double> (share.getNextValue());
        auto out = x + g * blocked;

        if (g > inaudible)
        {
            if (settings.compMode != 1)
            {
                // The cap limits boost only: 4 dB per unit at a mix of 0.5 gives 2 dB, a factor of
                // about 1.26.
                out *= std::pow (10.0, std::min (g * compRatio, maxStaticBoostDb) / 20.0);
            }
            else if (compAmount > 0.0)
            {
                const auto envelope = std::max (state.envelope, lowestEnvelope);
                const auto response = shapeAt (channel, envelope * driveLin, beta);
                // Estimates how far the shaper compresses a level equal to the envelope. A ratio
                // of 0.53 at full mix and an exponent of 0.5 gives a gain of about 1.37.
                const auto ratio = std::clamp (std::abs (response / driveLin) / envelope, lowestRatio, 1.0);
                out *= std::min (std::pow (g * ratio + 1.0 - g, -compAmount), maxRatioBoost);
            }
        }

        samples[i] = static_cast<float> (out);
    }

    // Stores the advanced ramp once per block; storing it for each channel would run the fade too
    // fast.
    if (lastChannel)
        mix = share;
}

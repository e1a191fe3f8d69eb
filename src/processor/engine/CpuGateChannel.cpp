/*
 * Follows the level of one channel's input and turns it into a gate gain per sample and a verdict
 * on silence. configure() turns decibels and milliseconds into per-sample numbers. process()
 * carries envelope, gain and cooldown from block to block, so one object serves one channel and
 * its blocks must come in order.
 */
#include "processor/engine/CpuGateChannel.h"

#include <algorithm>
#include <cmath>

void CpuGateChannel::configure (const GateSettings& settings, double sampleRate) noexcept
{
    // -120 dB gives 10^-6, an amplitude that the envelope is compared with directly.
    threshold = static_cast<float> (std::pow (10.0, static_cast<double> (settings.thresholdDb) / 20.0));
    fallCoefficient = static_cast<float> (
        1.0 - std::exp (-1.0 / (static_cast<double> (settings.envelopeFallMs) / 1000.0 * sampleRate)));
    releaseFactor =
        static_cast<float> (std::exp (-1.0 / (static_cast<double> (settings.gainReleaseMs) / 1000.0 * sampleRate)));
    cooldownSamples =
        static_cast<int> (std::max (static_cast<double> (settings.cooldownMs), 0.0) / 1000.0 * sampleRate);
}

void CpuGateChannel::reset() noexcept
{
    envelope = 0.0f;
    gain = 0.0f;
    cooldownLeft = 0;
    open = false;
    silent = true;
}

bool CpuGateChannel::process (const float* input, float* gains, int numSamples) noexcept
{
    constexpr float envelopeFloor = 1.0e-12f, gainFloor = 1.0e-7f, lastGain = 1.0e-6f, silentGain = 1.0e-4f;
    auto silentThroughout = silent;

    for (int i = 0; i < numSamples; ++i)
    {
        const auto level = std::abs (input[i]);

        // The envelope rises at once and falls exponentially, so the zero crossings of a loud wave
        // do not close the gate.
        if (level >= envelope)
            envelope = level;
        else if ((envelope += (level - envelope) * fallCoefficient) < envelopeFloor)
            envelope = 0.0f;

        // Strict comparisons both ways: an envelope that sits exactly at the threshold keeps the gate as it is.
        if (! open && envelope > threshold)
            open = true;
        else if (open && envelope < threshold)
            open = false;

        if (open)
        {
            gain = 1.0f;
            cooldownLeft = cooldownSamples;
            silent = false;
        }
        else
        {
            // A gain that has fallen below the last audible step goes to 0 at once, not through the denormals.
            if (gain < lastGain || (gain *= releaseFactor) < gainFloor)
                gain = 0.0f;

            if (cooldownLeft > 0)
                --cooldownLeft;

            // Both conditions count: at 96 kHz the default release brings the gain down to 1e-4
            // after about 4421 samples, while the default cooldown lasts 4800.
            silent = cooldownLeft == 0 && gain <= silentGain;
        }

        gains[i] = gain;
        silentThroughout = silentThroughout && silent;
    }

    return silentThroughout;
}

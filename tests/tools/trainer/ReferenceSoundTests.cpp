#include "Measurements.h"
#include "ReferenceSound.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using namespace trainer;

/** The sound for a constant input, worked out from its definition: at DC only the low band passes, at Nyquist only
    the two high bands do, and each envelope settles on the magnitude of its band. */
double steadyOutput (const SoundSettings& sound, double x, bool atNyquist)
{
    auto u = sound.dryGain * x;
    const auto magnitude = std::abs (x);

    for (int band = 0; band < SoundSettings::numBands; ++band)
        if (BandLayout::isHighPass[band] == atNyquist)
            u += sound.bandGain[band] * x / (1.0 + magnitude / sound.kneeLevel[band]);

    const auto k = static_cast<double> (sound.clipDrive);
    const auto t = std::tanh (k * u);
    return t / (k * (1.0 + t * std::tanh (static_cast<double> (sound.clipBias))));
}
} // namespace

TEST (ReferenceSound, SettlesWhereItsFormulaSaysForDcAndForNyquist)
{
    for (const auto& sound : { recSound(), modSound() })
        for (const auto level : { 1.0e-4, 0.01, -0.05, 0.3 })
            for (const auto atNyquist : { false, true })
            {
                ReferenceSound process (sound, trainingRate);
                auto last = 0.0f, beforeLast = 0.0f;

                // Long enough for the slowest envelope (40 ms release) to settle to float precision.
                for (int i = 0; i < 96000; ++i)
                {
                    beforeLast = last;
                    last = process.process (static_cast<float> (atNyquist && i % 2 == 1 ? -level : level));
                }

                // The output of the last sample belongs to the input one delay earlier.
                const auto lastInput = atNyquist && (95999 - sound.delaySamples) % 2 == 1 ? -level : level;
                EXPECT_NEAR (last, steadyOutput (sound, lastInput, atNyquist), 2.0e-6 + 1.0e-5 * std::abs (level))
                    << level << (atNyquist ? " at Nyquist" : " at DC");
                EXPECT_NEAR (beforeLast, steadyOutput (sound, atNyquist ? -lastInput : lastInput, atNyquist),
                             2.0e-6 + 1.0e-5 * std::abs (level));
            }
}

TEST (ReferenceSound, LiftsQuietSignalsMoreThanLoudOnesAndModOneSampleLate)
{
    // Far below every knee, a low tone is lifted by the dry and the low band's gains together.
    for (const auto& sound : { recSound(), modSound() })
    {
        const auto quietGain = sineGainDb (processOf (sound), 100.0, -90.0);
        EXPECT_NEAR (quietGain, 20.0 * std::log10 (sound.dryGain + sound.bandGain[0]), 0.1);
        EXPECT_LT (sineGainDb (processOf (sound), 100.0, -6.0), quietGain - 10.0);
    }

    ReferenceSound mod (modSound(), trainingRate);
    EXPECT_EQ (mod.process (0.5f), 0.0f);
    EXPECT_NE (mod.process (0.0f), 0.0f);
}

TEST (Loudness, MatchesTheStandardsFigureForASine)
{
    // A 997 Hz sine at 0 dBFS peak measures -3.01 LUFS; the K-weighting adds about 0.7 dB at 1 kHz, which -0.691
    // undoes.
    EXPECT_NEAR (loudnessLufs (sine (1000.0, 0.0, 192000)), -3.01, 0.05);
    EXPECT_NEAR (loudnessLufs (sine (1000.0, -20.0, 192000)), -23.01, 0.05);
}

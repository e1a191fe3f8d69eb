/*
 * Compares the saturation stage with a plain sample-by-sample version of the same arithmetic, and
 * checks its limits by hand: the knee shaper's corners, the settled gain of a constant, and the
 * fade of the share to zero. The stage is built with its settings in force from the first sample,
 * unless a test changes them after the reset to start a ramp. Channels are processed one after
 * another, and the last one of a block is marked, because the share is common to them.
 */
#include "processor/engine/SaturationShapers.h"
#include "processor/engine/SaturationStage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace
{
constexpr double rate = 96000.0;
constexpr int mixRampSamples = 1920; // 20 ms

SaturationStage makeStage (const SaturationSettings& settings)
{
    SaturationStage stage;
    stage.prepare (rate, 1);
    // The reset after the settings makes the share start at its target, which the reference with
    // its fixed share relies on.
    stage.setSettings (settings);
    stage.reset();
    return stage;
}

std::vector<float> noise (size_t length, float level)
{
    std::mt19937 random (7);
    std::uniform_real_distribution<float> uniform (-level, level);
    std::vector<float> samples (length);
    std::generate (samples.begin(), samples.end(), [&] { return uniform (random); });
    return samples;
}

/** The stage written out sample by sample, at a fixed share. */
std::vector<float> reference (const SaturationSettings& s, const std::vector<float>& input)
{
    const auto shaper = [&] (double u)
    {
        if (s.shaper == 1)
            return u >= 0.0 ? 1.0 - std::exp (-u) : -0.6 * (1.0 - std::exp (u / 0.6));

        // The soft knee uses the function under test itself, so this checks only how the stage
        // applies it; its curve has a test of its own.
        if (s.shaper == 2)
            return softKneeClip (static_cast<double> (s.knee), u);

        return std::tanh (u);
    };

    const auto drive = std::pow (10.0, s.driveDb / 20.0);
    const auto attack = 1.0 - std::exp (-1.0 / (s.attackMs / 1000.0 * rate));
    const auto release = 1.0 - std::exp (-1.0 / (s.releaseMs / 1000.0 * rate));
    const auto pole = 1.0 - 2.0 * std::numbers::pi * s.dcHz / rate;
    const auto g = static_cast<double> (s.mix);
    double envelope = 0.0, lastIn = 0.0, lastOut = 0.0;
    std::vector<float> output;

    for (const auto sample : input)
    {
        const auto x = static_cast<double> (sample);
        // The envelope moves before the bias is taken from it, and the coefficient is chosen by
        // comparing with the previous envelope.
        envelope += (std::abs (x) - envelope) * (std::abs (x) > envelope ? attack : release);

        const auto bias = std::min (envelope, 1.0) * s.dynBias + s.bias;
        // Taking off the shaper's value at the bias makes silence map to 0. Dividing by the drive
        // brings the level back, and subtracting the input leaves only the distortion.
        const auto distortion = (shaper (x * drive + bias) - shaper (bias)) / drive - x;
        const auto blocked = distortion - lastIn + pole * lastOut;
        lastIn = distortion;
        lastOut = blocked;

        auto y = x + g * blocked;

        if (s.compMode == 1)
        {
            // The floor keeps the division defined while the envelope is 0.
            const auto e = std::max (envelope, 0.0001);
            const auto ratio =
                std::clamp (std::abs ((shaper (e * drive + bias) - shaper (bias)) / drive) / e, 0.05, 1.0);
            // The gain is limited to 2: a share of 1, a ratio of 0.05 and an amount of 0.5 would
            // otherwise give 0.05^-0.5 = 4.47.
            y *= std::min (std::pow (g * ratio + 1.0 - g, -s.compAmount), 2.0);
        }
        else
        {
            // Here the gain is in decibels, at most 6: a share of 0.3 times 0.4 / 0.3 gives 0.4
            // dB, a factor of 1.047.
            y *= std::pow (10.0, std::min (g * s.compRatio, 6.0) / 20.0);
        }

        output.push_back (static_cast<float> (y));
    }

    return output;
}
} // namespace

TEST (SaturationStage, MatchesTheShapersWrittenOut)
{
    const auto input = noise (4000, 0.8f);

    for (const auto& [shaper, compMode] : { std::pair { 0, 0 }, { 1, 0 }, { 2, 0 }, { 0, 1 }, { 2, 1 } })
    {
        const SaturationSettings settings {
            .shaper = shaper, .mix = 0.3f, .compMode = compMode, .compRatio = 0.4f / 0.3f
        };
        auto stage = makeStage (settings);
        auto output = input;
        stage.process (0, output.data(), static_cast<int> (output.size()), true);

        const auto expected = reference (settings, input);

        for (size_t i = 0; i < input.size(); ++i)
            ASSERT_NEAR (output[i], expected[i], 1.0e-6f) << "shaper " << shaper << ", mode " << compMode << ", " << i;
    }
}

TEST (SaturationStage, TheSoftKneeClipperIsAHardClipWithoutAKnee)
{
    for (const auto u : { -3.0, -1.0, -0.999, -0.2, 0.0, 0.5, 1.0, 1.0001, 7.0 })
        EXPECT_EQ (softKneeClip (0.0, u), std::clamp (u, -1.0, 1.0)) << u;

    // With a knee of 0.5: linear to 0.5, then 1 - (1.5 - |u|)^2 / 2 up to 1.5, then 1.
    for (const auto& [u, expected] :
         { std::pair { 0.4, 0.4 }, { 1.0, 0.875 }, { -1.2, -0.955 }, { 1.5, 1.0 }, { 4.0, 1.0 } })
        EXPECT_DOUBLE_EQ (softKneeClip (0.5, u), expected) << u;

    // The exponential of -50 / 0.6 is too small to change 1, so the negative side sits at its
    // limit.
    EXPECT_DOUBLE_EQ (expShaper (1.0, 0.6, -50.0), -0.6);
}

TEST (SaturationStage, ASteadyInputSettlesAtTheCompensationGain)
{
    constexpr float level = 0.25f, mix = 0.3f;
    // The drive, both bias values and the exponent of -0.5 repeat the stage's defaults, so
    // changing a default means changing them here too.
    const auto drive = std::pow (10.0, 11.0 / 20.0);
    const auto bias = 0.1 + 0.1 * level; // the envelope has reached the level
    const auto ratio = (std::tanh (level * drive + bias) - std::tanh (bias)) / drive / level;
    const auto ratioGain = std::pow (mix * ratio + 1.0 - mix, -0.5);

    for (const auto& [compMode, gain] : { std::pair { 0, std::pow (10.0, 0.4 / 20.0) }, { 1, ratioGain } })
    {
        auto stage = makeStage ({ .mix = mix, .compMode = compMode, .compRatio = 0.4f / mix });
        // Two seconds give the envelope and the blocker time to settle within the tolerance.
        std::vector<float> samples (static_cast<size_t> (2.0 * rate), level);
        stage.process (0, samples.data(), static_cast<int> (samples.size()), true);

        // The distortion of a constant is a constant, which the blocker takes out.
        EXPECT_NEAR (samples.back(), level * gain, 1.0e-6) << "mode " << compMode;
    }
}

TEST (SaturationStage, AShareOfZeroLeavesTheSignalAloneAfterItsFade)
{
    auto stage = makeStage ({ .mix = 0.3f, .compRatio = 0.4f / 0.3f });
    auto warmUp = noise (4000, 0.5f);
    stage.process (0, warmUp.data(), static_cast<int> (warmUp.size()), true);

    stage.setSettings ({ .mix = 0.0f, .compRatio = 0.4f / 0.3f });
    // The share has a new target of 0 but still has to fade there, so the stage must go on
    // running.
    EXPECT_TRUE (stage.isActive());

    const auto input = noise (4000, 0.5f);
    auto output = input;
    stage.process (0, output.data(), static_cast<int> (output.size()), true);

    // The 1920 steps of the ramp fall on samples 0 to 1919, so 1918 is the last one still changed
    // and 1919 the first left exactly as it was.
    EXPECT_NE (output[mixRampSamples - 2], input[mixRampSamples - 2]);

    for (size_t i = mixRampSamples - 1; i < input.size(); ++i)
        ASSERT_EQ (output[i], input[i]) << i;

    EXPECT_FALSE (stage.isActive());
}

TEST (SaturationStage, OnlyTheLastChannelMovesTheShare)
{
    SaturationStage stage;
    stage.prepare (rate, 2);
    stage.setSettings ({ .mix = 0.3f });
    stage.reset();
    // Set after the reset, this starts a ramp from 0.3 to 0. If the first channel moved it, the
    // second would begin 100 steps further on and differ despite the equal input.
    stage.setSettings ({ .mix = 0.0f });

    auto first = noise (100, 0.5f), second = first;
    stage.process (0, first.data(), 100, false);
    stage.process (1, second.data(), 100, true);

    EXPECT_EQ (first, second);
}

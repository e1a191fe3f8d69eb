#include "processor/engine/OrvEngageFader.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

namespace
{
constexpr double hostRate = 48000.0;
constexpr int blockSize = 64, fadeLength = 480; // 10 ms

/** A fader on a two-channel host stream of noise, with a processed signal that is a constant, so that the dry and
    the processed shares can be told apart.
*/
struct FaderBench
{
    static constexpr float processed = 7.0f;

    OrvEngageFader fader;
    std::vector<float> history[2];
    std::mt19937 random { 3 };
    long long samplesSoFar = 0;

    FaderBench (int latency, int longestDelay, std::uint32_t flags)
    {
        fader.prepare (OrvEngageFader::raisedCosine, hostRate, 2, blockSize, longestDelay, 10.0f);
        fader.setDelay (latency);
        fader.start (flags);
    }

    struct Block
    {
        OrvEngageFader::Decision decision;
        std::array<std::vector<float>, 2> output;
        long long start = 0;
    };

    Block next (bool stalled = false)
    {
        std::uniform_real_distribution<float> uniform (-1.0f, 1.0f);
        std::array<std::vector<float>, 2> input;

        for (size_t channel = 0; channel < 2; ++channel)
        {
            input[channel].resize (blockSize);
            std::generate (input[channel].begin(), input[channel].end(), [&] { return uniform (random); });
            history[channel].insert (history[channel].end(), input[channel].begin(), input[channel].end());
        }

        Block block;
        block.start = samplesSoFar;
        samplesSoFar += blockSize;

        const std::array<const float*, 2> in { input[0].data(), input[1].data() };
        block.decision = fader.update (in.data(), 2, blockSize, stalled);

        // The engine's output: the processed constant where it ran, and whatever is left in the buffer where not.
        for (size_t channel = 0; channel < 2; ++channel)
            block.output[channel] = block.decision.run ? std::vector<float> (blockSize, processed) : input[channel];

        const std::array<float*, 2> out { block.output[0].data(), block.output[1].data() };
        fader.mix (out.data(), 2, blockSize);
        return block;
    }

    /** The host input of that channel, delay samples earlier; silence before the start. */
    float delayedInput (size_t channel, long long at, int delay) const
    {
        return at < delay ? 0.0f : history[channel][static_cast<size_t> (at - delay)];
    }

    bool isDry (const Block& block, int delay) const
    {
        for (size_t channel = 0; channel < 2; ++channel)
            for (int i = 0; i < blockSize; ++i)
                if (block.output[channel][static_cast<size_t> (i)] != delayedInput (channel, block.start + i, delay))
                    return false;

        return true;
    }

    static bool isProcessed (const Block& block)
    {
        for (const auto& channel : block.output)
            for (const auto sample : channel)
                if (sample != processed)
                    return false;

        return true;
    }
};
} // namespace

TEST (OrvEngageFader, DisengagedGivesTheInputExactlyLateByTheLatency)
{
    // Rings sized for the longest latency keep any shorter one exact, so either tier's latency stays aligned.
    for (const auto& [latency, longest] : { std::pair { 0, 1 }, { 37, 100 }, { 100, 100 } })
    {
        for (const auto flags : { OrvEngageFader::bypassFlag, OrvEngageFader::switchedOutFlag })
        {
            FaderBench bench (latency, longest, flags);
            int dryBlocks = 0;

            for (int block = 0; block < 30; ++block)
            {
                const auto result = bench.next();

                if (! result.decision.run)
                {
                    ++dryBlocks;
                    EXPECT_TRUE (bench.isDry (result, latency)) << "latency " << latency << ", block " << block;
                }
            }

            // The engine stops once more than a fade and a block have passed since the disengage.
            EXPECT_EQ (dryBlocks, 30 - (fadeLength + blockSize) / blockSize) << "latency " << latency;
        }
    }
}

TEST (OrvEngageFader, OneBlockOutAndBackNeitherStopsNorResets)
{
    FaderBench bench (20, 20, 0);

    for (int block = 0; block < 20; ++block)
    {
        bench.fader.flags = block == 5 ? OrvEngageFader::switchedOutFlag : 0u;
        const auto result = bench.next();
        EXPECT_FALSE (result.decision.reset) << block;
        EXPECT_TRUE (result.decision.run) << block;

        if (block < 5 || block > 6)
        {
            EXPECT_TRUE (FaderBench::isProcessed (result)) << block;
        }
    }
}

TEST (OrvEngageFader, ComingBackAfterAStopResetsAndWaitsOutTheLatency)
{
    constexpr int latency = 100;
    FaderBench bench (latency, latency, OrvEngageFader::bypassFlag | OrvEngageFader::switchedOutFlag);

    for (int block = 0; block < 12; ++block)
        bench.next();

    // Either flag alone still counts as disengaged.
    bench.fader.flags = OrvEngageFader::switchedOutFlag;
    EXPECT_FALSE (bench.next().decision.run);

    bench.fader.flags = 0;
    const auto first = bench.next();
    EXPECT_TRUE (first.decision.reset);
    EXPECT_TRUE (first.decision.run);

    // Blocks that begin within the latency stay dry; then the fade to the processed signal runs.
    EXPECT_TRUE (bench.isDry (first, latency));
    const auto second = bench.next();
    EXPECT_FALSE (second.decision.reset);
    EXPECT_TRUE (bench.isDry (second, latency));

    const auto fading = bench.next();
    EXPECT_FALSE (bench.isDry (fading, latency));
    EXPECT_FALSE (FaderBench::isProcessed (fading));

    for (int block = 0; block < fadeLength / blockSize; ++block)
        bench.next();

    EXPECT_TRUE (FaderBench::isProcessed (bench.next()));
}

TEST (OrvEngageFader, AStallClearsTheDrySignalAndAsksForAReset)
{
    constexpr int latency = 50;
    FaderBench bench (latency, latency, OrvEngageFader::bypassFlag);

    for (int block = 0; block < 12; ++block)
        bench.next();

    const auto stalled = bench.next (true);
    EXPECT_TRUE (stalled.decision.reset);

    // What the rings held is gone: the block starts with the latency's worth of silence, then this block's input.
    for (size_t channel = 0; channel < 2; ++channel)
    {
        for (int i = 0; i < latency; ++i)
            EXPECT_EQ (stalled.output[channel][static_cast<size_t> (i)], 0.0f) << i;

        for (int i = latency; i < blockSize; ++i)
            EXPECT_EQ (stalled.output[channel][static_cast<size_t> (i)],
                       bench.delayedInput (channel, stalled.start + i, latency));
    }
}

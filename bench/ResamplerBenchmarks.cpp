// The round trip between the host rate and the model rate, against the same filters summed one output at a time.

#include "Report.h"

#include "nn/resampler/RoundTripResampler.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace
{
constexpr int blockSize = 512;
constexpr double modelRate = 96000.0;
constexpr double hostRates[] { 44100.0, 48000.0 };
constexpr std::pair<const char*, nn::ResamplerSpec> designs[] { { "standard", { 96.0f, 15.0f, 0 } },
                                                                { "low latency", { 85.0f, 9.0f, 1 } } };

std::string benchmarkName (double hostRate, const std::string& design, const std::string& kind)
{
    // The rate is cut to a whole number, giving names such as "resampler/44100/standard/plain".
    return "resampler/" + std::to_string (static_cast<int> (hostRate)) + "/" + design + "/" + kind;
}

/** A stage as it reads on paper: history and block in one buffer, then one output at a time. */
class PlainStage
{
public:
    // The buffer has room for tapsPerPhase - 1 samples of history in front of the largest block,
    // and the history starts as silence. The size is read from the design member, which must
    // therefore stay declared before work.
    PlainStage (const nn::PolyphaseDesign& designToUse, int maxBlockSize)
        : design (designToUse),
          work (static_cast<size_t> (maxBlockSize + design.tapsPerPhase - 1), 0.0f)
    {
    }

    // Filters one block and returns how many outputs it wrote, which can differ from call to call
    // because phase and position carry over. numSamples must not exceed the maxBlockSize given to
    // the constructor.
    int process (const float* input, int numSamples, float* output) noexcept
    {
        const auto numTaps = static_cast<size_t> (design.tapsPerPhase);
        std::copy_n (input, numSamples, work.begin() + static_cast<std::ptrdiff_t> (numTaps - 1));
        int count = 0;

        while (position < numSamples)
        {
            const auto* taps = design.taps.data() + phase * design.tapsPerPhase;
            // The window starts at position in the joined buffer, so its last sample is
            // input[position] and the earlier ones reach back into the history where needed.
            const auto* x = work.data() + position;
            float sum = 0.0f;

            for (size_t k = 0; k < numTaps; ++k)
                sum += taps[k] * x[k];

            output[count++] = sum;
            // Moves on by downFactor / upFactor input samples, with the fraction kept in phase.
            // With factors 320 up and 147 down, phase goes 0, 147, 294, and then 441 becomes one
            // step of position and phase 121.
            phase += design.downFactor;
            position += phase / design.upFactor;
            phase %= design.upFactor;
        }

        // Makes position relative to the next block. It stays at zero or above, since the loop
        // ends only once position has reached numSamples.
        position -= numSamples;
        // The newest numTaps - 1 samples become the history of the next call. The ranges may
        // overlap, which a forward copy allows because it moves towards the front.
        std::copy_n (work.begin() + numSamples, numTaps - 1, work.begin());
        return count;
    }

private:
    nn::PolyphaseDesign design;
    std::vector<float> work;
    std::int64_t phase = 0, position = 0;
};

std::vector<float> makeBlock()
{
    std::vector<float> block (blockSize);

    for (size_t i = 0; i < block.size(); ++i)
        block[i] = 0.5f * std::sin (2.0f * std::numbers::pi_v<float> * static_cast<float> (i) / 97.0f);

    return block;
}

// Takes the benchmark's state so that a refused setup is recorded as an error against the
// benchmark that asked for it.
nn::RoundTripResampler makeResampler (benchmark::State& state, double hostRate, const nn::ResamplerSpec& spec)
{
    nn::RoundTripResampler resampler;

    if (! resampler.prepare (hostRate, modelRate, blockSize, 1, spec, spec))
        state.SkipWithError ("The resampler was not prepared");

    return resampler;
}

// Sends a block through stage1 to the model rate, through stage2 back again, and then through the
// FIFO. At 44.1 kHz, 512 samples correspond to about 1114.6 at 96 kHz, so the counts m and k are
// taken anew each round instead of being assumed constant.
void timeRoundTrip (benchmark::State& state, double hostRate, nn::ResamplerSpec spec)
{
    auto resampler = makeResampler (state, hostRate, spec);
    const auto input = makeBlock();
    auto block = input;
    float* channels[] { block.data() };

    for ([[maybe_unused]] auto _ : state)
    {
        // The block is both the source of stage1 and the buffer handed to readFifo, so the sine is
        // put back before each round.
        std::ranges::copy (input, block.begin());
        const auto m = resampler.stage1.process (channels, blockSize, resampler.engineBuffers.data());
        const auto k = resampler.stage2.process (resampler.stage2Inputs.data(), m, resampler.stage2Buffers.data());
        resampler.writeFifo (k);
        resampler.readFifo (channels, blockSize);
        benchmark::ClobberMemory();
    }
}

// Replaces just the two filter stages and keeps the buffers, the FIFO and the copy of the input,
// so that the difference in time comes from the filters.
void timePlainLoop (benchmark::State& state, double hostRate, nn::ResamplerSpec spec)
{
    auto resampler = makeResampler (state, hostRate, spec);
    // Built from the resampler's own designs, so both sides sum the same taps. The second stage is
    // sized by maxModelBlock because its input is what the first one puts out.
    PlainStage stage1 (resampler.stage1.getDesign(), blockSize);
    PlainStage stage2 (resampler.stage2.getDesign(), resampler.maxModelBlock);
    const auto input = makeBlock();
    auto block = input;
    float* channels[] { block.data() };

    for ([[maybe_unused]] auto _ : state)
    {
        std::ranges::copy (input, block.begin());
        const auto m = stage1.process (block.data(), blockSize, resampler.engineBuffers[0]);
        const auto k = stage2.process (resampler.stage2Inputs[0], m, resampler.stage2Buffers[0]);
        resampler.writeFifo (k);
        resampler.readFifo (channels, blockSize);
        benchmark::ClobberMemory();
    }
}

const auto registered = []
{
    for (const auto hostRate : hostRates)
    {
        for (const auto& [design, spec] : designs)
        {
            benchmark::RegisterBenchmark (benchmarkName (hostRate, design, "plain").c_str(), timePlainLoop, hostRate,
                                          spec);
            benchmark::RegisterBenchmark (benchmarkName (hostRate, design, "ours").c_str(), timeRoundTrip, hostRate,
                                          spec);
        }
    }

    return true;
}();

bench::Table makeTable (const bench::BestTimes& times)
{
    // Divides by the host's samples, not the model's: a round of 51.2 us reads as 100.0 ns.
    const auto perSample = [] (double seconds) { return bench::formatNumber (seconds * 1.0e9 / blockSize, 1, " ns"); };
    bench::Table table { { "host rate", "design", "plain loop", "side by side" } };

    for (const auto hostRate : hostRates)
    {
        for (const auto& [design, spec] : designs)
        {
            const auto plain = times.find (benchmarkName (hostRate, design, "plain"));
            const auto ours = times.find (benchmarkName (hostRate, design, "ours"));

            // A row needs both times, as its last cell is a ratio; if a filter leaves one out, the
            // pair is skipped.
            if (plain != times.end() && ours != times.end())
                table.push_back (
                    { bench::formatNumber (hostRate / 1000.0, 1, " kHz"), design, perSample (plain->second),
                      bench::formatNumber (plain->second / ours->second, 1, "x, ") + perSample (ours->second) });
        }
    }

    return table;
}

const bench::Section section ("Resampler: one channel there and back, per host sample, against one output at a time",
                              makeTable);
} // namespace

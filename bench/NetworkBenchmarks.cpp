/*
 * Times an LSTM network built for several processor levels against a plain scalar one, with the
 * same weights and input for both. A lambda registers the benchmarks during static initialisation,
 * so they exist before main runs. Once the best times are in, makeTable finds each one by
 * rebuilding its name through benchmarkName, so registration and report must keep using the same
 * size and build strings.
 */
#include "PlainNetwork.h"
#include "Report.h"

#include "nn/model/ModelFactory.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace
{
constexpr int blockSize = 1024, numLayers = 2;
constexpr int hiddenSizes[] { 24, 16 };
constexpr std::pair<const char*, nn::CpuLevel> builds[] { { "SSE2", nn::CpuLevel::Sse2 },
                                                          { "AVX", nn::CpuLevel::Avx },
                                                          { "AVX2", nn::CpuLevel::Avx2 },
                                                          { "AVX-512", nn::CpuLevel::Avx512 } };

std::string benchmarkName (int hiddenSize, const std::string& build)
{
    return "network/" + std::to_string (hiddenSize) + "/" + build;
}

std::vector<float> makeWeights (int hiddenSize)
{
    std::vector<float> weights (nn::expectedWeightCount (1, hiddenSize, numLayers));

    // 37 and 101 share no factor, so the weights take 101 different values between -50/256 and
    // 50/256 before they repeat: i = 3 gives 111 % 101 = 10, hence -40/256.
    for (size_t i = 0; i < weights.size(); ++i)
        weights[i] = (static_cast<float> (37 * i % 101) - 50.0f) / 256.0f;

    return weights;
}

template <typename Process>
void timeBlocks (benchmark::State& state, Process&& process)
{
    std::vector<float> input (blockSize), output (blockSize);

    for (size_t i = 0; i < input.size(); ++i)
        input[i] = std::sin (2.0f * std::numbers::pi_v<float> * static_cast<float> (i) / 96.0f);

    for ([[maybe_unused]] auto _ : state)
    {
        process (input, output);
        benchmark::ClobberMemory();
    }
}

void timePlainLoop (benchmark::State& state, int hiddenSize)
{
    bench::PlainNetwork network (static_cast<size_t> (hiddenSize), numLayers, makeWeights (hiddenSize));
    timeBlocks (state, [&] (const auto& input, auto& output) { network.process (input, output); });
}

void timeBuild (benchmark::State& state, int hiddenSize, nn::CpuLevel level)
{
    auto model = nn::createLstmModel ({ 1, hiddenSize, numLayers }, makeWeights (hiddenSize), level).value();
    // The plain loop has no DC blocker, so leaving it on would charge this side for extra work.
    model.setDcBlockerEnabled (false);
    model.prepare (blockSize, 96000.0);
    timeBlocks (state,
                [&] (const auto& input, auto& output) { model.process (input.data(), output.data(), blockSize); });
}

const auto registered = []
{
    for (const auto hiddenSize : hiddenSizes)
    {
        benchmark::RegisterBenchmark (benchmarkName (hiddenSize, "plain").c_str(), timePlainLoop, hiddenSize);

        // The comparison relies on CpuLevel's values rising with what the processor can do. A
        // build above the current level is not registered and so gets no time.
        for (const auto& [build, level] : builds)
            if (level <= nn::cpuLevel())
                benchmark::RegisterBenchmark (benchmarkName (hiddenSize, build).c_str(), timeBuild, hiddenSize, level);
    }

    return true;
}();

bench::Table makeTable (const bench::BestTimes& times)
{
    // A time covers one whole block: 102.4 us over 1024 samples reads as 100 ns.
    const auto perSample = [] (double seconds) { return bench::formatNumber (seconds * 1.0e9 / blockSize, 0, " ns"); };

    bench::Table table { { "hidden", "plain loop" } };

    for (const auto& [build, level] : builds)
        table.front().push_back (build);

    for (const auto hiddenSize : hiddenSizes)
    {
        const auto plain = times.find (benchmarkName (hiddenSize, "plain"));

        if (plain == times.end())
            continue;

        auto& row = table.emplace_back (std::vector { std::to_string (hiddenSize), perSample (plain->second) });

        // A build without a time still adds a cell, because the printed table needs as many cells
        // in a row as there are headings. With 400 ns for the plain loop and 50 ns for a build,
        // the cell reads "8.0x, 50 ns".
        for (const auto& [build, level] : builds)
        {
            if (const auto time = times.find (benchmarkName (hiddenSize, build)); time != times.end())
                row.push_back (bench::formatNumber (plain->second / time->second, 1, "x, ") + perSample (time->second));
            else
                row.push_back ("skipped");
        }
    }

    return table;
}

const bench::Section section ("Networks: speed-up over a plain scalar loop, and time per sample", makeTable);
} // namespace

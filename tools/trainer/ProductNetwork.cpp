/*
 * Wraps a network from the library so that signals run through it from a known resting state and
 * silence comes out as zero. Loading builds the model and settles it once; the state and the
 * silent output found then serve all later resets and runs. Processing carries the state on from
 * call to call, so a caller that wants a fresh start has to reset first.
 */
#include "ProductNetwork.h"

#include "modelpacker/NetworkJson.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace trainer
{
namespace
{
constexpr double engineRate = 96000.0;
// Must not exceed blockSize, the length that prepare() is given, as the silence runs in a single
// call.
constexpr int silenceSamples = 64;
} // namespace

ProductNetwork ProductNetwork::load (const std::filesystem::path& path, nn::CpuLevel level)
{
    std::ifstream file (path);

    if (! file)
        throw std::runtime_error ("cannot read " + path.string());

    const auto data = tools::readNetworkJson (file);
    auto model = nn::createLstmModel (data.descriptor, data.weights, level);

    if (! model)
        throw std::runtime_error (path.string() + " is no network that the library can build");

    return ProductNetwork (std::move (*model));
}

ProductNetwork::ProductNetwork (nn::ModelHolder modelHolder) : holder (std::move (modelHolder))
{
    // As the engine primes a network: settled, then the output for silence measured and the settled state kept.
    holder.setDcBlockerEnabled (false);
    holder.prepare (blockSize, engineRate);
    holder.settle (0.0f);
    restingState = holder.getState();

    const std::vector<float> silence (silenceSamples);
    std::vector<float> output (silenceSamples);
    holder.process (silence.data(), output.data(), silenceSamples);
    silenceOutput = output.back();
    // Measuring the silence has advanced the state, so the settled one is put back.
    holder.setState (restingState);
}

void ProductNetwork::reset()
{
    holder.setState (restingState);
}

std::vector<float> ProductNetwork::process (std::span<const float> input)
{
    std::vector<float> output (input.size());

    // For example, 1200 samples run as blocks of 512, 512 and 176.
    for (size_t start = 0; start < input.size(); start += blockSize)
    {
        const auto count = std::min<size_t> (blockSize, input.size() - start);
        holder.process (input.data() + start, output.data() + start, static_cast<int> (count));
    }

    for (auto& sample : output)
        sample -= silenceOutput;

    return output;
}

void ProductNetwork::randomiseState (std::mt19937_64& random, float cellRange)
{
    // Starting from the present state gives h and c the sizes that this network needs.
    auto state = holder.getState();
    // An LSTM's hidden values are a tanh times a gate and cannot leave [-1, 1]; its cells have no
    // such bound, so the caller chooses their range.
    std::uniform_real_distribution<float> hidden (-1.0f, 1.0f), cell (-cellRange, cellRange);

    for (auto& value : state.h)
        value = hidden (random);

    for (auto& value : state.c)
        value = cell (random);

    holder.setState (state);
}

float ProductNetwork::largestStateValue() const
{
    const auto state = holder.getState();
    auto largest = 0.0f;

    for (const auto* values : { &state.h, &state.c })
        for (const auto value : *values)
            largest = std::max (largest, std::abs (value));

    return largest;
}

std::vector<nn::CpuLevel> buildsOfThisProcessor()
{
    std::vector<nn::CpuLevel> levels;

    // The comparison needs the enumerators of CpuLevel to rise with the instruction sets.
    for (const auto level : { nn::CpuLevel::Sse2, nn::CpuLevel::Avx, nn::CpuLevel::Avx2, nn::CpuLevel::Avx512 })
        if (level <= nn::cpuLevel())
            levels.push_back (level);

    return levels;
}
} // namespace trainer

#pragma once

#include "nn/model/ModelFactory.h"

#include <filesystem>
#include <random>
#include <span>
#include <vector>

namespace trainer
{
/** A network as the product's engine runs it: built by the network library for a chosen CPU build, its DC blocker
    off, settled on silence, and with its output for silence taken away. The measurements judge this, not the
    trainer's own copy of the network. One thread.
*/
class ProductNetwork
{
public:
    /** Reads a network file as the model packer does. Throws if it is no network that the library can build. */
    static ProductNetwork load (const std::filesystem::path&, nn::CpuLevel = nn::cpuLevel());

    /** Back to the settled state. */
    void reset();

    /** Runs a signal from the current state. */
    std::vector<float> process (std::span<const float> input);

    /** Puts every hidden value in [-1, 1] and every cell value in [-cellRange, cellRange]. */
    void randomiseState (std::mt19937_64&, float cellRange);

    /** The largest magnitude of any hidden or cell value. */
    float largestStateValue() const;

    float getSilenceOutput() const noexcept { return silenceOutput; }
    const nn::ModelSnapshot& getRestingState() const noexcept { return restingState; }

private:
    explicit ProductNetwork (nn::ModelHolder);

    static constexpr int blockSize = 512;

    nn::ModelHolder holder;
    nn::ModelSnapshot restingState;
    float silenceOutput = 0.0f;
};

/** Every build of the network library that this processor can run, the baseline first. */
std::vector<nn::CpuLevel> buildsOfThisProcessor();
} // namespace trainer

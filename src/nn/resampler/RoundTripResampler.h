#pragma once

#include "nn/resampler/PolyphaseStage.h"

#include <vector>

namespace nn
{
/** Carries host blocks to the model rate and back, with a fixed latency in host samples.

    For a host block of n samples (1 ... maxBlockSize) the owner calls, in this order:
    1. m = stage1.process (host channels, n, engineBuffers.data());
    2. runs the engine on engineBuffers, m samples per channel, in place;
    3. k = stage2.process (stage2Inputs.data(), m, stage2Buffers.data());
    4. writeFifo (k);
    5. readFifo (host channels, n), which replaces the host block.
    Over time stage 2 returns as many samples as the host gave, and the two samples that prepare() puts into the FIFO
    absorb the difference from block to block. When identity is true the owner calls none of these and runs the engine
    on the host buffers.

    prepare() runs on the thread that prepares the instance, never while the audio thread runs the same resampler; it
    is the only call that allocates. The rest is for the audio thread, and allocates nothing and takes no lock. After
    a failed prepare() the resampler is as constructed: it may be destroyed or prepared again, but must not be run.
*/
class RoundTripResampler
{
public:
    /** False when either stage refuses its rates, sizes or spec (see PolyphaseStage::prepare()). When both specs are
        linear phase, stage 2 is delayed by just enough for the round trip to take a whole number of host samples.
    */
    bool prepare (double hostRate,
                  double modelRate,
                  int maxBlockSize,
                  int numChannels,
                  const ResamplerSpec& upSpec,
                  const ResamplerSpec& downSpec);

    /** Back to the state right after prepare(), without allocating. */
    void reset() noexcept;

    /** Appends the first numSamples samples of every channel of stage 2's output; the FIFO must have room for them. */
    void writeFifo (int numSamples) noexcept;

    /** Takes numSamples samples of every channel from the FIFO. What it lacks comes first, as zeros. */
    void readFifo (float* const* outputs, int numSamples) noexcept;

    // The pointer tables below point into the buffers declared before them, and the members are declared in this
    // order so that nothing is left pointing into freed memory while the resampler is destroyed.

    PolyphaseStage stage1; ///< Host rate to model rate.
    PolyphaseStage stage2; ///< Model rate to host rate.

private:
    std::vector<std::vector<float>> stage1Output, stage2Output, fifo;

public:
    std::vector<float*> engineBuffers;      ///< Stage 1's output, which the engine processes in place.
    std::vector<const float*> stage2Inputs; ///< The same buffers, as stage 2 reads them.
    std::vector<float*> stage2Buffers;      ///< Stage 2's output.

private:
    int fifoCapacity = 0, fifoRead = 0, fifoWrite = 0, fifoFill = 0;

public:
    bool identity = false;  ///< The rates are the same to the Hz: nothing is resampled.
    int latencySamples = 0; ///< Of the whole round trip, in host samples; 0 for identity.
    int maxModelBlock = 0;  ///< The most samples that stage 1 gives for one host block.

private:
    int numChannels = 0;

    void primeFifo() noexcept;
};
} // namespace nn

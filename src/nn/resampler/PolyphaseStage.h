#pragma once

#include "nn/resampler/FilterDesign.h"

#include <cstdint>
#include <vector>

namespace nn
{
/** One direction of a resampler: a rational polyphase FIR that upsamples by L, low-pass filters and keeps every M-th
    sample, with the filter from designKaiserLowpass(). A ratio of 1:1 without extra delay bypasses it.

    prepare() designs and allocates, where the instance is prepared and never while another thread runs the stage.
    process() and reset() are for the audio thread; they allocate nothing and take no lock. A stage that is constructed,
   or whose last prepare() failed, writes nothing and must not be relied on.
*/
class PolyphaseStage
{
public:
    /** False, leaving the stage as constructed, for a rate that is not usable (see isUsableRate()), a block size or
        channel count below 1, an attenuation outside 20 ... 200 dB, a transition width outside (0, 99] percent, an up
        factor above maxUpFactor, or a filter or block too long to be counted in an int.
        @param maxBlockSize  the most input samples that one process() call will be given
        @param extraDelay    zero taps put ahead of the filter, in samples of the upsampled rate
        @param prototype     used in place of a new design when it has the shape that this stage needs
    */
    bool prepare (double inRate,
                  double outRate,
                  int maxBlockSize,
                  int numChannels,
                  const ResamplerSpec& spec,
                  int extraDelay,
                  const KaiserPrototype& prototype = {});

    /** Resamples numSamples (0 ... maxBlockSize) of every channel and returns how many samples it wrote to each
        output, at most getMaxOutputSamples (numSamples). A bypassed stage copies, and its outputs may be its inputs.
    */
    int process (const float* const* inputs, int numSamples, float* const* outputs) noexcept;

    /** Back to the state right after prepare(): silence before the next input, whose first sample gives the first
        output.
    */
    void reset() noexcept;

    /** The filter's delay in output samples; 0 when bypassed. */
    double getLatency() const noexcept;

    int getMaxOutputSamples (int numInput) const noexcept;

    const PolyphaseDesign& getDesign() const noexcept { return design; }
    bool isBypassed() const noexcept { return bypass; }

private:
    PolyphaseDesign design;
    bool bypass = false;

    /** Per channel, the newest T - 1 input samples of the blocks so far, oldest first. */
    std::vector<std::vector<float>> history;

    /** Per channel, room for the history followed by a block. */
    std::vector<std::vector<float>> work;

    /** Where the next output lies: phase in upsampled samples (0 <= phase < L), position the index, counted from the
        first sample of the next block, of the newest input sample that it uses.
    */
    std::int64_t phase = 0, position = 0;

    std::int32_t numChannels = 0, maxBlockSize = 0;
};
} // namespace nn

#include "nn/resampler/PolyphaseStage.h"

#include <algorithm>
#include <climits>

namespace nn
{
namespace
{
/** How many outputs are computed side by side. One output alone is one long chain of dependent additions that keeps
    the processor waiting; this many independent chains fill its adders, while their pointers still fit its registers.
*/
constexpr int outputsAtOnce = 4;

/** Where each output of a group reads its branch and its input. */
struct OutputGroup
{
    const float* branches[outputsAtOnce];
    const float* inputs[outputsAtOnce];
};

/** Every output is its own sum, from 0 in order of increasing k, in single precision: the same bits as one output at
    a time.
*/
[[gnu::always_inline]] inline void sumGroup (const OutputGroup& group, int numTaps, float* out) noexcept
{
    const auto* b0 = group.branches[0];
    const auto* b1 = group.branches[1];
    const auto* b2 = group.branches[2];
    const auto* b3 = group.branches[3];
    const auto* x0 = group.inputs[0];
    const auto* x1 = group.inputs[1];
    const auto* x2 = group.inputs[2];
    const auto* x3 = group.inputs[3];
    float s0 = 0.0f, s1 = 0.0f, s2 = 0.0f, s3 = 0.0f;

    for (int k = 0; k < numTaps; ++k)
    {
        s0 += b0[k] * x0[k];
        s1 += b1[k] * x1[k];
        s2 += b2[k] * x2[k];
        s3 += b3[k] * x3[k];
    }

    out[0] = s0;
    out[1] = s1;
    out[2] = s2;
    out[3] = s3;
}

float sumOne (const float* branch, const float* input, int numTaps) noexcept
{
    float sum = 0.0f;

    for (int k = 0; k < numTaps; ++k)
        sum += branch[k] * input[k];

    return sum;
}

/** Steps the output position by M upsampled samples, without dividing. */
struct Stepper
{
    std::int64_t upFactor, wholeInputs, remainder;

    void advance (std::int64_t& phase, std::int64_t& position) const noexcept
    {
        phase += remainder;
        position += wholeInputs;

        if (phase >= upFactor)
        {
            phase -= upFactor;
            ++position;
        }
    }
};

/** All outputs whose newest input lies in the block, input i being at work[numTaps - 1 + i]. Returns their count. */
int filterBlock (const PolyphaseDesign& design,
                 const Stepper& stepper,
                 const float* work,
                 std::int64_t numSamples,
                 std::int64_t& phase,
                 std::int64_t& position,
                 float* out) noexcept
{
    const auto numTaps = design.tapsPerPhase;
    const auto* taps = design.taps.data();
    int count = 0;

    while (position < numSamples)
    {
        OutputGroup group;
        int size = 0;

        for (; size < outputsAtOnce && position < numSamples; ++size)
        {
            group.branches[size] = taps + phase * numTaps;
            group.inputs[size] = work + position;
            stepper.advance (phase, position);
        }

        if (size == outputsAtOnce)
            sumGroup (group, numTaps, out + count);
        else
            for (int i = 0; i < size; ++i)
                out[count + i] = sumOne (group.branches[i], group.inputs[i], numTaps);

        count += size;
    }

    return count;
}
} // namespace

bool PolyphaseStage::prepare (double inRate,
                              double outRate,
                              int maxBlockSizeToUse,
                              int numChannelsToUse,
                              const ResamplerSpec& spec,
                              int extraDelay,
                              const KaiserPrototype& prototype)
{
    // A failure leaves nothing of an earlier preparation behind.
    *this = {};

    if (! isUsableRate (inRate) || ! isUsableRate (outRate) || maxBlockSizeToUse < 1 || numChannelsToUse < 1
        || ! isUsableSpec (spec) || extraDelay < 0)
        return false;

    if (reduceRateRatio (inRate, outRate) == std::pair<std::int64_t, std::int64_t> { 1, 1 } && extraDelay == 0)
    {
        bypass = true;
        numChannels = numChannelsToUse;
        maxBlockSize = maxBlockSizeToUse;
        return true;
    }

    auto newDesign = designKaiserLowpass (inRate, outRate, spec, extraDelay, prototype);
    const auto numTaps = static_cast<std::int64_t> (newDesign.tapsPerPhase);
    const auto maxOutput = (maxBlockSizeToUse * newDesign.upFactor - 1 + newDesign.downFactor) / newDesign.downFactor;

    if (newDesign.taps.empty() || maxOutput >= INT_MAX || maxBlockSizeToUse + numTaps - 1 > INT_MAX)
        return false;

    design = std::move (newDesign);
    numChannels = numChannelsToUse;
    maxBlockSize = maxBlockSizeToUse;
    history.assign (static_cast<size_t> (numChannels), std::vector<float> (static_cast<size_t> (numTaps - 1), 0.0f));
    work.assign (static_cast<size_t> (numChannels),
                 std::vector<float> (static_cast<size_t> (maxBlockSize + numTaps - 1), 0.0f));
    return true;
}

int PolyphaseStage::process (const float* const* inputs, int numSamples, float* const* outputs) noexcept
{
    if (bypass)
    {
        for (int channel = 0; channel < numChannels; ++channel)
            if (inputs[channel] != outputs[channel])
                std::copy_n (inputs[channel], numSamples, outputs[channel]);

        return numSamples;
    }

    const auto historyLength = static_cast<std::ptrdiff_t> (design.tapsPerPhase) - 1;
    const Stepper stepper { design.upFactor, design.downFactor / design.upFactor, design.downFactor % design.upFactor };
    auto endPhase = phase, endPosition = position;
    int count = 0;

    for (int channel = 0; channel < numChannels; ++channel)
    {
        auto& channelHistory = history[static_cast<size_t> (channel)];
        auto* channelWork = work[static_cast<size_t> (channel)].data();

        std::ranges::copy (channelHistory, channelWork);
        std::copy_n (inputs[channel], numSamples, channelWork + historyLength);

        // Every channel starts from the same place and so ends at the same place.
        endPhase = phase;
        endPosition = position;
        count = filterBlock (design, stepper, channelWork, numSamples, endPhase, endPosition, outputs[channel]);

        std::copy_n (channelWork + numSamples, historyLength, channelHistory.begin());
    }

    phase = endPhase;
    position = endPosition - (numChannels > 0 ? numSamples : 0);
    return count;
}

void PolyphaseStage::reset() noexcept
{
    for (auto& channelHistory : history)
        std::ranges::fill (channelHistory, 0.0f);

    phase = 0;
    position = 0;
}

double PolyphaseStage::getLatency() const noexcept
{
    return bypass ? 0.0 : design.delay / static_cast<double> (design.downFactor);
}

int PolyphaseStage::getMaxOutputSamples (int numInput) const noexcept
{
    if (bypass)
        return numInput;

    return static_cast<int> ((numInput * design.upFactor - 1 + design.downFactor) / design.downFactor + 1);
}
} // namespace nn

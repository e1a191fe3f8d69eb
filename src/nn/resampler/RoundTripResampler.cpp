#include "nn/resampler/RoundTripResampler.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace nn
{
namespace
{
/** Samples that the FIFO starts with, so that a block in which stage 2 gives one sample fewer than the host asked
    for still finds them.
*/
constexpr int primingSamples = 2;

/** Zero taps ahead of stage 2 that make both linear-phase delays together a whole number of host samples. Both
    stages run at the same upsampled rate, in which a host sample is L samples.
*/
int alignmentDelay (double hostRate, double modelRate, const ResamplerSpec& upSpec, const ResamplerSpec& downSpec)
{
    const auto upFactor = reduceRateRatio (hostRate, modelRate).first;
    const auto upDelay = static_cast<std::int64_t> ((kaiserLengthFor (hostRate, modelRate, upSpec) - 1) / 2);
    const auto downDelay = static_cast<std::int64_t> ((kaiserLengthFor (modelRate, hostRate, downSpec) - 1) / 2);
    return static_cast<int> ((upFactor - (upDelay + downDelay) % upFactor) % upFactor);
}
} // namespace

bool RoundTripResampler::prepare (double hostRate,
                                  double modelRate,
                                  int maxBlockSize,
                                  int numChannelsToUse,
                                  const ResamplerSpec& upSpec,
                                  const ResamplerSpec& downSpec)
{
    // Whatever happens below, nothing of an earlier preparation is left over.
    *this = {};

    // The rates and specs have to be checked before anything rounds or designs with them, and both up factors before
    // either stage spends time on a design that the other would refuse.
    if (! isUsableRate (hostRate) || ! isUsableRate (modelRate) || ! isUsableSpec (upSpec) || ! isUsableSpec (downSpec)
        || maxBlockSize < 1 || maxBlockSize > (INT_MAX - 16) / 2)
        return false;

    const auto [upFactor, downFactor] = reduceRateRatio (hostRate, modelRate);

    if (upFactor > maxUpFactor || downFactor > maxUpFactor)
        return false;

    identity = upFactor == 1 && downFactor == 1;

    const auto bothLinear = upSpec.minimumPhase == 0 && downSpec.minimumPhase == 0;
    const auto extraDelay = bothLinear ? alignmentDelay (hostRate, modelRate, upSpec, downSpec) : 0;

    // Between whole-Hz rates, with one spec for both directions, the stages share their prototype, which is most of
    // the time that a preparation takes.
    KaiserPrototype sharedPrototype;

    if (! identity
        && prototypeShapeFor (hostRate, modelRate, upSpec) == prototypeShapeFor (modelRate, hostRate, downSpec))
        sharedPrototype = designKaiserPrototype (prototypeShapeFor (hostRate, modelRate, upSpec));

    if (! stage1.prepare (hostRate, modelRate, maxBlockSize, numChannelsToUse, upSpec, 0, sharedPrototype))
    {
        *this = {};
        return false;
    }

    const auto modelBlock = stage1.getMaxOutputSamples (maxBlockSize);

    if (! stage2.prepare (modelRate, hostRate, modelBlock, numChannelsToUse, downSpec, extraDelay, sharedPrototype))
    {
        *this = {};
        return false;
    }

    numChannels = numChannelsToUse;
    maxModelBlock = modelBlock;

    const auto channels = static_cast<size_t> (numChannels);
    stage1Output.assign (channels, std::vector<float> (static_cast<size_t> (maxModelBlock), 0.0f));
    stage2Output.assign (channels,
                         std::vector<float> (static_cast<size_t> (stage2.getMaxOutputSamples (maxModelBlock)), 0.0f));

    for (size_t channel = 0; channel < channels; ++channel)
    {
        engineBuffers.push_back (stage1Output[channel].data());
        stage2Inputs.push_back (stage1Output[channel].data());
        stage2Buffers.push_back (stage2Output[channel].data());
    }

    fifoCapacity = 2 * maxBlockSize + 16;
    fifo.assign (channels, std::vector<float> (static_cast<size_t> (fifoCapacity), 0.0f));

    if (! identity)
    {
        latencySamples =
            static_cast<int> (std::lround (stage2.getLatency() + stage1.getLatency() * hostRate / modelRate))
            + primingSamples;
        primeFifo();
    }

    return true;
}

void RoundTripResampler::reset() noexcept
{
    stage1.reset();
    stage2.reset();
    fifoRead = 0;
    fifoWrite = 0;
    fifoFill = 0;

    for (auto& ring : fifo)
        std::ranges::fill (ring, 0.0f);

    for (auto& buffer : stage2Output)
        std::ranges::fill (buffer, 0.0f);

    if (! identity)
        primeFifo();
}

void RoundTripResampler::primeFifo() noexcept
{
    // stage2Output is still silent here, so this puts zeros in.
    writeFifo (primingSamples);
}

void RoundTripResampler::writeFifo (int numSamples) noexcept
{
    // At most the whole ring, so the copy wraps at most once.
    const auto first = std::min (numSamples, fifoCapacity - fifoWrite);

    for (int channel = 0; channel < numChannels; ++channel)
    {
        const auto* source = stage2Output[static_cast<size_t> (channel)].data();
        auto* ring = fifo[static_cast<size_t> (channel)].data();
        std::copy_n (source, first, ring + fifoWrite);
        std::copy_n (source + first, numSamples - first, ring);
    }

    fifoWrite += numSamples;

    if (fifoWrite >= fifoCapacity)
        fifoWrite -= fifoCapacity;

    fifoFill += numSamples;
}

void RoundTripResampler::readFifo (float* const* outputs, int numSamples) noexcept
{
    const auto available = std::min (fifoFill, numSamples);
    const auto shortfall = numSamples - available;
    const auto first = std::min (available, fifoCapacity - fifoRead);

    for (int channel = 0; channel < numChannels; ++channel)
    {
        const auto* ring = fifo[static_cast<size_t> (channel)].data();
        auto* output = outputs[channel];

        // Missing samples go first, so that the signal keeps running on without a gap inside the block.
        std::fill_n (output, shortfall, 0.0f);
        std::copy_n (ring + fifoRead, first, output + shortfall);
        std::copy_n (ring, available - first, output + shortfall + first);
    }

    fifoRead += available;

    if (fifoRead >= fifoCapacity)
        fifoRead -= fifoCapacity;

    fifoFill -= available;
}
} // namespace nn

/*
 * Interleaves the audio and conditioning signals into frames, runs the network on them and, in a
 * residual model, adds the audio back to the result. process() passes the caller's input straight
 * on when a frame is one sample and nothing is added back. Otherwise it fills inputBuffer, which
 * prepare() must have sized for the block. warmUp() and settle() build one constant frame and
 * leave the rest to the network.
 */
#include "nn/model/BasicLstmModel.h"

#include <algorithm>
#include <cassert>

namespace nn
{
namespace
{
constexpr int settleIterations = 12;
constexpr float settleTolerance = 1.0e-5f;

/** The caller's value or signal for a slot of the frame, or else zero or null. */
template <typename T>
T conditioningFor (size_t slot, const T* conditioning, int numConditioning) noexcept
{
    // Slot 0 is the audio, so slot 1 reads conditioning[0]. With numConditioning = 2, slot 3 fails
    // 3 <= 2 and gets the default, as every slot does for a negative count.
    return conditioning != nullptr && static_cast<int> (slot) <= numConditioning ? conditioning[slot - 1] : T {};
}
} // namespace

BasicLstmModel::BasicLstmModel (const NetworkKernels& kernels,
                                const ModelDescriptor& descriptor,
                                std::span<const float> weights)
    : network (kernels, descriptor, weights),
      residual (descriptor.residual)
{
}

BasicLstmModel::~BasicLstmModel() = default;

void BasicLstmModel::prepare (int maxBlockSize, double sampleRate)
{
    if (needsInputBuffer())
        inputBuffer.assign (network.numInputs() * static_cast<size_t> (std::max (maxBlockSize, 0)), 0.0f);

    network.prepare (maxBlockSize, sampleRate);
}

void BasicLstmModel::process (
    const float* input, const float* const* conditioning, int numConditioning, float* output, int numSamples) noexcept
{
    const std::span block (output, static_cast<size_t> (std::max (numSamples, 0)));
    const auto* frames = input;

    if (needsInputBuffer())
    {
        writeToFrames (0, input, block.size());

        for (size_t slot = 1; slot < network.numInputs(); ++slot)
            writeToFrames (slot, conditioningFor (slot, conditioning, numConditioning), block.size());

        frames = inputBuffer.data();
    }

    network.processBlock (frames, block);

    // Here frames is the copy, so the audio is intact even if output has overwritten input. It
    // sits in slot 0: with 3 inputs, sample 2 is at index 6.
    if (residual)
        for (size_t i = 0; i < block.size(); ++i)
            block[i] += frames[i * network.numInputs()];
}

void BasicLstmModel::warmUp (const float* conditioningValues, int numConditioning, int numSamples)
{
    network.warmUp (constantFrame (0.0f, conditioningValues, numConditioning), numSamples);
}

void BasicLstmModel::settle (const float* conditioningValues, int numConditioning, float input)
{
    network.settle (constantFrame (input, conditioningValues, numConditioning), settleIterations, settleTolerance);
}

void BasicLstmModel::writeToFrames (size_t slot, const float* signal, size_t numFrames) noexcept
{
    assert (numFrames * network.numInputs() <= inputBuffer.size());

    // A null signal still has to write its zeros, since the buffer holds the previous block.
    for (size_t i = 0; i < numFrames; ++i)
        inputBuffer[i * network.numInputs() + slot] = signal != nullptr ? signal[i] : 0.0f;
}

std::vector<float>
BasicLstmModel::constantFrame (float input, const float* conditioningValues, int numConditioning) const
{
    std::vector<float> frame { input };

    for (size_t slot = 1; slot < network.numInputs(); ++slot)
        frame.push_back (conditioningFor (slot, conditioningValues, numConditioning));

    return frame;
}
} // namespace nn

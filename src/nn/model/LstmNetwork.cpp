/*
 * Runs a stack of LSTM layers and a linear head over blocks of frames, with an optional DC blocker
 * on the result. The constructor reads the weights in a single pass: first layer, deeper layers,
 * head. prepare() supplies the block size and sample rate, and warmUp() and settle() do nothing
 * while the block size is below 1. warmUp() runs the network on a repeated frame, while settle()
 * solves for the resting state layer by layer and falls back on warmUp(). What carries over
 * between blocks is each layer's h and c and the blocker's two previous values.
 */
#include "nn/model/LstmNetwork.h"

#include "nn/solver/NewtonSolve.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace nn
{
namespace
{
constexpr double dcCutoffHz = 10.0;
constexpr double defaultWarmUpSeconds = 0.5;
constexpr int reducedIterationsPerFull = 4;
} // namespace

LstmNetwork::LstmNetwork (const NetworkKernels& kernelsToRun,
                          const ModelDescriptor& shape,
                          std::span<const float> weights)
    : kernels (kernelsToRun),
      firstLayer (static_cast<size_t> (shape.hidden), static_cast<size_t> (shape.inputs))
{
    assert (weights.size() == expectedWeightCount (shape.inputs, shape.hidden, shape.layers));

    const auto* source = unpackLayerWeights (firstLayer, weights.data());

    for (int i = 1; i < shape.layers; ++i)
        source = unpackLayerWeights (deeperLayers.emplace_back (hiddenSize(), hiddenSize()), source);

    // What is left is one weight per unit and then the bias, which headOutput() takes from
    // head.back().
    head.assign (source, source + hiddenSize() + 1);
}

void LstmNetwork::prepare (int newMaxBlockSize, double newSampleRate) noexcept
{
    maxBlockSize = newMaxBlockSize;
    sampleRate = newSampleRate;
    // At 48 kHz this is exp (-0.00131), or about 0.9987.
    dcCoefficient = static_cast<float> (std::exp (-2.0 * std::numbers::pi * dcCutoffHz / sampleRate));
    dcPrevInput = dcPrevOutput = 0.0f;
}

void LstmNetwork::processBlock (const float* frames, std::span<float> output) noexcept
{
    runLayers (frames, output);

    if (dcBlockerEnabled)
        blockDc (output);
}

// A step is one long chain of dependent instructions, which leaves most of the processor idle. So the layers and the
// head work as a pipeline, each stage one frame behind the one before it, and one layer's sums are issued while the
// activations of another are under way. The pipeline drains before the block ends: it adds no latency and changes no
// bit. All that the order must ensure is that a stage has read the h before it by the time that h is replaced.
void LstmNetwork::runLayers (const float* frames, std::span<float> output) noexcept
{
    const auto& step = steps();
    const auto headStage = numLayers();

    // On each tick, stage s works on frame tick - s. Three frames through two layers take 3 + 2 =
    // 5 ticks, and the head writes output[2] on the last, tick 4. For an empty block no stage ever
    // has a frame.
    for (size_t tick = 0; tick < output.size() + headStage; ++tick)
    {
        const auto hasFrame = [&] (size_t stage) { return tick >= stage && tick - stage < output.size(); };

        const auto run = [&] (LstmStep::Phase LstmStep::*phase, size_t stage)
        {
            if (hasFrame (stage))
                (step[stage].*phase) (layer (stage));
        };

        // This stage's h still belongs to its previous frame, tick - stage - 1, which is the very
        // frame that the next stage is due to take. It must therefore run before this stage's
        // updateHidden.
        const auto passOn = [&] (size_t stage)
        {
            if (const auto next = stage + 1; next == headStage && hasFrame (next))
                output[tick - next] = headOutput();
            else if (hasFrame (next))
                step.deeper.sumInputs (layer (next), layer (stage).h);
        };

        if (hasFrame (0))
            step.first.sumInputs (firstLayer.view, frames + tick * numInputs());

        for (size_t stage = 0; stage < headStage; ++stage)
        {
            run (&LstmStep::sumRecurrent, stage);
            passOn (stage);

            // By now the layer before has used its old h twice, in its own recurrent sums and in
            // passOn(), and has its new c.
            if (stage > 0)
                run (&LstmStep::updateHidden, stage - 1);

            run (&LstmStep::updateCell, stage);
        }

        run (&LstmStep::updateHidden, headStage - 1);
    }
}

float LstmNetwork::headOutput() const noexcept
{
    const auto* const h = layer (numLayers() - 1).h;
    auto sum = head.back();

    for (size_t unit = 0; unit < hiddenSize(); ++unit)
        sum += head[unit] * h[unit];

    return sum;
}

void LstmNetwork::blockDc (std::span<float> samples) noexcept
{
    for (auto& sample : samples)
    {
        // From a cleared state, a constant input of 1 gives 1, then the coefficient, then its
        // square, and so fades out.
        dcPrevOutput = (sample - dcPrevInput) + dcCoefficient * dcPrevOutput;
        dcPrevInput = sample;
        sample = dcPrevOutput;
    }
}

void LstmNetwork::resetState() noexcept
{
    for (size_t index = 0; index < numLayers(); ++index)
    {
        std::fill_n (layer (index).h, hiddenSize(), 0.0f);
        std::fill_n (layer (index).c, hiddenSize(), 0.0f);
    }

    dcPrevInput = dcPrevOutput = 0.0f;
}

void LstmNetwork::warmUp (std::span<const float> frame, int numSamples)
{
    if (maxBlockSize < 1)
        return;

    if (numSamples < 0)
        numSamples = static_cast<int> (sampleRate * defaultWarmUpSeconds);

    resetState();

    std::vector<float> discarded (static_cast<size_t> (maxBlockSize));
    std::vector<float> frames (discarded.size() * frame.size());

    for (size_t i = 0; i < frames.size(); ++i)
        frames[i] = frame[i % frame.size()];

    // The state carries over between the blocks: 1000 samples with a maximum of 512 run as 512 and
    // then 488.
    for (int remaining = numSamples; remaining > 0; remaining -= maxBlockSize)
        processBlock (frames.data(), { discarded.data(), static_cast<size_t> (std::min (remaining, maxBlockSize)) });
}

void LstmNetwork::settle (std::span<const float> frame, int maxIterations, float tolerance)
{
    if (maxBlockSize < 1)
        return;

    resetState();

    // The order matters: a deeper layer takes the resting h of the layer before it as its constant
    // input.
    for (size_t index = 0; index < numLayers(); ++index)
    {
        const StateMapContext context { layer (index), index == 0 ? frame.data() : layer (index - 1).h,
                                        steps()[index] };

        // The reduced solve runs only if the full one fails, and gets four times the iterations,
        // such as 48 for 12. If both fail, warmUp() clears the layers already solved as well and
        // runs them all for half a second.
        if (! newtonSolveFull (context, maxIterations, tolerance)
            && ! newtonSolveReduced (context, reducedIterationsPerFull * maxIterations, tolerance))
        {
            warmUp (frame, -1);
            return;
        }
    }

    // A DC blocker that has already seen the output at rest lets nothing of it through.
    dcPrevInput = headOutput();
}

ModelSnapshot LstmNetwork::getState() const
{
    ModelSnapshot state;
    state.hiddenSize = static_cast<std::uint32_t> (hiddenSize());
    state.numLayers = static_cast<std::uint32_t> (numLayers());
    state.dcPrevInput = dcPrevInput;
    state.dcPrevOutput = dcPrevOutput;
    state.dcCoefficient = dcCoefficient;

    for (size_t index = 0; index < numLayers(); ++index)
    {
        state.h.insert (state.h.end(), layer (index).h, layer (index).h + hiddenSize());
        state.c.insert (state.c.end(), layer (index).c, layer (index).c + hiddenSize());
    }

    return state;
}

bool LstmNetwork::setState (const ModelSnapshot& state) noexcept
{
    const auto numValues = hiddenSize() * numLayers();

    // The array sizes are checked besides the stated shape, because the copies below read
    // hiddenSize() values for each layer. All checks come before the first write, so a refusal
    // leaves the state as it was.
    if (state.hiddenSize != hiddenSize() || state.numLayers != numLayers() || state.h.size() != numValues
        || state.c.size() != numValues)
        return false;

    for (size_t index = 0; index < numLayers(); ++index)
    {
        std::copy_n (state.h.data() + index * hiddenSize(), hiddenSize(), layer (index).h);
        std::copy_n (state.c.data() + index * hiddenSize(), hiddenSize(), layer (index).c);
    }

    dcPrevInput = state.dcPrevInput;
    dcPrevOutput = state.dcPrevOutput;
    // This replaces the coefficient from prepare() until prepare() is called again.
    dcCoefficient = state.dcCoefficient;
    return true;
}
} // namespace nn

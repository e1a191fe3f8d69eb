#pragma once

#include "nn/kernels/LstmStep.h"
#include "nn/model/LstmLayer.h"
#include "nn/model/ModelDescriptor.h"
#include "nn/model/ModelSnapshot.h"

#include <span>

namespace nn
{
/** Stacked LSTM layers, a dense head and a DC blocker.

    One class serves every shape and every build: all that differs between them is the kernels it is given. LstmModel
    says what the operations promise and which threads may call them.
*/
class LstmNetwork
{
public:
    /** The kernels must suit the shape, and the weights must number expectedWeightCount(). */
    LstmNetwork (const NetworkKernels&, const ModelDescriptor&, std::span<const float> weights);

    size_t numInputs() const noexcept { return firstLayer.view.numInputs; }
    size_t hiddenSize() const noexcept { return firstLayer.view.hiddenSize; }
    size_t numLayers() const noexcept { return deeperLayers.size() + 1; }

    void prepare (int newMaxBlockSize, double newSampleRate) noexcept;

    /** Turns one frame into each output sample. With one input the two arrays may be the same. */
    void processBlock (const float* frames, std::span<float> output) noexcept;

    /** Runs on a constant frame from a cleared state; for half a second if numSamples is negative. */
    void warmUp (std::span<const float> frame, int numSamples);

    /** Solves one layer after the other for a constant frame. Where that fails, warms up instead. */
    void settle (std::span<const float> frame, int maxIterations, float tolerance);

    ModelSnapshot getState() const;
    bool setState (const ModelSnapshot&) noexcept;

    bool dcBlockerEnabled = true;
    bool preciseMath = false;

private:
    const NetworkSteps& steps() const noexcept { return preciseMath ? kernels.precise : kernels.fast; }
    const LayerView& layer (size_t index) const noexcept
    {
        return (index == 0 ? firstLayer : deeperLayers[index - 1]).view;
    }

    void resetState() noexcept;
    void runLayers (const float* frames, std::span<float> output) noexcept;
    float headOutput() const noexcept;
    void blockDc (std::span<float> samples) noexcept;

    NetworkKernels kernels;
    LstmLayer firstLayer;
    std::vector<LstmLayer> deeperLayers;
    std::vector<float> head; ///< A weight for each unit of the last layer, then the bias.

    int maxBlockSize = 0; ///< Below 1 until prepared, and until then warmUp() and settle() do nothing.
    double sampleRate = 48000.0;
    float dcPrevInput = 0.0f;
    float dcPrevOutput = 0.0f;
    float dcCoefficient = 0.0f;
};
} // namespace nn

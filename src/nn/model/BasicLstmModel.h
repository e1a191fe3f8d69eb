/*
 * Implements the part of the model interface that does not depend on the choice of kernels. A
 * derived class hands its kernels and shape to the protected constructor and answers only for its
 * CPU level and whether its size is fixed. Settings, snapshots and sizes go straight to the
 * network, while the processing calls first arrange their inputs as frames.
 */
#pragma once

#include "nn/model/LstmModel.h"
#include "nn/model/LstmNetwork.h"

namespace nn
{
/** What FixedLstmModel and DynamicLstmModel share: a network, with the framing of its inputs and the residual. */
class BasicLstmModel : public LstmModel
{
public:
    void prepare (int maxBlockSize, double sampleRate) override;
    void process (const float* input,
                  const float* const* conditioning,
                  int numConditioning,
                  float* output,
                  int numSamples) noexcept override;

    void warmUp (const float* conditioningValues, int numConditioning, int numSamples) override;
    void settle (const float* conditioningValues, int numConditioning, float input) override;

    // The filter's two previous values stand still while it is off, and it resumes from them.
    void setDcBlockerEnabled (bool enabled) noexcept override { network.dcBlockerEnabled = enabled; }
    // Both kinds of maths work on the same weights and state, so a switch keeps h and c.
    void setPreciseMath (bool precise) noexcept override { network.preciseMath = precise; }

    ModelSnapshot getState() const override { return network.getState(); }
    bool setState (const ModelSnapshot& state) noexcept override { return network.setState (state); }

    int getNumInputs() const noexcept override { return static_cast<int> (network.numInputs()); }
    int getHiddenSize() const noexcept override { return static_cast<int> (network.hiddenSize()); }
    int getNumLayers() const noexcept override { return static_cast<int> (network.numLayers()); }
    bool isResidual() const noexcept override { return residual; }

protected:
    BasicLstmModel (const NetworkKernels&, const ModelDescriptor&, std::span<const float> weights);
    ~BasicLstmModel() override;

private:
    /** The residual needs a copy too: the output may overwrite the input. */
    bool needsInputBuffer() const noexcept { return residual || network.numInputs() > 1; }

    void writeToFrames (size_t slot, const float* signal, size_t numFrames) noexcept;
    std::vector<float> constantFrame (float input, const float* conditioningValues, int numConditioning) const;

    LstmNetwork network;
    bool residual;
    // Filled only if needsInputBuffer(), and sized in prepare() so that process() need not
    // allocate.
    std::vector<float> inputBuffer; ///< The block's frames, one after the other.
};
} // namespace nn

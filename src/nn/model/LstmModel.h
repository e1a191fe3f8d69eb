#pragma once

#include "nn/model/CpuLevel.h"
#include "nn/model/ModelSnapshot.h"

namespace nn
{
/** One instance of a stacked LSTM with a dense output: one sample out for each frame in.

    A frame is the audio sample followed by getNumInputs() - 1 conditioning values. Those that the caller leaves out,
    by a null pointer or a short count, are 0.

    One thread at a time may use a model. The noexcept functions neither allocate nor lock, so they are the ones for
    the audio thread.
*/
class LstmModel
{
public:
    virtual ~LstmModel() = default;

    /** Comes before process(), warmUp() and settle(). Clears the DC blocker but keeps the recurrent state. */
    virtual void prepare (int maxBlockSize, double sampleRate) = 0;

    /** Takes up to maxBlockSize samples. output may be input. */
    virtual void process (const float* input,
                          const float* const* conditioning,
                          int numConditioning,
                          float* output,
                          int numSamples) noexcept = 0;

    /** Clears the state and runs on silence; for half a second if numSamples is negative. */
    virtual void warmUp (const float* conditioningValues, int numConditioning, int numSamples) = 0;

    /** Puts the network into the state in which it rests under a constant frame, so that it starts without a thump. */
    virtual void settle (const float* conditioningValues, int numConditioning, float input) = 0;

    /** A 10 Hz high-pass on the network's output, ahead of the residual. On by default. */
    virtual void setDcBlockerEnabled (bool enabled) noexcept = 0;

    /** The standard library's exp and tanh in place of the build's approximation. Off by default. */
    virtual void setPreciseMath (bool precise) noexcept = 0;

    virtual ModelSnapshot getState() const = 0;

    /** Returns false, and changes nothing, if the snapshot has another shape. */
    virtual bool setState (const ModelSnapshot&) noexcept = 0;

    virtual int getNumInputs() const noexcept = 0;
    virtual int getHiddenSize() const noexcept = 0;
    virtual int getNumLayers() const noexcept = 0;

    /** The build that this instance runs, which need not be the processor's level. */
    virtual CpuLevel getCpuLevel() const noexcept = 0;

    virtual bool isFixedSize() const noexcept = 0;
    virtual bool isResidual() const noexcept = 0;
};
} // namespace nn

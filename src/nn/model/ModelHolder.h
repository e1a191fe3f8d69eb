#pragma once

#include "nn/model/LstmModel.h"

#include <memory>

namespace nn
{
/** Owns the network of one audio channel, and offers what an engine without conditioning signals needs of it.
    LstmModel describes the operations and their threads. A holder that has been moved from can only be destroyed or
    assigned to.
*/
class ModelHolder
{
public:
    explicit ModelHolder (std::unique_ptr<LstmModel> modelToOwn) noexcept : model (std::move (modelToOwn)) {}

    void prepare (int maxBlockSize, double sampleRate) { model->prepare (maxBlockSize, sampleRate); }

    void process (const float* input, float* output, int numSamples) noexcept
    {
        model->process (input, nullptr, 0, output, numSamples);
    }

    /** Settles on silence, with every conditioning input at the given value. */
    void settle (float conditioningValue);

    ModelSnapshot getState() const { return model->getState(); }
    bool setState (const ModelSnapshot& state) noexcept { return model->setState (state); }
    void setDcBlockerEnabled (bool enabled) noexcept { model->setDcBlockerEnabled (enabled); }
    void setPreciseMath (bool precise) noexcept { model->setPreciseMath (precise); }

    LstmModel& getModel() noexcept { return *model; }

private:
    std::unique_ptr<LstmModel> model;
};
} // namespace nn

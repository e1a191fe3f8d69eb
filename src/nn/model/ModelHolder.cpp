#include "nn/model/ModelHolder.h"

namespace nn
{
void ModelHolder::settle (float conditioningValue)
{
    const auto numConditioning = model->getNumInputs() - 1;
    const std::vector<float> values (static_cast<std::size_t> (numConditioning), conditioningValue);
    model->settle (values.data(), numConditioning, 0.0f);
}
} // namespace nn

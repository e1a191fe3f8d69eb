#pragma once

#include "nn/kernels/LstmStep.h"

#include <span>

// A layer's time step as a function of its state. Both maps work in the layer's own h, c and gates, and leave them
// as the last step did.

namespace nn
{
/** A layer under a constant input, with the very step that processing will run on it. */
struct StateMapContext
{
    LayerView layer;
    const float* x;
    LstmStep step;

    std::span<float> h() const noexcept { return { layer.h, layer.hiddenSize }; }
    std::span<float> c() const noexcept { return { layer.c, layer.hiddenSize }; }
};

/** The state one step later. A state is all of h followed by all of c. */
void evalStepMap (const StateMapContext&, std::span<const float> state, std::span<float> next) noexcept;

/** Finds the cell state cStar that a step from h leaves unchanged, and the hidden state hNext that this step gives.
    Returns false when there is no such cell state, because some unit forgets nothing.
*/
[[nodiscard]] bool evalReducedMap (const StateMapContext&,
                                   std::span<const float> h,
                                   std::span<float> hNext,
                                   std::span<float> cStar) noexcept;
} // namespace nn

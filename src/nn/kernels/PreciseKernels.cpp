/*
 * Turns one layer's gate sums into its new c, and then c into h, one unit at a time, with the
 * layer's runtime hidden size.
 */
#include "nn/kernels/LstmStep.h"

#include <cmath>

namespace nn
{
namespace
{
float sigmoid (float x) noexcept
{
    return 1.0f / (std::exp (-x) + 1.0f);
}

float gate (const LayerView& layer, Gate which, size_t unit) noexcept
{
    // The gates lie one whole gate after another: with 8 units, unit 3 of gate 2 is at 2 * 8 + 3 =
    // 19.
    return layer.gates[which * layer.hiddenSize + unit];
}
} // namespace

void lstmCellUpdatePrecise (const LayerView& layer) noexcept
{
    for (size_t unit = 0; unit < layer.hiddenSize; ++unit)
    {
        const auto inflow = sigmoid (gate (layer, inputGate, unit)) * std::tanh (gate (layer, cellCandidate, unit));
        layer.c[unit] = inflow + sigmoid (gate (layer, forgetGate, unit)) * layer.c[unit];
    }
}

void lstmHiddenUpdatePrecise (const LayerView& layer) noexcept
{
    for (size_t unit = 0; unit < layer.hiddenSize; ++unit)
        layer.h[unit] = sigmoid (gate (layer, outputGate, unit)) * std::tanh (layer.c[unit]);
}
} // namespace nn

/*
 * Allocates a layer's arrays and fills them from a flat run of floats, turning the row-ordered
 * weights into the columns that the kernels add up.
 */
#include "nn/model/LstmLayer.h"

#include <algorithm>

namespace nn
{
// The view takes pointers into the other arrays, so it must stay the last member, initialised once
// they exist.
LstmLayer::LstmLayer (size_t hiddenSize, size_t numInputs)
    : weights (numGates * hiddenSize * (numInputs + hiddenSize)),
      bias (numGates * hiddenSize),
      h (hiddenSize),
      c (hiddenSize),
      gates (numGates * hiddenSize),
      view { .hiddenSize = hiddenSize,
             .numInputs = numInputs,
             .inputWeights = weights.data(),
             .recurrentWeights = weights.data() + numInputs * gates.size(),
             .bias = bias.data(),
             .h = h.data(),
             .c = c.data(),
             .gates = gates.data() }
{
}

const float* unpackLayerWeights (LstmLayer& layer, const float* source) noexcept
{
    const auto numRows = layer.gates.size();
    const auto numColumns = layer.weights.size() / numRows;

    // With 32 rows, the value for row 1, column 2 goes to 2 * 32 + 1 = 65.
    for (size_t row = 0; row < numRows; ++row)
        for (size_t column = 0; column < numColumns; ++column)
            layer.weights[column * numRows + row] = *source++;

    for (auto* const array : { &layer.bias, &layer.h, &layer.c })
    {
        std::copy_n (source, array->size(), array->begin());
        source += array->size();
    }

    return source;
}
} // namespace nn

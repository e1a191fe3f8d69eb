#pragma once

#include "nn/kernels/LayerView.h"
#include "nn/model/AlignedFloats.h"

namespace nn
{
/** The weights and the state of one layer, all zero at first. LayerView describes the arrays; none changes its size. */
struct LstmLayer
{
    LstmLayer (size_t hiddenSize, size_t numInputs);

    // A move keeps the arrays where they are. A copy would go on viewing the original's.
    LstmLayer (LstmLayer&&) noexcept = default;

    AlignedFloats weights; ///< The input columns, then the recurrent ones.
    AlignedFloats bias, h, c, gates;
    const LayerView view;
};

/** Reads a layer's weights and initial state in blob order, and returns where they end. */
const float* unpackLayerWeights (LstmLayer&, const float* source) noexcept;
} // namespace nn

#pragma once

#include <cstddef>

namespace nn
{
using std::size_t;

/** In place of a size in a template argument: the size is only known at run time. */
constexpr size_t runtimeSize = 0;

/** The gates of a unit, in the order in which their blocks of rows are stored. */
enum Gate : size_t
{
    inputGate,
    forgetGate,
    cellCandidate,
    outputGate,
    numGates
};

/** The arrays of one LSTM layer, as the kernels and the solver see them. None of them needs any alignment. */
struct LayerView
{
    size_t hiddenSize;             ///< H
    size_t numInputs;              ///< N
    const float* inputWeights;     ///< N columns of 4H rows, column after column.
    const float* recurrentWeights; ///< H columns likewise.
    const float* bias;             ///< 4H
    float* h;                      ///< H: the hidden state.
    float* c;                      ///< H: the cell state.
    float* gates;                  ///< 4H: the gates of the latest step, before their activations.
};
} // namespace nn

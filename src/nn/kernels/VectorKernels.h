#pragma once

#include "nn/kernels/FastMaths.h"
#include "nn/kernels/LstmStep.h"

// The layer step, written once over an instruction set. Only the files in builds/ include this.
//
// Three of them are compiled for instructions that the processor may lack. The linker keeps one copy of an inline
// function, and it may take theirs, so every function they use must be a template over a type that is theirs alone,
// and none may come from the standard library. They have no static initialisers either.

namespace nn
{
/** What a build is made of: Maths for the gate sums and for whole vectors of units, TailMaths for the other units. */
template <typename Isa>
struct Build;

/** As many running sums as fit into 16 registers beside their operands, while leaving no short last pass. */
consteval size_t sumsPerPass (size_t numVectors)
{
    size_t count = 12;

    while (numVectors % count != 0)
        --count;

    return count;
}

/** gates = start + columns * values, for NumSums vectors of rows. The sums stay in registers across all columns. */
template <typename Maths, size_t NumSums>
[[gnu::always_inline]] inline void addColumnsToRows (const float* start,
                                                     const float* columns,
                                                     size_t numRows,
                                                     const float* values,
                                                     size_t numColumns,
                                                     float* gates) noexcept
{
    using Vector = typename Maths::Vector;

    // Left to itself, GCC turns the first and last loop into copies through memory, which takes twice the time.
    Vector sums[NumSums];

#pragma GCC unroll 12
    for (size_t i = 0; i < NumSums; ++i)
        sums[i] = Vector::load (start + i * Vector::size);

#pragma GCC unroll 4
    for (size_t k = 0; k < numColumns; ++k)
    {
#pragma GCC unroll 12
        for (size_t i = 0; i < NumSums; ++i)
            sums[i] = Maths::mulAdd (Vector::load (columns + k * numRows + i * Vector::size), values[k], sums[i]);
    }

#pragma GCC unroll 12
    for (size_t i = 0; i < NumSums; ++i)
        sums[i].store (gates + i * Vector::size);
}

/** The layer's gates = start + columns * values. */
template <size_t H, typename Isa>
[[gnu::always_inline]] inline void addColumns (
    const LayerView& layer, const float* start, const float* columns, const float* values, size_t numColumns) noexcept
{
    using Maths = typename Build<Isa>::Maths;
    constexpr auto width = Maths::Vector::size;
    constexpr auto numSums = sumsPerPass (numGates * H / width);

    const auto numRows = numGates * (H != runtimeSize ? H : layer.hiddenSize);
    auto* const gates = layer.gates;
    const auto tailStart = numRows - numRows % (numSums * width);

    for (size_t row = 0; row < tailStart; row += numSums * width)
        addColumnsToRows<Maths, numSums> (start + row, columns + row, numRows, values, numColumns, gates + row);

    // Only a runtime size leaves rows over.
    for (size_t row = tailStart; row < numRows; row += width)
        addColumnsToRows<Maths, 1> (start + row, columns + row, numRows, values, numColumns, gates + row);
}

template <size_t H, size_t N, typename Isa>
void lstmSumInputs (const LayerView& layer, const float* x) noexcept
{
    addColumns<H, Isa> (layer, layer.bias, layer.inputWeights, x, N != runtimeSize ? N : layer.numInputs);
}

template <size_t H, typename Isa>
void lstmSumRecurrent (const LayerView& layer) noexcept
{
    addColumns<H, Isa> (layer, layer.gates, layer.recurrentWeights, layer.h, H != runtimeSize ? H : layer.hiddenSize);
}

/** One vector of a layer's units. */
template <typename Maths>
struct Units
{
    using Vector = typename Maths::Vector;

    Vector gate (Gate which) const noexcept { return Vector::load (gates + which * hiddenSize); }

    /** sigmoid (z), given tanh (z / 2). */
    static Vector toSigmoid (Vector tanhOfHalf) noexcept { return Maths::mulAdd (tanhOfHalf, 0.5f, 0.5f); }

    [[gnu::always_inline]] void updateCell() const noexcept
    {
        const auto [input, forget] = fastTanhOfBoth<Maths> (gate (inputGate) * 0.5f, gate (forgetGate) * 0.5f);
        const auto inflow = toSigmoid (input) * Maths::fastTanh (gate (cellCandidate));
        Maths::mulAdd (toSigmoid (forget), Vector::load (c), inflow).store (c);
    }

    [[gnu::always_inline]] void updateHidden() const noexcept
    {
        const auto [output, cell] = fastTanhOfBoth<Maths> (gate (outputGate) * 0.5f, Vector::load (c));
        (toSigmoid (output) * cell).store (h);
    }

    size_t hiddenSize;
    const float* gates;
    float* h;
    float* c;
};

template <size_t H, typename Isa, typename Function>
[[gnu::always_inline]] inline void forEachVectorOfUnits (const LayerView layer, Function&& function) noexcept
{
    using Maths = typename Build<Isa>::Maths;
    using TailMaths = typename Build<Isa>::TailMaths;

    const auto hiddenSize = H != runtimeSize ? H : layer.hiddenSize;
    const auto tailStart = hiddenSize - hiddenSize % Maths::Vector::size;

    for (size_t unit = 0; unit < tailStart; unit += Maths::Vector::size)
        function (Units<Maths> { hiddenSize, layer.gates + unit, layer.h + unit, layer.c + unit });

    for (size_t unit = tailStart; unit < hiddenSize; unit += TailMaths::Vector::size)
        function (Units<TailMaths> { hiddenSize, layer.gates + unit, layer.h + unit, layer.c + unit });
}

template <size_t H, typename Isa>
void lstmCellUpdateFast (const LayerView& layer) noexcept
{
    forEachVectorOfUnits<H, Isa> (layer, [] (const auto& units) { units.updateCell(); });
}

template <size_t H, typename Isa>
void lstmHiddenUpdateFast (const LayerView& layer) noexcept
{
    forEachVectorOfUnits<H, Isa> (layer, [] (const auto& units) { units.updateHidden(); });
}
} // namespace nn

/** Compiles the kernels of one hidden size: for a first layer with one or two inputs, and for a deeper layer. */
#define NN_COMPILE_KERNELS(H, Isa)                                                                                     \
    template void lstmSumInputs<H, 1, Isa> (const LayerView&, const float*) noexcept;                                  \
    template void lstmSumInputs<H, 2, Isa> (const LayerView&, const float*) noexcept;                                  \
    template void lstmSumInputs<H, H, Isa> (const LayerView&, const float*) noexcept;                                  \
    template void lstmSumRecurrent<H, Isa> (const LayerView&) noexcept;                                                \
    template void lstmCellUpdateFast<H, Isa> (const LayerView&) noexcept;                                              \
    template void lstmHiddenUpdateFast<H, Isa> (const LayerView&) noexcept

/** Compiles the kernels that every build has for itself. */
#define NN_COMPILE_KERNELS_FOR_MULTIPLES_OF_8(Isa)                                                                     \
    NN_COMPILE_KERNELS (8, Isa);                                                                                       \
    NN_COMPILE_KERNELS (16, Isa);                                                                                      \
    NN_COMPILE_KERNELS (24, Isa);                                                                                      \
    NN_COMPILE_KERNELS (32, Isa);                                                                                      \
    NN_COMPILE_KERNELS (40, Isa);                                                                                      \
    NN_COMPILE_KERNELS (48, Isa)

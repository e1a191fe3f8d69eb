/*
 * Runs a two-layer LSTM with a linear head over sixteen sequences at once and computes gradients
 * by backpropagation through time. forward() writes each step's layer inputs, activated gates and
 * cell values to the tapes; backward() reads them from the last step to the first, so it must
 * follow the forward() of the same chunk and get the same weights. It stores gate gradients per
 * step, which addWeightGradient() multiplies with the taped inputs afterwards. The buffers are
 * sized once, so a chunk must not exceed maxChunkLength steps.
 */
#include "LaneNetwork.h"

#include <algorithm>

namespace trainer
{
namespace
{
/** The weight gradient is a product of two long matrices; taken a few steps at a time, both stay in the cache. */
constexpr int stepsPerTile = 32;
// numGates is 4 * H, so blocks of four rows cover the gates exactly and need no loop for a
// remainder.
constexpr int rowsPerBlock = 4;
} // namespace

// cellTanh and previousCells take their size from cells. That works because members are
// initialised in the order of their declaration, where cells comes before both.
template <int H>
LaneNetwork<H>::Tape::Tape (int maxSteps, int length)
    : inputs (static_cast<size_t> (maxSteps * length)),
      gates (static_cast<size_t> (maxSteps * numGates)),
      cells (static_cast<size_t> (maxSteps * H)),
      cellTanh (cells.size()),
      previousCells (cells.size()),
      rowLength (length)
{
}

template <int H>
LaneNetwork<H>::LaneNetwork (int maxChunkLength)
    : tapes { Tape (maxChunkLength, Layout::rowLength[0]), Tape (maxChunkLength, Layout::rowLength[1]) },
      topHidden (static_cast<size_t> (maxChunkLength * H))
{
    for (int layer = 0; layer < 2; ++layer)
    {
        gateGradients[layer].resize (static_cast<size_t> (maxChunkLength * numGates));
        transposed[layer].resize (static_cast<size_t> (numGates * Layout::rowLength[layer]));
    }
}

// Advances one layer by one step. Each raw gate sum is a bias plus a weight row times z, which is
// x followed by the previous h. h and c are then updated in place, while the tape's slice for this
// step is filled.
template <int H>
void LaneNetwork<H>::forwardLayer (
    int layer, const float* weights, Tape& tape, int step, const Lanes* x, Lanes* h, Lanes* c) noexcept
{
    const auto numInputs = Layout::numInputs[layer];
    const auto length = Layout::rowLength[layer];
    auto* const z = tape.inputs.data() + step * length;
    auto* const a = tape.gates.data() + step * numGates;

    std::copy_n (x, numInputs, z);
    // h still holds the previous step's values here. It must be copied before the last loop
    // overwrites it, since backward() needs the input that the gates really saw.
    std::copy_n (h, H, z + numInputs);

    // With H = 16, layer 0 has 64 rows of 17 weights at 0 to 1087 and its biases at 1088 to 1151;
    // layer 1 starts at 1184, after 32 initial state values.
    const auto* const rows = weights + Layout::weights (layer);
    const auto* const bias = weights + Layout::biases (layer);

    for (int row = 0; row < numGates; row += rowsPerBlock)
    {
        Lanes sums[rowsPerBlock];

        for (int q = 0; q < rowsPerBlock; ++q)
            sums[q] = broadcast (bias[row + q]);

        for (int k = 0; k < length; ++k)
            for (int q = 0; q < rowsPerBlock; ++q)
                sums[q] += rows[(row + q) * length + k] * z[k];

        std::copy_n (sums, rowsPerBlock, a + row);
    }

    auto* const cells = tape.cells.data() + step * H;
    auto* const cellTanh = tape.cellTanh.data() + step * H;
    auto* const previousCells = tape.previousCells.data() + step * H;

    for (int unit = 0; unit < H; ++unit)
    {
        const auto inputGate = sigmoidOf (a[unit]);
        const auto forgetGate = sigmoidOf (a[H + unit]);
        const auto candidate = tanhOf (a[2 * H + unit]);
        const auto outputGate = sigmoidOf (a[3 * H + unit]);

        // The activated values replace the raw sums on the tape. backward() needs no more, as both
        // slopes follow from the result: g * (1 - g) for a sigmoid and 1 - g * g for tanh.
        a[unit] = inputGate;
        a[H + unit] = forgetGate;
        a[2 * H + unit] = candidate;
        a[3 * H + unit] = outputGate;

        // Saved before c is overwritten, because the gradient of the forget gate is proportional
        // to the old cell value.
        previousCells[unit] = c[unit];
        c[unit] = forgetGate * c[unit] + inputGate * candidate;
        cells[unit] = c[unit];
        cellTanh[unit] = tanhOf (c[unit]);
        h[unit] = outputGate * cellTanh[unit];
    }
}

template <int H>
void LaneNetwork<H>::forward (std::span<const float> weights,
                              LaneState<H>& state,
                              std::span<const Lanes> input,
                              std::span<Lanes> output,
                              float inputScale)
{
    // Kept for backward(), which walks exactly these steps even when the buffers have room for
    // more.
    numSteps = static_cast<int> (input.size());
    const auto* const head = weights.data() + Layout::headStart;

    for (int step = 0; step < numSteps; ++step)
    {
        const Lanes x = input[static_cast<size_t> (step)] * inputScale;
        // Layer 0 must run first: layer 1 takes as its input the h that layer 0 has just computed
        // for this same step.
        forwardLayer (0, weights.data(), tapes[0], step, &x, state.h[0].data(), state.c[0].data());
        forwardLayer (1, weights.data(), tapes[1], step, state.h[0].data(), state.h[1].data(), state.c[1].data());

        auto y = broadcast (head[H]);

        for (int unit = 0; unit < H; ++unit)
            y += head[unit] * state.h[1][unit];

        std::copy_n (state.h[1].data(), H, topHidden.data() + step * H);
        output[static_cast<size_t> (step)] = y;
    }
}

// Goes through layer 1 and then layer 0 at each step. The gradient at a layer's h is what arrives
// from above at this step plus what its use in the next step sends back, held in recurrentHidden;
// carriedCell does the same for c. Both start at zero, so nothing after the chunk has an
// influence.
template <int H>
void LaneNetwork<H>::backward (std::span<const float> weights,
                               std::span<const Lanes> outputGradient,
                               Lanes cellPenalty,
                               std::span<float> gradient)
{
    // Lays the weights of one input side by side, so that the sums over all gates below read
    // memory in order. With H = 16, those of input 1 lie at 64 to 127. It is redone on each call,
    // as the weights may have changed.
    for (int layer = 0; layer < 2; ++layer)
    {
        const auto length = Layout::rowLength[layer];
        const auto* const rows = weights.data() + Layout::weights (layer);

        for (int row = 0; row < numGates; ++row)
            for (int k = 0; k < length; ++k)
                transposed[layer][static_cast<size_t> (k * numGates + row)] = rows[row * length + k];
    }

    const auto* const head = weights.data() + Layout::headStart;
    std::array<std::array<Lanes, H>, 2> recurrentHidden {}, carriedCell {};
    std::array<Lanes, H> headSums {};
    Lanes inputsGradient[2 * H + 1];

    for (int step = numSteps - 1; step >= 0; --step)
    {
        const auto dy = outputGradient[static_cast<size_t> (step)];
        std::array<Lanes, H> hiddenGradient;

        for (int unit = 0; unit < H; ++unit)
        {
            // recurrentHidden[1] still belongs to the following step here; it is replaced once
            // layer 1 has been handled below.
            hiddenGradient[unit] = head[unit] * dy + recurrentHidden[1][unit];
            headSums[unit] += dy * topHidden[static_cast<size_t> (step * H + unit)];
        }

        for (int layer = 1; layer >= 0; --layer)
        {
            const auto& tape = tapes[layer];
            const auto* const a = tape.gates.data() + step * numGates;
            const auto* const cells = tape.cells.data() + step * H;
            const auto* const cellTanh = tape.cellTanh.data() + step * H;
            const auto* const previousCells = tape.previousCells.data() + step * H;
            auto* const d = gateGradients[layer].data() + step * numGates;

            for (int unit = 0; unit < H; ++unit)
            {
                const auto inputGate = a[unit], forgetGate = a[H + unit], candidate = a[2 * H + unit],
                           outputGate = a[3 * H + unit], tc = cellTanh[unit];
                const auto dh = hiddenGradient[unit];
                // Three paths meet in the cell value: the next step's cell, this step's h through
                // the tanh, and the derivative of cellPenalty * c².
                const auto dc =
                    carriedCell[layer][unit] + dh * outputGate * (1.0f - tc * tc) + 2.0f * cellPenalty * cells[unit];

                // d is the gradient at the raw sums, before activation. A gate at 0.5 passes a
                // factor of 0.25, one at 0.99 only 0.0099.
                d[unit] = dc * candidate * inputGate * (1.0f - inputGate);
                d[H + unit] = dc * previousCells[unit] * forgetGate * (1.0f - forgetGate);
                d[2 * H + unit] = dc * inputGate * (1.0f - candidate * candidate);
                d[3 * H + unit] = dh * tc * outputGate * (1.0f - outputGate);
                carriedCell[layer][unit] = dc * forgetGate;
            }

            const auto length = Layout::rowLength[layer];
            const auto* const columns = transposed[layer].data();

            // Four sums at a time, so that the additions of one need not wait for those of another.
            auto k = 0;

            for (; k + rowsPerBlock <= length; k += rowsPerBlock)
            {
                Lanes sums[rowsPerBlock] {};

                for (int row = 0; row < numGates; ++row)
                    for (int q = 0; q < rowsPerBlock; ++q)
                        sums[q] += columns[(k + q) * numGates + row] * d[row];

                std::copy_n (sums, rowsPerBlock, inputsGradient + k);
            }

            // Layer 0 has 1 + H columns, so one is left over: with H = 24, 25 columns make six
            // blocks of four and one more. The 2 * H columns of layer 1 leave none.
            for (; k < length; ++k)
            {
                Lanes sum {};

                for (int row = 0; row < numGates; ++row)
                    sum += columns[k * numGates + row] * d[row];

                inputsGradient[k] = sum;
            }

            // inputsGradient is laid out like z: first the part for x, then H values for the
            // previous h, which the step before this one picks up.
            const auto numInputs = Layout::numInputs[layer];
            std::copy_n (inputsGradient + numInputs, H, recurrentHidden[layer].data());

            // The x of layer 1 is the h of layer 0, so its gradient moves down within the step.
            // recurrentHidden[0] is still that of the following step.
            if (layer == 1)
                for (int unit = 0; unit < H; ++unit)
                    hiddenGradient[unit] = inputsGradient[unit] + recurrentHidden[0][unit];
        }
    }

    for (int unit = 0; unit < H; ++unit)
        gradient[static_cast<size_t> (Layout::headStart + unit)] += sumOf (headSums[unit]);

    for (int layer = 0; layer < 2; ++layer)
        addWeightGradient (layer, tapes[layer], gateGradients[layer], gradient.data());
}

// A weight's gradient is its gate's gradient times the taped input, summed over steps and lanes.
// Each tile adds its own share: 1000 steps make 31 tiles of 32 and a last one of 8.
template <int H>
void LaneNetwork<H>::addWeightGradient (int layer,
                                        const Tape& tape,
                                        const std::vector<Lanes>& gates,
                                        float* gradient) const
{
    const auto length = Layout::rowLength[layer];
    auto* const rows = gradient + Layout::weights (layer);
    auto* const bias = gradient + Layout::biases (layer);

    for (int first = 0; first < numSteps; first += stepsPerTile)
    {
        const auto last = std::min (first + stepsPerTile, numSteps);

        for (int row = 0; row < numGates; row += rowsPerBlock)
        {
            for (int k = 0; k < length; k += 2)
            {
                // Layer 0 has rows of odd length, 17 or 25, so its last column has no partner.
                // Without this test, z[1] would be read, and the second sum written, beyond the
                // row.
                const auto hasPair = k + 1 < length;
                Lanes sums[rowsPerBlock][2] {};

                for (int step = first; step < last; ++step)
                {
                    const auto* const d = gates.data() + step * numGates + row;
                    const auto* const z = tape.inputs.data() + step * length + k;
                    const auto z0 = z[0], z1 = hasPair ? z[1] : Lanes {};

                    for (int q = 0; q < rowsPerBlock; ++q)
                    {
                        sums[q][0] += d[q] * z0;
                        sums[q][1] += d[q] * z1;
                    }
                }

                for (int q = 0; q < rowsPerBlock; ++q)
                {
                    rows[(row + q) * length + k] += sumOf (sums[q][0]);

                    if (hasPair)
                        rows[(row + q) * length + k + 1] += sumOf (sums[q][1]);
                }
            }

            for (int q = 0; q < rowsPerBlock; ++q)
            {
                // A bias acts like a weight on an input of 1, so its gradient is the plain sum of
                // its gate's gradients.
                Lanes sum {};

                for (int step = first; step < last; ++step)
                    sum += gates[static_cast<size_t> (step * numGates + row + q)];

                bias[row + q] += sumOf (sum);
            }
        }
    }
}

// The member functions are defined in this file alone, so another H needs an instantiation here,
// besides its extern declaration in the header.
template class LaneNetwork<16>;
template class LaneNetwork<24>;
} // namespace trainer

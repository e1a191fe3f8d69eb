#pragma once

#include "Lanes.h"

#include <array>
#include <span>
#include <vector>

namespace trainer
{
/** Where each part of a network of one input, two layers and H units lies in its flat weights, which are in the order
    that the product reads them: per layer 4H rows of (inputs, then hidden values), 4H biases, H initial hidden and H
    initial cell values; then the head's H weights and its bias. The four blocks of H are input gate, forget gate,
    cell candidate and output gate. */
template <int H>
struct WeightLayout
{
    static constexpr int numGates = 4 * H;
    static constexpr std::array<int, 2> numInputs { 1, H };
    static constexpr std::array<int, 2> rowLength { 1 + H, 2 * H };
    static constexpr std::array<int, 2> layerStart { 0, H*(4 * (1 + H) + 6) };
    static constexpr int headStart = layerStart[1] + H * (4 * 2 * H + 6);
    static constexpr int size = headStart + H + 1;

    static constexpr int weights (int layer) { return layerStart[layer]; }
    static constexpr int biases (int layer) { return layerStart[layer] + numGates * rowLength[layer]; }
    static constexpr int candidateBiases (int layer) { return biases (layer) + 2 * H; }
    static constexpr int forgetBiases (int layer) { return biases (layer) + H; }
    static constexpr int initialState (int layer) { return biases (layer) + numGates; }
    static constexpr int headBias() { return headStart + H; }
};

/** The recurrent state of sixteen sequences. */
template <int H>
struct LaneState
{
    std::array<std::array<Lanes, H>, 2> h {}, c {};
};

/** The network of the product, run on sixteen sequences at once, with what it needs to learn: it keeps what a chunk
    computed, and backward() turns the gradient of the loss at the outputs into the gradient of every weight.

    The tanh is the product's own series, so what is learnt is what the product runs. The first layer sees the input
    times inputScale; the weights that are written out have that folded in. One thread per instance.
*/
template <int H>
class LaneNetwork
{
public:
    using Layout = WeightLayout<H>;

    explicit LaneNetwork (int maxChunkLength);

    /** Runs a chunk from the given state, which it leaves at the end of the chunk, and remembers what it needs. */
    void forward (std::span<const float> weights,
                  LaneState<H>& state,
                  std::span<const Lanes> input,
                  std::span<Lanes> output,
                  float inputScale);

    /** Adds to gradient the derivative of the loss whose derivative at the outputs of the last chunk is outputGradient.
        cellPenalty adds cellPenalty * c² per cell value and step to the loss, lane by lane. Nothing flows back into
        the state that the chunk started from. */
    void backward (std::span<const float> weights,
                   std::span<const Lanes> outputGradient,
                   Lanes cellPenalty,
                   std::span<float> gradient);

private:
    static constexpr int numGates = Layout::numGates;

    /** What a layer remembers of a step: its input (x, then the previous h), its activated gates, c and tanh (c). */
    struct Tape
    {
        std::vector<Lanes> inputs, gates, cells, cellTanh, previousCells;
        int rowLength = 0;

        Tape (int maxSteps, int length);
    };

    void forwardLayer (int layer, const float* weights, Tape&, int step, const Lanes* x, Lanes* h, Lanes* c) noexcept;
    void addWeightGradient (int layer, const Tape&, const std::vector<Lanes>& gateGradients, float* gradient) const;

    int numSteps = 0;
    std::array<Tape, 2> tapes;
    std::vector<Lanes> topHidden;
    std::array<std::vector<Lanes>, 2> gateGradients;
    std::array<std::vector<float>, 2> transposed;
};

extern template class LaneNetwork<16>;
extern template class LaneNetwork<24>;
} // namespace trainer

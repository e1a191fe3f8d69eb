#pragma once

#include <cstdint>

namespace nn
{
/** The shape of a network. */
struct ModelDescriptor
{
    static constexpr int maxInputs = 16;

    std::int32_t inputs = 0; ///< The audio sample and the conditioning values that follow it.
    std::int32_t hidden = 0; ///< Units in every layer.
    std::int32_t layers = 0;
    double sampleRate = 48000.0; ///< The rate that the network was trained at. It runs at the rate given to prepare().
    bool residual = false;       ///< Whether the audio input is added to the output.

    bool operator== (const ModelDescriptor&) const = default;
};

/** How many floats describe a network of this shape. In blob order they are, for each layer in turn:

    - 4H rows, each with the weights of the layer's inputs and then those of its H hidden values;
    - 4H biases;
    - H initial hidden values and H initial cell values;

    and at the end the head's H weights and its bias. Every run of 4H is four blocks of H: input gate, forget gate, cell
    candidate, output gate.
*/
constexpr std::uint64_t expectedWeightCount (int inputs, int hidden, int layers) noexcept
{
    const auto h = static_cast<std::uint64_t> (hidden);
    auto count = h + 1;

    for (int layer = 0; layer < layers; ++layer)
        count += h * (4 * ((layer == 0 ? static_cast<std::uint64_t> (inputs) : h) + h) + 6);

    return count;
}
} // namespace nn

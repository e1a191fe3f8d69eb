#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace bench
{
/** The yardstick: a one-input LSTM as anyone would first write it, with scalar loops, std::exp and std::tanh. */
class PlainNetwork
{
public:
    /** Takes the weights in blob order. */
    PlainNetwork (std::size_t hiddenSize, std::size_t numLayers, std::span<const float> weights);

    void process (std::span<const float> input, std::span<float> output);

private:
    struct Layer
    {
        void step (std::span<const float> x);

        std::vector<float> columns, bias, h, c, gates;
    };

    std::vector<Layer> layers;
    std::vector<float> head;
};
} // namespace bench

/*
 * Runs an LSTM one sample at a time through its layers and a linear output, with nothing but
 * scalar loops. The constructor cuts one flat run of weights into each layer's parts, and process
 * then feeds each layer's h to the next. The vectors h and c carry over from sample to sample and
 * from call to call.
 */
#include "PlainNetwork.h"

#include <cmath>

namespace bench
{
using std::size_t;

PlainNetwork::PlainNetwork (size_t hiddenSize, size_t numLayers, std::span<const float> weights)
{
    const auto take = [&weights] (size_t count)
    {
        const auto taken = weights.first (count);
        weights = weights.subspan (count);
        return std::vector (taken.begin(), taken.end());
    };

    for (size_t index = 0; index < numLayers; ++index)
    {
        const auto numRows = 4 * hiddenSize, numColumns = (index == 0 ? 1 : hiddenSize) + hiddenSize;
        const auto rows = take (numRows * numColumns);
        std::vector<float> columns (rows.size());

        // Turns rows into columns, so that step can walk memory in order: with 25 columns and 96
        // rows, value 26 is row 1, column 1, and moves to 97.
        for (size_t i = 0; i < rows.size(); ++i)
            columns[i % numColumns * numRows + i / numColumns] = rows[i];

        // The braces evaluate from left to right, which fixes the reading order: bias, then the
        // starting h, then the starting c.
        layers.push_back (
            { columns, take (numRows), take (hiddenSize), take (hiddenSize), std::vector<float> (numRows) });
    }

    head = take (hiddenSize + 1);
}

void PlainNetwork::Layer::step (std::span<const float> x)
{
    const auto sigmoid = [] (float z) { return 1.0f / (1.0f + std::exp (-z)); };
    const auto size = h.size();

    gates = bias;

    for (size_t column = 0; column < x.size() + size; ++column)
    {
        const auto value = column < x.size() ? x[column] : h[column - x.size()];

        for (size_t row = 0; row < 4 * size; ++row)
            gates[row] += columns[column * 4 * size + row] * value;
    }

    for (size_t unit = 0; unit < size; ++unit)
    {
        // The four quarters of gates are input gate, forget gate, candidate and output gate. The c
        // on the right is still the previous sample's.
        c[unit] = sigmoid (gates[unit]) * std::tanh (gates[2 * size + unit]) + sigmoid (gates[size + unit]) * c[unit];
        h[unit] = sigmoid (gates[3 * size + unit]) * std::tanh (c[unit]);
    }
}

void PlainNetwork::process (std::span<const float> input, std::span<float> output)
{
    for (size_t i = 0; i < input.size(); ++i)
    {
        auto x = input.subspan (i, 1);

        for (auto& layer : layers)
        {
            layer.step (x);
            x = layer.h;
        }

        auto sum = head.back();

        for (size_t unit = 0; unit < x.size(); ++unit)
            sum += head[unit] * x[unit];

        output[i] = sum;
    }
}
} // namespace bench

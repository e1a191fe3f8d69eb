/*
 * Computes an LSTM network one sample and one unit at a time, as the yardstick for the vectorised
 * kernels. The constructor finds where each layer starts in the flat weights and loads the initial
 * states; step() then sends a frame through the layers, each one's h being the next one's input,
 * and ends with the linear head. Results must match to the bit, so the order of additions and the
 * choice between fused and separate rounding matter as much as the formulas. The members h and c
 * change with each step, so frames must come in signal order.
 */
#include "ReferenceNetwork.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace test
{
namespace
{
using nn::CpuLevel;
using std::size_t;

float mulAdd (float a, float b, float c, bool fused)
{
    // std::fma rounds once, a * b + c twice, which can change the last bit. A compiler setting
    // that contracts the second form into a fused one would break the comparison.
    return fused ? std::fma (a, b, c) : a * b + c;
}

float seriesTanh (float x, bool fused)
{
    const auto t = std::clamp (x, -12.0f, 12.0f);
    auto p = std::bit_cast<float> (0x330f59e9);

    for (const auto bits : { 0x3630f0ad, 0x3950b1fe, 0x3c0883f1, 0x3e2aaacc, 0x3f800000 })
        p = mulAdd (p, t * t, std::bit_cast<float> (bits), fused);

    // s approximates sinh, and tanh x equals sinh x / sqrt (1 + sinh² x). The constants above are
    // bit patterns so that no decimal conversion can alter them.
    const auto s = p * t;
    return s / std::sqrt (mulAdd (s, s, 1.0f, fused));
}

float padeTanh (float x)
{
    // The numerator has the higher degree, so without the clamp the quotient would grow past 1 for
    // large arguments.
    const auto t = std::clamp (x, -4.97f, 4.97f), q = t * t;
    return (((q + 378) * q + 17325) * q + 135135) * t / (((28 * q + 3150) * q + 62370) * q + 135135);
}
} // namespace

// A hidden size that is no multiple of 8, such as 10 or 20, is rounded as under Sse2 at any level.
// The build is derived from hidden, so hidden has to stay declared before it.
ReferenceNetwork::ReferenceNetwork (const nn::ModelDescriptor& shape,
                                    std::vector<float> weightsInBlobOrder,
                                    CpuLevel level,
                                    bool isPrecise)
    : weights (std::move (weightsInBlobOrder)),
      hidden (static_cast<size_t> (shape.hidden)),
      build (hidden % 8 == 0 ? level : CpuLevel::Sse2),
      precise (isPrecise)
{
    size_t position = 0;

    for (int layer = 0; layer < shape.layers; ++layer)
    {
        layerStarts.push_back (position);
        // Skips the gate weights and biases; the layer's initial h and then its c follow. For (1,
        // 8, 1) these begin at 320 and 328, and the head at 336.
        position += 4 * hidden * ((layer == 0 ? static_cast<size_t> (shape.inputs) : hidden) + hidden + 1);

        for (auto* state : { &h, &c })
            for (size_t unit = 0; unit < hidden; ++unit)
                state->push_back (weights.at (position++));
    }
}

float ReferenceNetwork::step (std::vector<float> values)
{
    for (size_t layer = 0; layer < layerStarts.size(); ++layer)
    {
        stepLayer (layer, values);
        values.assign (&h[layer * hidden], &h[layer * hidden] + hidden);
    }

    const auto head = std::span (weights).last (hidden + 1);
    // The bias joins the first product, and the remaining products follow in unit order. Another
    // order could round differently.
    auto y = head[0] * values[0] + head[hidden];

    for (size_t unit = 1; unit < hidden; ++unit)
        y += head[unit] * values[unit];

    return y;
}

void ReferenceNetwork::stepLayer (size_t layer, std::vector<float> values)
{
    // Appending copies of the old h lets the loop below overwrite h unit by unit while later gates
    // still see the previous sample's values.
    for (size_t unit = 0; unit < hidden; ++unit)
        values.push_back (h[layer * hidden + unit]);

    const auto* const rows = &weights[layerStarts[layer]];

    const auto gate = [&] (size_t row)
    {
        // The biases follow the weight rows of all four gates, one for each row, and the sum
        // starts from them.
        auto sum = rows[4 * hidden * values.size() + row];

        for (size_t k = 0; k < values.size(); ++k)
            sum = mulAdd (rows[row * values.size() + k], values[k], sum, build >= CpuLevel::Avx2);

        return sum;
    };

    // The four groups of rows are input gate, forget gate, candidate and output gate, in that
    // order. The output uses the cell just updated.
    for (size_t unit = 0; unit < hidden; ++unit)
    {
        auto& cell = c[layer * hidden + unit];
        const auto inflow = sigmoidOf (gate (unit), unit) * tanhOf (gate (2 * hidden + unit), unit);
        cell = mulAdd (sigmoidOf (gate (hidden + unit), unit), cell, inflow, isFusedUnit (unit));
        h[layer * hidden + unit] = sigmoidOf (gate (3 * hidden + unit), unit) * tanhOf (cell, unit);
    }
}

bool ReferenceNetwork::isFusedUnit (size_t unit) const
{
    // AVX-512 fuses only in whole groups of 16: of 24 units the first 16 are fused and the last 8
    // are not.
    return ! precise && (build == CpuLevel::Avx2 || (build == CpuLevel::Avx512 && unit < hidden / 16 * 16));
}

float ReferenceNetwork::tanhOf (float x, size_t unit) const
{
    if (precise)
        return std::tanh (x);

    return build == CpuLevel::Avx ? padeTanh (x) : seriesTanh (x, isFusedUnit (unit));
}

float ReferenceNetwork::sigmoidOf (float x, size_t unit) const
{
    // Uses sigmoid (x) = (tanh (x / 2) + 1) / 2, so the fast sigmoid inherits the build's tanh and
    // its rounding.
    return precise ? 1.0f / (std::exp (-x) + 1.0f) : (tanhOf (0.5f * x, unit) + 1.0f) * 0.5f;
}
} // namespace test

#pragma once

#include <cstdint>
#include <vector>

namespace nn
{
/** All that a network remembers of the signal so far. Fits any network of the same hidden size and depth. */
struct ModelSnapshot
{
    std::vector<float> h; ///< The hidden states, first layer first.
    std::vector<float> c; ///< The cell states, likewise.
    std::uint32_t hiddenSize = 0;
    std::uint32_t numLayers = 0;
    float dcPrevInput = 0.0f;
    float dcPrevOutput = 0.0f;
    float dcCoefficient = 0.0f; ///< Belongs to the sample rate at which the snapshot was taken.

    bool operator== (const ModelSnapshot&) const = default;
};
} // namespace nn

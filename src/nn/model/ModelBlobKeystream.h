#pragma once

#include "nn/model/ModelBlobKey.h"

#include <span>

namespace nn
{
/** The stream that a model blob is enciphered with: xoshiro256**, seeded by SplitMix64 from the nonce and by the key.
 */
class ModelBlobKeystream
{
public:
    ModelBlobKeystream (const ModelBlobKey&, std::uint64_t nonce) noexcept;

    /** Enciphers or deciphers in place. A last chunk of fewer than 8 bytes uses up a whole output. */
    void applyTo (std::span<std::uint8_t> bytes) noexcept;

private:
    std::uint64_t next() noexcept;

    std::array<std::uint64_t, 4> state {};
};
} // namespace nn

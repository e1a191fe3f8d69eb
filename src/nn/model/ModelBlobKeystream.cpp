#include "nn/model/ModelBlobKeystream.h"

#include <bit>

namespace nn
{
namespace
{
// The first outputs depend on only some words of the key. Part of the format: changing it breaks every blob.
constexpr int discardedOutputs = 16;

std::uint64_t splitMix64 (std::uint64_t& state) noexcept
{
    auto z = state += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}
} // namespace

ModelBlobKeystream::ModelBlobKeystream (const ModelBlobKey& key, std::uint64_t nonce) noexcept
{
    for (auto& word : state)
        word = splitMix64 (nonce);

    for (std::size_t i = 0; i < key.size(); ++i)
        state[i / 8] ^= std::uint64_t { key[i] } << (8 * (i % 8));

    for (int i = 0; i < discardedOutputs; ++i)
        next();
}

void ModelBlobKeystream::applyTo (std::span<std::uint8_t> bytes) noexcept
{
    std::uint64_t output = 0;

    for (std::size_t i = 0; i < bytes.size(); ++i)
    {
        output = i % 8 == 0 ? next() : output >> 8;
        bytes[i] ^= static_cast<std::uint8_t> (output);
    }
}

std::uint64_t ModelBlobKeystream::next() noexcept
{
    auto& [s0, s1, s2, s3] = state;
    const auto output = std::rotl (s1 * 5, 7) * 9;
    const auto shifted = s1 << 17;

    s2 ^= s0;
    s3 ^= s1;
    s1 ^= s2;
    s0 ^= s3;
    s2 ^= shifted;
    s3 = std::rotl (s3, 45);
    return output;
}
} // namespace nn

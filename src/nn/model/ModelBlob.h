#pragma once

#include "nn/model/ModelBlobKey.h"
#include "nn/model/ModelDescriptor.h"

#include <optional>
#include <span>
#include <vector>

// The form in which a network is embedded. All of it is little-endian, and all but the nonce is enciphered.
//
//     u64 nonce
//     u32 magic     u8 version    u8 kind       u8 flags (bit 0: residual)    u8 reserved
//     u16 inputs    u16 hidden    u16 layers    u16 reserved
//     f64 sample rate
//     u32 count     f32 weights[count]
//     u32 FNV-1a of the plain bytes from the magic to the last weight

namespace nn
{
using ModelBlob = std::span<const std::uint8_t>;

struct ModelBlobData
{
    static constexpr std::uint8_t lstmKind = 1;
    static constexpr int maxHidden = 4096, maxLayers = 64;

    std::uint8_t kind = lstmKind;
    ModelDescriptor descriptor;
    std::vector<float> weights; ///< In blob order, which expectedWeightCount() describes.
};

/** Gives nothing for a blob that is damaged, of another version or kind, or made with another key.
    Any thread but the audio thread.
*/
std::optional<ModelBlobData> readModelBlob (ModelBlob, const ModelBlobKey&);

/** The FNV-1a hash that a blob ends with, of its plain bytes from the magic to the last weight. Any thread. */
std::uint32_t modelBlobChecksum (std::span<const std::uint8_t> plainBytes) noexcept;

/** Writes the data as it stands. It is for the caller to keep the shape within the limits and the weights to match. */
std::vector<std::uint8_t> writeModelBlob (const ModelBlobData&, const ModelBlobKey&, std::uint64_t nonce);
} // namespace nn

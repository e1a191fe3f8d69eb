#pragma once

#include "nn/model/ModelBlobKey.h"
#include "packedassets/PackedAssetSource.h"

#include <cstdint>
#include <span>
#include <vector>

// The two enciphered formats are fuzzed in plain form, since no mutation gets through a cipher and a checksum. The
// fuzzers turn their input into the real thing, and the seeds are real ones turned back. Any thread.

namespace fuzz
{
/** A model blob's nonce, then its plain bytes from the magic to the last weight: all but the checksum. */
std::vector<std::uint8_t> plainModelBlob (std::span<const std::uint8_t> blob, const nn::ModelBlobKey&);
std::vector<std::uint8_t> modelBlobFromPlain (std::span<const std::uint8_t> plain, const nn::ModelBlobKey&);

/** A container with all that follows its header deciphered as one run with the table's nonce, so the table is plain
    and the bodies keep their own cipher. The same call turns a plain one back.
*/
std::vector<std::uint8_t> plainContainer (std::span<const std::uint8_t> container,
                                          const tarvik::packedassets::ContainerKey&);

/** Any key will do, as long as the seeds and the fuzzers agree on it. */
tarvik::packedassets::ContainerKey containerKey();

/** A picture of 2 by 2 pixels, as PNG. */
std::vector<std::uint8_t> tinyPng();
} // namespace fuzz

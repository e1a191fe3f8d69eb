#pragma once

#include "packedassets/PackedAssetSource.h"

#include <span>
#include <vector>

namespace tarvik::packedassets
{
/** Enciphers or deciphers bytes in place with AES-256 in counter mode; the same call does both.

    The counter block starts as the nonce in bytes 0 to 7, least significant first, and zeros, and goes up by one per
    16 bytes as a 128-bit big-endian number. Keeps no state: any thread.
*/
void aesCtrCrypt (const ContainerKey& key, std::uint64_t nonce, std::span<std::uint8_t> bytes) noexcept;
void aesCtrCrypt (const ContainerKey& key, std::uint64_t nonce, std::vector<std::uint8_t>& bytes) noexcept;
} // namespace tarvik::packedassets

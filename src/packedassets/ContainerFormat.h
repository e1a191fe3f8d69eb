#pragma once

#include <cstddef>
#include <cstdint>

namespace tarvik::packedassets
{
/** The fixed parts of a container, which the reader and the writer must agree on.

    A container is a 20-byte header (magic, version, a reserved word, entry count, table size, all 32-bit little
    endian), then the entry table enciphered as one run with tableNonce, then the bodies, each enciphered by itself
    with its record's index as nonce.
*/
namespace format
{
constexpr std::uint8_t magic[] { 'T', 'D', 'P', 'K' };
constexpr std::uint32_t version = 1;
constexpr std::size_t headerSize = 20;

/** A record is the 16-bit name length, the name, then offset, size and source size (64-bit) and the CRC (32-bit). */
constexpr std::size_t recordSizeWithoutName = 2 + 8 + 8 + 8 + 4;
constexpr std::size_t maxNameLength = 0xffff;

/** Record indices are below 2^32, so no body can share the table's keystream. */
constexpr std::uint64_t tableNonce = 0x5441'424c'455f'4e4f;
} // namespace format
} // namespace tarvik::packedassets

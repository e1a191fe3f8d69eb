#pragma once

#include <cstddef>
#include <cstdint>

namespace tarvik::packedassets
{
/** The common CRC-32 (reflected polynomial 0xEDB88320, as in zip and PNG); 0 for no bytes. Any thread. */
std::uint32_t crc32 (const std::uint8_t* bytes, std::size_t length) noexcept;
} // namespace tarvik::packedassets

#include "packedassets/Crc32.h"

#include <array>

namespace tarvik::packedassets
{
namespace
{
constexpr std::uint32_t polynomial = 0xedb88320;

/** The remainder of each byte value, so the loop below takes a byte per step rather than a bit. */
constexpr std::array<std::uint32_t, 256> makeTable() noexcept
{
    std::array<std::uint32_t, 256> table {};

    for (std::uint32_t i = 0; i < table.size(); ++i)
    {
        auto remainder = i;

        for (int bit = 0; bit < 8; ++bit)
            remainder = (remainder >> 1) ^ ((remainder & 1) != 0 ? polynomial : 0);

        table[i] = remainder;
    }

    return table;
}

constexpr auto table = makeTable();
} // namespace

std::uint32_t crc32 (const std::uint8_t* bytes, std::size_t length) noexcept
{
    std::uint32_t crc = 0xffffffff;

    for (std::size_t i = 0; i < length; ++i)
        crc = (crc >> 8) ^ table[(crc ^ bytes[i]) & 0xff];

    return crc ^ 0xffffffff;
}
} // namespace tarvik::packedassets

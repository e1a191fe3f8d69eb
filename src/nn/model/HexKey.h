#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace nn
{
/** The 32 bytes of a cipher key. */
using KeyBytes = std::array<std::uint8_t, 32>;

/** A key written as 64 hexadecimal digits, in either case; nothing when it is anything else. Works at compile time
    too. Any thread.
*/
constexpr std::optional<KeyBytes> parseHexKey (std::string_view hex) noexcept
{
    constexpr auto digitValue = [] (char digit) -> int
    {
        if (digit >= '0' && digit <= '9')
            return digit - '0';

        if (const auto lower = static_cast<char> (digit | 0x20); lower >= 'a' && lower <= 'f')
            return lower - 'a' + 10;

        return -1;
    };

    KeyBytes key {};

    if (hex.size() != 2 * key.size())
        return std::nullopt;

    for (std::size_t i = 0; i < key.size(); ++i)
    {
        const auto high = digitValue (hex[2 * i]), low = digitValue (hex[2 * i + 1]);

        if (high < 0 || low < 0)
            return std::nullopt;

        key[i] = static_cast<std::uint8_t> (high * 16 + low);
    }

    return key;
}
} // namespace nn

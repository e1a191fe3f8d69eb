#pragma once

#include "nn/model/HexKey.h"

namespace nn
{
/** A key that the build hands in as 64 hexadecimal digits, kept in the binary only under a mask.

    unmask() puts it together on each call, so that it stands nowhere in the binary as a whole. That keeps it from a
    casual look, no more: whoever has the binary has the key. Each key has a mask of its own, so that two keys of one
    build are not masked alike. Digits that are not a key stop the compilation. Any thread.
*/
template <std::uint8_t maskStart, std::uint8_t maskStep>
class MaskedKey
{
public:
    consteval explicit MaskedKey (std::string_view hex)
    {
        const auto key = parseHexKey (hex).value();

        for (std::size_t i = 0; i < masked.size(); ++i)
            masked[i] = key[i] ^ maskAt (i);
    }

    KeyBytes unmask() const noexcept
    {
        // Without volatile the compiler would work out the key and store that.
        const volatile std::uint8_t* const bytes = masked.data();
        KeyBytes key {};

        for (std::size_t i = 0; i < key.size(); ++i)
            key[i] = bytes[i] ^ maskAt (i);

        return key;
    }

private:
    static constexpr std::uint8_t maskAt (std::size_t index) noexcept
    {
        return static_cast<std::uint8_t> (maskStart + maskStep * index);
    }

    KeyBytes masked {};
};
} // namespace nn

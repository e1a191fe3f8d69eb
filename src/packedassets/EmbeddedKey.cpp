#include "packedassets/EmbeddedKey.h"

#include <string_view>

namespace tarvik::packedassets
{
namespace
{
constexpr std::uint8_t maskAt (std::size_t index) noexcept
{
    return static_cast<std::uint8_t> (0x5b + 0x95 * index);
}

consteval int hexDigitValue (char digit)
{
    return digit <= '9' ? digit - '0' : (digit | 0x20) - 'a' + 10;
}

consteval ContainerKey parseAndMask (std::string_view hex)
{
    ContainerKey masked {};

    for (std::size_t i = 0; i < masked.size(); ++i)
        masked[i] =
            static_cast<std::uint8_t> ((hexDigitValue (hex[2 * i]) * 16 + hexDigitValue (hex[2 * i + 1])) ^ maskAt (i));

    return masked;
}

constexpr auto maskedKey = parseAndMask (ORV_ASSET_CONTAINER_KEY);
} // namespace

ContainerKey makeEmbeddedContainerKey() noexcept
{
    // Without volatile the compiler would work out the key and store that.
    const volatile std::uint8_t* const masked = maskedKey.data();
    ContainerKey key {};

    for (std::size_t i = 0; i < key.size(); ++i)
        key[i] = masked[i] ^ maskAt (i);

    return key;
}
} // namespace tarvik::packedassets

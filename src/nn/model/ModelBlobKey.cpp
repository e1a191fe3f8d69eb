#include "nn/model/ModelBlobKey.h"

#include <string_view>

namespace nn
{
namespace
{
constexpr std::uint8_t maskAt (std::size_t index) noexcept
{
    return static_cast<std::uint8_t> (0xa7 + 0x3d * index);
}

consteval int hexDigitValue (char digit)
{
    return digit <= '9' ? digit - '0' : (digit | 0x20) - 'a' + 10;
}

consteval ModelBlobKey parseAndMask (std::string_view hex)
{
    ModelBlobKey masked {};

    for (std::size_t i = 0; i < masked.size(); ++i)
        masked[i] =
            static_cast<std::uint8_t> ((hexDigitValue (hex[2 * i]) * 16 + hexDigitValue (hex[2 * i + 1])) ^ maskAt (i));

    return masked;
}

constexpr auto maskedKey = parseAndMask (ORV_MODEL_BLOB_KEY);
} // namespace

ModelBlobKey makeModelBlobKey() noexcept
{
    // Without volatile the compiler would work out the key and store that.
    const volatile std::uint8_t* const masked = maskedKey.data();
    ModelBlobKey key {};

    for (std::size_t i = 0; i < key.size(); ++i)
        key[i] = masked[i] ^ maskAt (i);

    return key;
}
} // namespace nn

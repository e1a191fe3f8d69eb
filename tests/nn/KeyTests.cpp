/*
 * Checks how a key is read from hexadecimal text and how MaskedKey stores it. Two keys, one
 * written in lower case and one in upper case, exist both as text and as bytes. The parser must
 * turn the text into those bytes, and a MaskedKey built from the same text must return them from
 * unmask(). The last test looks at the raw storage of such an object.
 */
#include "nn/model/MaskedKey.h"

#include <gtest/gtest.h>

namespace
{
constexpr auto countingHex = "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f";
constexpr auto fallingHex = "FFEEDDCCBBAA99887766554433221100F0E1D2C3B4A5968778695A4B3C2D1E0F";

const nn::KeyBytes counting { 0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0a,
                              0x0b, 0x0c, 0x0d, 0x0e, 0x0f, 0x10, 0x11, 0x12, 0x13, 0x14, 0x15,
                              0x16, 0x17, 0x18, 0x19, 0x1a, 0x1b, 0x1c, 0x1d, 0x1e, 0x1f };
const nn::KeyBytes falling { 0xff, 0xee, 0xdd, 0xcc, 0xbb, 0xaa, 0x99, 0x88, 0x77, 0x66, 0x55,
                             0x44, 0x33, 0x22, 0x11, 0x00, 0xf0, 0xe1, 0xd2, 0xc3, 0xb4, 0xa5,
                             0x96, 0x87, 0x78, 0x69, 0x5a, 0x4b, 0x3c, 0x2d, 0x1e, 0x0f };

// Being constexpr, both are built from the text during compilation. They differ in template
// arguments as well as in key, so the round trip is checked for two maskings.
constexpr nn::MaskedKey<0x5b, 0x95> maskedCounting { countingHex };
constexpr nn::MaskedKey<0xa7, 0x3d> maskedFalling { fallingHex };
} // namespace

TEST (HexKey, ReadsDigitsOfEitherCase)
{
    EXPECT_EQ (nn::parseHexKey (countingHex), counting);
    EXPECT_EQ (nn::parseHexKey (fallingHex), falling);
}

TEST (HexKey, RefusesAnythingButSixtyFourDigits)
{
    // In turn: no text, 63 digits, 65 digits, then 64 characters with one that is no digit. The
    // 'g' and the ':' directly follow 'f' and '9' in ASCII, so they catch a range check that
    // reaches one too far.
    for (const std::string_view hex : { "", "00102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f",
                                        "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f0",
                                        "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1g",
                                        "x00102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f",
                                        "0001020304 5060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f",
                                        "000102030405060708090a0b0c0d0e0f10111213:415161718191a1b1c1d1e1f" })
        EXPECT_FALSE (nn::parseHexKey (hex)) << '"' << hex << '"';
}

TEST (MaskedKey, GivesBackTheKeyItWasMadeOf)
{
    EXPECT_EQ (maskedCounting.unmask(), counting);
    EXPECT_EQ (maskedFalling.unmask(), falling);
}

TEST (MaskedKey, KeepsNoTwoNeighbouringBytesOfTheKeyInItsStorage)
{
    const auto* const stored = reinterpret_cast<const std::uint8_t*> (&maskedFalling);

    // One stored byte may equal the key's byte by coincidence, so only two adjacent matches at the
    // same offsets count as a failure.
    for (std::size_t i = 0; i + 1 < falling.size(); ++i)
        EXPECT_FALSE (stored[i] == falling[i] && stored[i + 1] == falling[i + 1]) << "bytes " << i << " and " << i + 1;
}

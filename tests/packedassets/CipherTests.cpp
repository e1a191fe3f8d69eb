/*
 * Checks the AES-256 block cipher, the counter mode built on it and the CRC-32 against known
 * values. Inputs too long for a table of expected bytes are compared with a slow counter mode
 * written out here, which shares only the block cipher with the code under test. Enciphering twice
 * must also give the input back, since counter mode merely XORs a keystream onto the bytes.
 */
#include "packedassets/Aes256.h"
#include "packedassets/AesCtr.h"
#include "packedassets/Crc32.h"

#include <gmock/gmock.h>

#include <numeric>
#include <string_view>

namespace
{
using namespace tarvik::packedassets;

std::vector<std::uint8_t> fromHex (std::string_view hex)
{
    std::vector<std::uint8_t> bytes;

    // Two digits make one byte; a single digit left over at the end is ignored.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back (static_cast<std::uint8_t> (std::stoi (std::string (hex.substr (i, 2)), nullptr, 16)));

    return bytes;
}

std::vector<std::uint8_t> keystream (const ContainerKey& key, std::uint64_t nonce, std::size_t length)
{
    // XOR with zero changes nothing, so enciphering zeros yields the bare keystream.
    std::vector<std::uint8_t> zeros (length);
    aesCtrCrypt (key, nonce, zeros);
    return zeros;
}

/** Counter mode as it reads on paper: one block at a time, the counter carried byte by byte from byte 15. */
std::vector<std::uint8_t>
plainCounterMode (const ContainerKey& key, std::uint64_t nonce, std::vector<std::uint8_t> bytes)
{
    const Aes256 cipher (key);
    Aes256::Block counter {};

    // The nonce fills bytes 0 to 7, least significant byte first, while the block count runs the
    // other way, from byte 15 upwards.
    for (std::size_t i = 0; i < 8; ++i)
        counter[i] = static_cast<std::uint8_t> (nonce >> (8 * i));

    for (std::size_t start = 0; start < bytes.size(); start += 16)
    {
        const auto stream = cipher.encryptBlock (counter);

        for (std::size_t i = start; i < std::min (start + 16, bytes.size()); ++i)
            bytes[i] ^= stream[i - start];

        // Moves on to the next byte to the left only when the current one wraps to zero. After
        // block 255, byte 15 goes from 0xff to 0 and byte 14 from 0 to 1, where the loop stops.
        for (auto i = counter.size(); i-- > 0 && ++counter[i] == 0;)
            ;
    }

    return bytes;
}

std::uint32_t crcOf (std::string_view text)
{
    return crc32 (reinterpret_cast<const std::uint8_t*> (text.data()), text.size());
}
} // namespace

TEST (Aes256, EncryptsThePublishedExampleBlock)
{
    ContainerKey key;
    std::iota (key.begin(), key.end(), std::uint8_t { 0 });
    Aes256::Block plain;
    std::ranges::copy (fromHex ("00112233445566778899aabbccddeeff"), plain.begin());

    EXPECT_THAT (Aes256 (key).encryptBlock (plain),
                 testing::ElementsAreArray (fromHex ("8ea2b7ca516745bfeafc49904b496089")));
}

TEST (AesCtr, KeystreamMatchesTheReferenceValues)
{
    const ContainerKey zeroKey {};
    const auto nonceZero = fromHex ("dc95c078a2408989ad48a21492842087530f8afbc74536b9a963b4f1c4cb738b");

    EXPECT_EQ (keystream (zeroKey, 0, 32), nonceZero);
    EXPECT_EQ (keystream (zeroKey, 1, 8), fromHex ("5275f3d86b4fb868"));

    // Seventeen bytes reach one byte into the second keystream block.
    EXPECT_EQ (keystream (zeroKey, 0, 17), std::vector (nonceZero.begin(), nonceZero.begin() + 17));
}

TEST (AesCtr, LongInputsMatchOneBlockAtATimeAndComeBackWhenEncipheredTwice)
{
    ContainerKey key;
    std::iota (key.begin(), key.end(), std::uint8_t { 0x40 });

    // Long enough to carry the counter into byte 14 and to span several runs of keystream, with a partial last block.
    std::vector<std::uint8_t> plain (256 * 16 + 1000 + 7);
    // The length is 5103 bytes, which is 318 full blocks and 15 bytes; the values wrap from 255 to
    // 0 along the way.
    std::iota (plain.begin(), plain.end(), std::uint8_t { 3 });

    for (const auto nonce : { std::uint64_t { 0 }, std::uint64_t { 0x0123456789abcdef }, ~std::uint64_t { 0 } })
    {
        auto bytes = plain;
        aesCtrCrypt (key, nonce, bytes);
        EXPECT_EQ (bytes, plainCounterMode (key, nonce, plain)) << nonce;

        aesCtrCrypt (key, nonce, std::span (bytes));
        EXPECT_EQ (bytes, plain) << nonce;
    }

    // An empty input has no block to encipher and must simply come back empty.
    std::vector<std::uint8_t> nothing;
    aesCtrCrypt (key, 0, nothing);
    EXPECT_TRUE (nothing.empty());
}

TEST (Crc32, GivesTheStandardCheckValues)
{
    // The first pair spells out its type so that the braced pairs after it can be converted to the
    // same one.
    for (const auto& [text, expected] : { std::pair<std::string_view, std::uint32_t> { "123456789", 0xcbf43926 },
                                          { "abc", 0x352441c2 },
                                          { "", 0 },
                                          { "The quick brown fox jumps over the lazy dog", 0x414fa339 } })
        EXPECT_EQ (crcOf (text), expected) << text;
}

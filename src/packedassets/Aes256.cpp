/*
 * Expands a 32-byte key into 60 round-key words and encrypts 16-byte blocks with them in 14
 * rounds. The state is four words, one per column, with row 0 in the top byte. The S-box and the
 * round table are computed at compile time; middle rounds use the table, while the last round and
 * the key expansion use the S-box. Encryption keeps its state in locals and only reads the round
 * keys.
 */
#include "packedassets/Aes256.h"

#include <bit>

namespace tarvik::packedassets
{
namespace
{
// Doubles in GF(2^8): a bit shifted out at the top is reduced away by 0x1b. So 0x80 becomes 0x100
// ^ 0x1b = 0x11b, and the cast leaves 0x1b.
constexpr std::uint8_t timesTwo (std::uint8_t x) noexcept
{
    return static_cast<std::uint8_t> ((x << 1) ^ ((x & 0x80) != 0 ? 0x1b : 0));
}

/** The S-box from its definition: the multiplicative inverse in GF(2^8) followed by the affine map. The walk steps p
    through the powers of 3 and q through those of its inverse, so that q is always p's inverse.
*/
constexpr std::array<std::uint8_t, 256> makeSBox() noexcept
{
    std::array<std::uint8_t, 256> box {};
    std::uint8_t p = 1, q = 1;

    // The powers of 3 pass through all 255 nonzero values before returning to 1, so the test has
    // to come last, and the final pass fills box[1].
    do
    {
        p = static_cast<std::uint8_t> (p ^ timesTwo (p));

        // These steps divide q by 3. From 1 it goes through 0x03, 0x0f and 0xff to 0xf6, the
        // inverse of 3, and the affine map then makes box[3] 0x7b.
        q = static_cast<std::uint8_t> (q ^ (q << 1));
        q = static_cast<std::uint8_t> (q ^ (q << 2));
        q = static_cast<std::uint8_t> (q ^ (q << 4));

        if ((q & 0x80) != 0)
            q ^= 0x09;

        box[p] = static_cast<std::uint8_t> (q ^ std::rotl (q, 1) ^ std::rotl (q, 2) ^ std::rotl (q, 3)
                                            ^ std::rotl (q, 4) ^ 0x63);
    } while (p != 1);

    // Zero has no inverse and the walk does not reach it; it counts as its own inverse, which
    // leaves just the constant.
    box[0] = 0x63;
    return box;
}

constexpr auto sBox = makeSBox();

/** SubBytes and MixColumns of one byte in one column, as a big-endian word (2s, s, s, 3s); the other three rows are
    rotations of it.
*/
constexpr std::array<std::uint32_t, 256> makeRoundTable() noexcept
{
    std::array<std::uint32_t, 256> table {};

    for (std::size_t i = 0; i < table.size(); ++i)
    {
        const std::uint32_t s = sBox[i];
        const std::uint32_t s2 = timesTwo (sBox[i]);
        // The low byte is 3s, as s2 ^ s. For i = 0, s is 0x63 and s2 is 0xc6, so the entry is
        // 0xc66363a5.
        table[i] = (s2 << 24) | (s << 16) | (s << 8) | (s2 ^ s);
    }

    return table;
}

constexpr auto roundTable = makeRoundTable();

constexpr std::uint32_t subWord (std::uint32_t word) noexcept
{
    return (std::uint32_t { sBox[word >> 24] } << 24) | (std::uint32_t { sBox[(word >> 16) & 0xff] } << 16)
           | (std::uint32_t { sBox[(word >> 8) & 0xff] } << 8) | std::uint32_t { sBox[word & 0xff] };
}

// Built byte by byte, so the result depends on neither the machine's byte order nor the alignment
// of the pointer.
std::uint32_t loadBigEndian (const std::uint8_t* bytes) noexcept
{
    return (std::uint32_t { bytes[0] } << 24) | (std::uint32_t { bytes[1] } << 16) | (std::uint32_t { bytes[2] } << 8)
           | std::uint32_t { bytes[3] };
}

void storeBigEndian (std::uint32_t word, std::uint8_t* bytes) noexcept
{
    bytes[0] = static_cast<std::uint8_t> (word >> 24);
    bytes[1] = static_cast<std::uint8_t> (word >> 16);
    bytes[2] = static_cast<std::uint8_t> (word >> 8);
    bytes[3] = static_cast<std::uint8_t> (word);
}

/** One column of a middle round: each state byte through the table, rotated into its row. */
inline std::uint32_t mixColumn (std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) noexcept
{
    // Taking row 0 from a, row 1 from b and so on is ShiftRows, provided that the caller passes
    // successive columns starting with its own.
    return roundTable[a >> 24] ^ std::rotr (roundTable[(b >> 16) & 0xff], 8)
           ^ std::rotr (roundTable[(c >> 8) & 0xff], 16) ^ std::rotr (roundTable[d & 0xff], 24);
}

/** One column of the last round, which has no MixColumns. */
inline std::uint32_t substituteColumn (std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) noexcept
{
    return (std::uint32_t { sBox[a >> 24] } << 24) | (std::uint32_t { sBox[(b >> 16) & 0xff] } << 16)
           | (std::uint32_t { sBox[(c >> 8) & 0xff] } << 8) | std::uint32_t { sBox[d & 0xff] };
}
} // namespace

Aes256::Aes256 (std::span<const std::uint8_t, 32> key) noexcept
{
    constexpr std::size_t keyWords = 8;
    std::uint32_t roundConstant = 0x01;

    for (std::size_t i = 0; i < keyWords; ++i)
        roundKeys[i] = loadBigEndian (key.data() + 4 * i);

    // The first eight words are the key itself; each later one combines its predecessor with the
    // word eight places back.
    for (std::size_t i = keyWords; i < roundKeys.size(); ++i)
    {
        auto word = roundKeys[i - 1];

        if (i % keyWords == 0)
        {
            // Reached for i = 8, 16 ... 56, so the round constant runs from 0x01 to 0x40.
            word = subWord (std::rotl (word, 8)) ^ (roundConstant << 24);
            roundConstant = timesTwo (static_cast<std::uint8_t> (roundConstant));
        }
        else if (i % keyWords == 4)
        {
            word = subWord (word);
        }

        roundKeys[i] = roundKeys[i - keyWords] ^ word;
    }
}

Aes256::Block Aes256::encryptBlock (const Block& plain) const noexcept
{
    Block cipher;
    encryptBlocks (plain.data(), cipher.data(), 1);
    return cipher;
}

void Aes256::encryptBlocks (const std::uint8_t* input, std::uint8_t* output, std::size_t numBlocks) const noexcept
{
    for (std::size_t block = 0; block < numBlocks; ++block, input += 16, output += 16)
    {
        // A whole block is loaded before any of it is written, which is what lets input and output
        // be the same buffer.
        const auto* key = roundKeys.data();
        auto s0 = loadBigEndian (input) ^ key[0];
        auto s1 = loadBigEndian (input + 4) ^ key[1];
        auto s2 = loadBigEndian (input + 8) ^ key[2];
        auto s3 = loadBigEndian (input + 12) ^ key[3];

        for (int round = 1; round < numRounds; ++round)
        {
            key += 4;
            // Each new column reads all four old ones, so the results wait in t0 to t3 until the
            // round is complete.
            const auto t0 = mixColumn (s0, s1, s2, s3) ^ key[0];
            const auto t1 = mixColumn (s1, s2, s3, s0) ^ key[1];
            const auto t2 = mixColumn (s2, s3, s0, s1) ^ key[2];
            const auto t3 = mixColumn (s3, s0, s1, s2) ^ key[3];
            s0 = t0, s1 = t1, s2 = t2, s3 = t3;
        }

        // After 13 middle rounds this reaches words 56 to 59, the last of the 60.
        key += 4;
        storeBigEndian (substituteColumn (s0, s1, s2, s3) ^ key[0], output);
        storeBigEndian (substituteColumn (s1, s2, s3, s0) ^ key[1], output + 4);
        storeBigEndian (substituteColumn (s2, s3, s0, s1) ^ key[2], output + 8);
        storeBigEndian (substituteColumn (s3, s0, s1, s2) ^ key[3], output + 12);
    }
}
} // namespace tarvik::packedassets

// Deciphering the panel's art on one core: the cipher alone, and whole entries read from a container, against AES as
// the standard writes it out, one byte and one block at a time.

#include "Report.h"

#include "packedassets/AesCtr.h"
#include "packedassets/PackWriter.h"

#include <benchmark/benchmark.h>

#include <numeric>

namespace
{
using namespace tarvik::packedassets;

constexpr std::size_t bodySize = 1 << 20;
// The names serve both to register the benchmarks and to look up their times, so a name changed in
// only one place would drop its row from the table.
constexpr auto plainName = "packedassets/decipher/plain";
constexpr auto oursName = "packedassets/decipher/ours";
constexpr auto readName = "packedassets/read";
constexpr auto checkedReadName = "packedassets/read/checked";

const ContainerKey key {
    0x3e, 0x81, 0xc5, 0xa0, 0x97, 0x2b, 0xd6, 0x4f, 0x10, 0xe8, 0xb3, 0x5c, 0x7a, 0x29, 0xf4, 0xd6,
    0xc0, 0x3b, 0x8e, 0x59, 0x17, 0xad, 0x62, 0xf0, 0x4c, 0x9e, 0x71, 0xb8, 0xd5, 0x2a, 0x36, 0xf9
};

/** AES-256 step by step as the standard describes it: SubBytes, ShiftRows, MixColumns and AddRoundKey on a byte state.
 */
class TextbookAes
{
public:
    // Fills the substitution box first, because the key expansion after it already reads from the
    // box.
    explicit TextbookAes (const ContainerKey& cipherKey)
    {
        for (int x = 1; x < 256; ++x)
        {
            // Tries every candidate in turn. The search ends because each nonzero element of the
            // field has an inverse; zero has none, which is why x starts at 1 and box[0] is set by
            // hand.
            int inverse = 1;

            while (multiply (static_cast<std::uint8_t> (x), static_cast<std::uint8_t> (inverse)) != 1)
                ++inverse;

            // XORs the inverse with itself rotated left by 1 to 4 bits, then with 0x63. For x = 1
            // the inverse is 1, the rotations make 0x1f, and the box entry becomes 0x7c.
            int s = inverse;

            for (int shift = 1; shift <= 4; ++shift)
                s ^= ((inverse << shift) | (inverse >> (8 - shift))) & 0xff;

            box[static_cast<std::size_t> (x)] = static_cast<std::uint8_t> (s ^ 0x63);
        }

        box[0] = 0x63;
        std::copy (cipherKey.begin(), cipherKey.end(), roundKeys.begin());
        std::uint8_t roundConstant = 1;

        // Each four-byte word is the word 32 bytes back XORed with the previous word. The previous
        // word is first rotated, substituted and given the round constant at every 32nd byte, and
        // only substituted halfway between.
        for (std::size_t i = 32; i < roundKeys.size(); i += 4)
        {
            std::uint8_t word[4] { roundKeys[i - 4], roundKeys[i - 3], roundKeys[i - 2], roundKeys[i - 1] };

            if (i % 32 == 0)
            {
                // Kept aside because word[0] is overwritten before its old value is needed for
                // word[3].
                const auto first = word[0];
                word[0] = static_cast<std::uint8_t> (box[word[1]] ^ roundConstant);
                word[1] = box[word[2]];
                word[2] = box[word[3]];
                word[3] = box[first];
                roundConstant = multiply (roundConstant, 2);
            }
            else if (i % 32 == 16)
            {
                for (auto& byte : word)
                    byte = box[byte];
            }

            for (std::size_t j = 0; j < 4; ++j)
                roundKeys[i + j] = static_cast<std::uint8_t> (roundKeys[i + j - 32] ^ word[j]);
        }
    }

    // Enciphers 16 bytes in place. The state is held column by column, so row r of column c is
    // byte 4 * c + r.
    void encrypt (std::uint8_t* state) const noexcept
    {
        addRoundKey (state, 0);

        for (int round = 1; round <= 14; ++round)
        {
            for (int i = 0; i < 16; ++i)
                state[i] = box[state[i]];

            // Row r moves left by r columns, wrapping round: byte 13 (column 3, row 1) takes byte
            // 1 (column 0, row 1). A second array is needed because the sources would otherwise be
            // overwritten while still in use.
            std::uint8_t shifted[16];

            for (int column = 0; column < 4; ++column)
                for (int row = 0; row < 4; ++row)
                    shifted[4 * column + row] = state[4 * ((column + row) % 4) + row];

            std::copy_n (shifted, 16, state);

            // The last round of AES leaves out the mixing of columns.
            if (round < 14)
            {
                for (int column = 0; column < 4; ++column)
                {
                    auto* c = state + 4 * column;
                    // The old column is copied because each new byte depends on all four old ones.
                    const std::uint8_t a[4] { c[0], c[1], c[2], c[3] };

                    for (int row = 0; row < 4; ++row)
                        c[row] = static_cast<std::uint8_t> (multiply (a[row], 2) ^ multiply (a[(row + 1) % 4], 3)
                                                            ^ a[(row + 2) % 4] ^ a[(row + 3) % 4]);
                }
            }

            addRoundKey (state, round);
        }
    }

private:
    // Multiplies in the AES field by shifting and adding: a doubles each turn, and is XORed into
    // the product where b has a bit set. A doubling that overflows eight bits is reduced with
    // 0x1b, so 0x80 times 2 gives 0x1b.
    static std::uint8_t multiply (std::uint8_t a, std::uint8_t b) noexcept
    {
        std::uint8_t product = 0;

        for (; b != 0; b = static_cast<std::uint8_t> (b >> 1))
        {
            if ((b & 1) != 0)
                product ^= a;

            a = static_cast<std::uint8_t> ((a << 1) ^ ((a & 0x80) != 0 ? 0x1b : 0));
        }

        return product;
    }

    // Round r uses bytes 16 * r to 16 * r + 15, so round 14 ends exactly at the last of the 240
    // bytes.
    void addRoundKey (std::uint8_t* state, int round) const noexcept
    {
        for (std::size_t i = 0; i < 16; ++i)
            state[i] ^= roundKeys[16 * static_cast<std::size_t> (round) + i];
    }

    std::array<std::uint8_t, 256> box {};
    std::array<std::uint8_t, 240> roundKeys {};
};

std::vector<std::uint8_t> makeBody()
{
    std::vector<std::uint8_t> body (bodySize);
    // The byte value wraps from 255 to 0, so the pattern repeats every 256 bytes.
    std::iota (body.begin(), body.end(), std::uint8_t { 7 });
    return body;
}

/** Counter mode one block at a time, the counter carried byte by byte. */
void textbookCounterMode (const TextbookAes& cipher, std::vector<std::uint8_t>& body) noexcept
{
    std::uint8_t counter[16] {};

    for (std::size_t start = 0; start < body.size(); start += 16)
    {
        std::uint8_t stream[16];
        std::copy_n (counter, 16, stream);
        cipher.encrypt (stream);

        // The second condition lets the body end inside a block; the rest of the key stream is
        // then dropped.
        for (std::size_t i = 0; i < 16 && start + i < body.size(); ++i)
            body[start + i] ^= stream[i];

        // Adds one to a big-endian counter: the loop goes on to the byte before only while the
        // current one has wrapped to zero, so an ending of 00 ff becomes 01 00.
        for (auto i = std::size (counter); i-- > 0 && ++counter[i] == 0;)
            ;
    }
}

void decipherPlain (benchmark::State& state)
{
    const TextbookAes cipher (key);
    auto body = makeBody();

    // The same bytes as the engine in use, or the comparison means nothing.
    auto expected = body;
    // Both ciphers start from the same body and run once before the timing, so a difference in a
    // single byte marks the benchmark as an error.
    aesCtrCrypt (key, 0, expected);
    textbookCounterMode (cipher, body);

    if (body != expected)
        state.SkipWithError ("The textbook cipher gives other bytes");

    for ([[maybe_unused]] auto _ : state)
    {
        textbookCounterMode (cipher, body);
        benchmark::ClobberMemory();
    }
}

void decipherOurs (benchmark::State& state)
{
    auto body = makeBody();

    // Deciphering is an XOR with the key stream, so each round undoes the one before it and no
    // fresh copy of the body has to be timed.
    for ([[maybe_unused]] auto _ : state)
    {
        aesCtrCrypt (key, 0, body);
        benchmark::ClobberMemory();
    }
}

void readEntry (benchmark::State& state, bool verifyChecksums)
{
    // The container is written before the timed loop, so only reading is measured. It is declared
    // ahead of the source and therefore outlives it.
    const auto container = writePack ({ { "panel.png", makeBody() } }, key);
    const PackedAssetSource source (container, key, verifyChecksums);

    for ([[maybe_unused]] auto _ : state)
    {
        auto entry = source.readEntry ("panel.png");

        if (! entry || entry->size() != bodySize)
            state.SkipWithError ("The entry was not read");

        benchmark::DoNotOptimize (entry);
    }
}

const auto registered = []
{
    benchmark::RegisterBenchmark (plainName, decipherPlain);
    benchmark::RegisterBenchmark (oursName, decipherOurs);
    benchmark::RegisterBenchmark (readName, readEntry, false);
    benchmark::RegisterBenchmark (checkedReadName, readEntry, true);
    return true;
}();

bench::Table makeTable (const bench::BestTimes& times)
{
    // The speed is in decimal megabytes although the body is 1 MiB: one round in 1 ms reads as
    // 1049 MB/s.
    const auto megabytesPerSecond = [] (double seconds)
    { return bench::formatNumber (static_cast<double> (bodySize) / seconds / 1.0e6, 0, " MB/s"); };

    bench::Table table { { "work on 1 MiB", "speed", "against the textbook cipher" } };
    const auto plain = times.find (plainName);

    for (const auto& [name, label] : { std::pair { oursName, "decipher" },
                                       { readName, "read an entry" },
                                       { checkedReadName, "read an entry, checksum checked" } })
    {
        // Without a time for the textbook cipher the speed is still shown, and the comparison cell
        // stays empty so that the row keeps its three cells.
        if (const auto ours = times.find (name); ours != times.end())
            table.push_back (
                { label, megabytesPerSecond (ours->second),
                  plain == times.end() ? "" : bench::formatNumber (plain->second / ours->second, 1, "x") });
    }

    if (plain != times.end())
        table.push_back ({ "decipher, textbook cipher", megabytesPerSecond (plain->second), "1.0x" });

    return table;
}

const bench::Section section ("Packed assets: deciphering on one core", makeTable);
} // namespace

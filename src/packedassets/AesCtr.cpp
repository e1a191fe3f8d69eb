#include "packedassets/AesCtr.h"

#include "packedassets/Aes256.h"

#include <algorithm>
#include <cstring>

namespace tarvik::packedassets
{
namespace
{
/** Keystream is made this many blocks at a time, so the cipher runs in a tight loop over a buffer that stays in the
    first-level cache.
*/
constexpr std::size_t blocksPerRun = 64;
constexpr std::size_t blockSize = 16;

/** The counter block as two halves of a 128-bit big-endian number. */
struct Counter
{
    std::uint64_t high, low;

    void writeTo (std::uint8_t* block) const noexcept
    {
        for (int i = 0; i < 8; ++i)
        {
            block[i] = static_cast<std::uint8_t> (high >> (56 - 8 * i));
            block[8 + i] = static_cast<std::uint8_t> (low >> (56 - 8 * i));
        }
    }

    void increment() noexcept
    {
        if (++low == 0)
            ++high;
    }
};

/** The nonce stands least significant byte first in bytes 0 to 7, which read big-endian is its byte reversal. */
Counter counterFor (std::uint64_t nonce) noexcept
{
    std::uint64_t high = 0;

    for (int i = 0; i < 8; ++i)
        high = (high << 8) | ((nonce >> (8 * i)) & 0xff);

    return { high, 0 };
}
} // namespace

void aesCtrCrypt (const ContainerKey& key, std::uint64_t nonce, std::span<std::uint8_t> bytes) noexcept
{
    if (bytes.empty())
        return;

    const Aes256 cipher (key);
    auto counter = counterFor (nonce);
    alignas (16) std::uint8_t keystream[blocksPerRun * blockSize];

    for (std::size_t done = 0; done < bytes.size();)
    {
        const auto length = std::min (sizeof (keystream), bytes.size() - done);
        const auto numBlocks = (length + blockSize - 1) / blockSize;

        for (std::size_t i = 0; i < numBlocks; ++i, counter.increment())
            counter.writeTo (keystream + i * blockSize);

        cipher.encryptBlocks (keystream, keystream, numBlocks);

        // Eight bytes at a time; memcpy keeps it free of alignment and aliasing trouble and compiles to plain moves.
        auto* data = bytes.data() + done;
        std::size_t i = 0;

        for (; i + 8 <= length; i += 8)
        {
            std::uint64_t word, stream;
            std::memcpy (&word, data + i, 8);
            std::memcpy (&stream, keystream + i, 8);
            word ^= stream;
            std::memcpy (data + i, &word, 8);
        }

        for (; i < length; ++i)
            data[i] ^= keystream[i];

        done += length;
    }
}

void aesCtrCrypt (const ContainerKey& key, std::uint64_t nonce, std::vector<std::uint8_t>& bytes) noexcept
{
    aesCtrCrypt (key, nonce, std::span<std::uint8_t> (bytes));
}
} // namespace tarvik::packedassets

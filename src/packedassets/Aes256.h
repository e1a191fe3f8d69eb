#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace tarvik::packedassets
{
/** The AES-256 block cipher, encryption only, in portable C++ with lookup tables. Counter mode needs no decryption.

    Holds the expanded key; any thread may use its own instance, and encryptBlock() may run on several threads at once.
*/
class Aes256
{
public:
    using Block = std::array<std::uint8_t, 16>;

    explicit Aes256 (std::span<const std::uint8_t, 32> key) noexcept;

    Block encryptBlock (const Block& plain) const noexcept;

    /** Encrypts numBlocks blocks from input to output; the two may be the same. */
    void encryptBlocks (const std::uint8_t* input, std::uint8_t* output, std::size_t numBlocks) const noexcept;

private:
    static constexpr int numRounds = 14;

    std::array<std::uint32_t, 4 * (numRounds + 1)> roundKeys {};
};
} // namespace tarvik::packedassets

#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace tools
{
/** Writes the file through a temporary one beside it, renamed at the end. A build takes a half-written file for an
    up-to-date one, so the file appears whole or not at all. Throws std::runtime_error when it cannot.
*/
void writeWhole (const std::filesystem::path& target, std::span<const std::uint8_t> bytes);
} // namespace tools

/*
 * Puts a span of bytes on disk under a neighbouring name with ".partial" appended, then renames it
 * over the target once the stream has closed without error.
 */
#include "common/WholeFile.h"

#include <fstream>
#include <stdexcept>

namespace tools
{
void writeWhole (const std::filesystem::path& target, std::span<const std::uint8_t> bytes)
{
    const auto temporary = std::filesystem::path (target) += ".partial";

    std::ofstream stream (temporary, std::ios::binary);
    stream.write (reinterpret_cast<const char*> (bytes.data()), static_cast<std::streamsize> (bytes.size()));
    // Closing flushes the buffer, so a full disk shows in the stream's state before the rename is
    // tried.
    stream.close();

    std::error_code error;

    if (stream)
        std::filesystem::rename (temporary, target, error);

    if (! stream || error)
    {
        std::filesystem::remove (temporary, error);
        throw std::runtime_error ("cannot write " + target.string());
    }
}
} // namespace tools

#include "packedassets/PackWriter.h"

#include "packedassets/AesCtr.h"
#include "packedassets/ContainerFormat.h"
#include "packedassets/Crc32.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <stdexcept>

namespace tarvik::packedassets
{
namespace
{
namespace fs = std::filesystem;

template <typename Integer>
void appendLittleEndian (std::vector<std::uint8_t>& bytes, Integer value)
{
    for (std::size_t i = 0; i < sizeof (Integer); ++i)
        bytes.push_back (static_cast<std::uint8_t> (value >> (8 * i)));
}

std::vector<std::uint8_t> readWholeFile (const fs::path& path)
{
    std::ifstream stream (path, std::ios::binary);

    if (! stream.is_open())
        throw std::runtime_error ("collectEntries: cannot read " + path.string());

    std::vector<std::uint8_t> bytes ((std::istreambuf_iterator<char> (stream)), std::istreambuf_iterator<char>());

    if (stream.bad())
        throw std::runtime_error ("collectEntries: cannot read " + path.string());

    return bytes;
}

/** Whether the walk should take this entry. A file that went away while we walked is passed over. */
bool isRegularFile (const fs::directory_entry& entry)
{
    std::error_code error;
    const auto status = entry.status (error);

    if (error && status.type() != fs::file_type::not_found)
        throw fs::filesystem_error ("collectEntries", entry.path(), error);

    return fs::is_regular_file (status);
}

constexpr std::uint64_t maxField = std::numeric_limits<std::uint32_t>::max();
} // namespace

std::vector<PackInput> collectEntries (const std::vector<std::string>& roots)
{
    std::vector<PackInput> inputs;

    for (const auto& root : roots)
    {
        for (const auto& entry : fs::recursive_directory_iterator (fs::path (root)))
        {
            if (! isRegularFile (entry))
                continue;

            auto name = entry.path().filename().string();

            if (name != ".DS_Store")
                inputs.push_back ({ std::move (name), readWholeFile (entry.path()), entry.path().string() });
        }
    }

    // std::string compares its characters as unsigned bytes, a prefix first.
    std::ranges::stable_sort (inputs, {}, &PackInput::name);
    return inputs;
}

std::vector<std::uint8_t> writePack (const std::vector<PackInput>& inputs, const ContainerKey& key)
{
    using namespace format;

    // Checked before anything is written: a length field that disagrees with its bytes would misplace every later
    // record for a reader.
    std::uint64_t tableSize = 0;

    for (const auto& input : inputs)
    {
        if (input.name.size() > maxNameLength)
            throw std::length_error ("writePack: the name of " + input.name.substr (0, 64) + "... is longer than "
                                     + std::to_string (maxNameLength) + " bytes");

        tableSize += recordSizeWithoutName + input.name.size();
    }

    if (inputs.size() > maxField || tableSize > maxField)
        throw std::length_error ("writePack: too many entries for one container");

    std::vector<std::uint8_t> table, region;
    table.reserve (static_cast<std::size_t> (tableSize));

    for (std::size_t index = 0; index < inputs.size(); ++index)
    {
        const auto& input = inputs[index];
        const auto offset = region.size();
        region.insert (region.end(), input.bytes.begin(), input.bytes.end());
        aesCtrCrypt (key, index, std::span (region).subspan (offset));

        appendLittleEndian (table, static_cast<std::uint16_t> (input.name.size()));
        table.insert (table.end(), input.name.begin(), input.name.end());
        appendLittleEndian<std::uint64_t> (table, offset);
        appendLittleEndian<std::uint64_t> (table, input.bytes.size());
        appendLittleEndian<std::uint64_t> (table, input.bytes.size());
        appendLittleEndian (table, crc32 (input.bytes.data(), input.bytes.size()));
    }

    aesCtrCrypt (key, tableNonce, table);

    std::vector<std::uint8_t> container (std::begin (magic), std::end (magic));
    container.reserve (headerSize + table.size() + region.size());
    appendUint32LE (container, version);
    appendUint32LE (container, 0);
    appendUint32LE (container, static_cast<std::uint32_t> (inputs.size()));
    appendUint32LE (container, static_cast<std::uint32_t> (table.size()));
    container.insert (container.end(), table.begin(), table.end());
    container.insert (container.end(), region.begin(), region.end());
    return container;
}

void appendUint32LE (std::vector<std::uint8_t>& bytes, std::uint32_t value)
{
    appendLittleEndian (bytes, value);
}
} // namespace tarvik::packedassets

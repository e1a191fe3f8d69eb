#pragma once

#include "packedassets/PackedAssetSource.h"

namespace tarvik::packedassets
{
/** One file to pack. */
struct PackInput
{
    std::string name; // the entry name: the file's own name, no folders
    std::vector<std::uint8_t> bytes;
    std::string path = {}; // where it was read from, for messages; not packed
};

/** Every regular file below the given folders, recursively, except ".DS_Store", sorted by name as unsigned bytes.
    Files of the same name in different folders are all kept. Throws std::filesystem::filesystem_error when a folder
    cannot be listed and std::runtime_error when a file cannot be read.
*/
std::vector<PackInput> collectEntries (const std::vector<std::string>& roots);

/** The bytes of a container holding the inputs in the given order: each one's index is its position. Throws
    std::length_error, and writes nothing, for a name longer than 65,535 bytes or a count or table beyond 32 bits.
*/
std::vector<std::uint8_t> writePack (const std::vector<PackInput>& inputs, const ContainerKey& key);

void appendUint32LE (std::vector<std::uint8_t>& bytes, std::uint32_t value);
} // namespace tarvik::packedassets

#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tarvik::packedassets
{
/** The 32-byte AES-256 key that a whole container, table and bodies, is enciphered with. */
using ContainerKey = std::array<std::uint8_t, 32>;

/** Where one entry's body lies in a container, and how to check it. */
struct PackedAssetEntry
{
    std::uint64_t index = 0;  // the record's position in the table, which is also its body's nonce
    std::uint64_t offset = 0; // from the start of the data region
    std::uint64_t size = 0;
    std::uint64_t sourceSize = 0; // kept as read; always equal to size in what we write
    std::uint32_t crc = 0;        // CRC-32 of the plain body
};

/** An index over a packed-asset container held in memory, which hands out single entries by name, deciphered.

    The bytes are not owned and must outlive the source. Only the table is copied and deciphered, once, here; each
    read copies and deciphers one body. A container that is damaged anywhere in its header or table gives a source
    that is not valid and serves nothing. The constructor depends on nothing but its arguments and never throws for
    bad data.

    Construct on any thread. After that the source never changes, so any number of threads may read from it at once.
*/
class PackedAssetSource
{
public:
    PackedAssetSource (std::span<const std::uint8_t> data, const ContainerKey& key, bool verifyChecksums = false);

    /** The plain body of the entry with exactly this name, or nothing when the source is not valid, the name is not
        there or (with checksums on) the body does not match its CRC-32. Any thread.
    */
    std::optional<std::vector<std::uint8_t>> readEntry (std::string_view name) const;

    /** True when the header and every record parsed and there is at least one entry. */
    bool isValid() const noexcept { return valid; }

    /** The number of distinct names served; 0 when not valid. */
    std::size_t getNumEntries() const noexcept { return entries.size(); }

private:
    /** Lets a std::string_view find a std::string key without making a string. */
    struct NameHash
    {
        using is_transparent = void;
        std::size_t operator() (std::string_view name) const noexcept { return std::hash<std::string_view> {}(name); }
    };

    bool buildIndex();

    std::span<const std::uint8_t> data;
    ContainerKey key;
    bool valid = false;
    bool verifyChecksums = false;
    std::uint64_t dataOffset = 0;
    std::unordered_map<std::string, PackedAssetEntry, NameHash, std::equal_to<>> entries;
};
} // namespace tarvik::packedassets

#include "packedassets/PackedAssetSource.h"

#include "packedassets/AesCtr.h"
#include "packedassets/ContainerFormat.h"
#include "packedassets/Crc32.h"

#include <algorithm>

namespace tarvik::packedassets
{
namespace
{
template <typename Integer>
Integer readLittleEndian (const std::uint8_t* bytes) noexcept
{
    Integer value = 0;

    for (std::size_t i = sizeof (Integer); i-- > 0;)
        value = static_cast<Integer> ((value << 8) | bytes[i]);

    return value;
}
} // namespace

PackedAssetSource::PackedAssetSource (std::span<const std::uint8_t> containerBytes,
                                      const ContainerKey& containerKey,
                                      bool checkBodies)
    : data (containerBytes),
      key (containerKey),
      verifyChecksums (checkBodies)
{
    valid = buildIndex();

    // A damaged container serves nothing, not even the records that came before the damage.
    if (! valid)
        entries.clear();
}

bool PackedAssetSource::buildIndex()
{
    using namespace format;

    if (data.size() < headerSize || ! std::equal (std::begin (magic), std::end (magic), data.begin())
        || readLittleEndian<std::uint32_t> (data.data() + 4) != version)
        return false;

    // Every bound below is worked out in 64 bits, so no header or record value can wrap it round.
    const std::uint64_t count = readLittleEndian<std::uint32_t> (data.data() + 12);
    const std::uint64_t tableSize = readLittleEndian<std::uint32_t> (data.data() + 16);

    if (headerSize + tableSize > data.size())
        return false;

    dataOffset = headerSize + tableSize;
    const std::uint64_t regionSize = data.size() - dataOffset;

    // The table is no larger than the bytes we were given, so this copy is bounded by them, whatever the count says.
    std::vector<std::uint8_t> table (data.begin() + headerSize,
                                     data.begin() + static_cast<std::ptrdiff_t> (dataOffset));
    aesCtrCrypt (key, tableNonce, table);

    std::uint64_t position = 0;

    for (std::uint64_t index = 0; index < count; ++index)
    {
        if (position + 2 > tableSize)
            return false;

        const std::uint64_t nameLength = readLittleEndian<std::uint16_t> (table.data() + position);

        if (position + nameLength + recordSizeWithoutName > tableSize)
            return false;

        const auto* name = table.data() + position + 2;
        const auto* fields = name + nameLength;
        const PackedAssetEntry entry { index, readLittleEndian<std::uint64_t> (fields),
                                       readLittleEndian<std::uint64_t> (fields + 8),
                                       readLittleEndian<std::uint64_t> (fields + 16),
                                       readLittleEndian<std::uint32_t> (fields + 24) };

        if (entry.offset > regionSize || entry.size > regionSize - entry.offset)
            return false;

        // try_emplace keeps the first record of a name; the later ones still take their index.
        entries.try_emplace (std::string (reinterpret_cast<const char*> (name), nameLength), entry);
        position += nameLength + recordSizeWithoutName;
    }

    return ! entries.empty();
}

std::optional<std::vector<std::uint8_t>> PackedAssetSource::readEntry (std::string_view name) const
{
    if (! valid)
        return std::nullopt;

    const auto found = entries.find (name);

    if (found == entries.end())
        return std::nullopt;

    const auto& entry = found->second;
    const auto regionSize = data.size() - dataOffset;

    // The same bounds as when the index was built, so that this read is safe by itself.
    if (entry.offset > regionSize || entry.size > regionSize - entry.offset)
        return std::nullopt;

    const auto body =
        data.subspan (static_cast<std::size_t> (dataOffset + entry.offset), static_cast<std::size_t> (entry.size));
    std::vector<std::uint8_t> plain (body.begin(), body.end());
    aesCtrCrypt (key, entry.index, plain);

    if (verifyChecksums && crc32 (plain.data(), plain.size()) != entry.crc)
        return std::nullopt;

    return plain;
}
} // namespace tarvik::packedassets

// The packed-asset container. The input is a container with its table in plain form (FuzzInputs.h).

#include "FuzzInputs.h"
#include "FuzzSupport.h"

#include "packedassets/ContainerFormat.h"
#include "packedassets/PackedAssetAccessors.h"

namespace
{
/** The first record's name, as it stands in the plain table, or an empty one. */
std::string firstName (std::span<const std::uint8_t> plain)
{
    constexpr auto nameStart = tarvik::packedassets::format::headerSize + 2;

    if (plain.size() < nameStart)
        return {};

    const auto length =
        std::min<std::size_t> (plain[nameStart - 2] | plain[nameStart - 1] << 8, plain.size() - nameStart);
    return { reinterpret_cast<const char*> (plain.data() + nameStart), length };
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    const fuzz::InputRun run;
    static const auto key = fuzz::containerKey();

    const std::span plain (data, size);
    const auto container = fuzz::plainContainer (plain, key);
    const auto name = firstName (plain);

    for (const auto verifyChecksums : { false, true })
    {
        const tarvik::packedassets::PackedAssetSource source (container, key, verifyChecksums);
        fuzz::check (source.isValid() == (source.getNumEntries() > 0), "a valid container serves something");

        // An entry that the table holds is always within the container.
        const auto entry = source.readEntry (name);
        fuzz::check (verifyChecksums || source.isValid() == entry.has_value(), "the first record can be read");

        // A damaged picture, a bad checksum in one of its chunks above all, decodes to nothing.
        if (entry.has_value())
        {
            tarvik::packedassets::getString (source, name);
            tarvik::packedassets::getImage (source, name);
        }
    }

    return 0;
}

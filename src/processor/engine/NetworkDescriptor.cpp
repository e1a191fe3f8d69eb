/*
 * Describes the embedded networks in two fixed tables and picks the entries that a tier builds.
 * The lookups clamp their index, so a tuning value out of range still finds an entry. The
 * descriptors point at the embedded bytes without copying them.
 */
#include "processor/engine/NetworkDescriptor.h"

#include "EngineNetworks.h"

#include <algorithm>
#include <array>

namespace
{
using Table = std::array<NetworkDescriptor, 2>;

NetworkDescriptor describe (std::string_view bytes, int lowCpuAlternative, int latencySamples) noexcept
{
    return { .blob = reinterpret_cast<const std::uint8_t*> (bytes.data()),
             .blobSize = static_cast<std::uint32_t> (bytes.size()),
             .preciseMathDefault = false,
             .lowCpuAlternative = lowCpuAlternative,
             .latencySamples = latencySamples };
}

const NetworkDescriptor& entryOf (const Table& table, int index) noexcept
{
    return table[static_cast<size_t> (std::clamp (index, 0, 1))];
}
} // namespace

const NetworkDescriptor& cleanNetworkDescriptor (int index) noexcept
{
    static const Table table { describe (EngineNetworks::rec_large_blob, 1, 0),
                               describe (EngineNetworks::rec_small_blob, -1, 0) };
    return entryOf (table, index);
}

const NetworkDescriptor& modNetworkDescriptor (int index) noexcept
{
    // The mod networks were trained to answer one sample late.
    static const Table table { describe (EngineNetworks::mod_large_blob, 1, 1),
                               describe (EngineNetworks::mod_small_blob, -1, 1) };
    return entryOf (table, index);
}

const NetworkDescriptor& networkDescriptor (int network, int index) noexcept
{
    return network == NetworkConfig::clean ? cleanNetworkDescriptor (index) : modNetworkDescriptor (index);
}

NetworkPair effectiveNetworksFor (NetworkPair requested, EngineTier tier) noexcept
{
    const auto build = [tier] (const NetworkDescriptor& entry, int index)
    {
        // The entry was found with a clamped index, but the index passed along with it is still
        // raw, hence the clamp below.
        if (tier == EngineTier::lowCpu && entry.lowCpuAlternative >= 0)
            return entry.lowCpuAlternative;

        return std::clamp (index, 0, 1);
    };

    // For the low-cpu tier, a request of { 0, 5 } gives { 1, 1 }: the first table's entry 0 names
    // 1 as its alternative, while mod index 5 finds entry 1, which names none, so 5 is clamped to
    // 1.
    return { build (cleanNetworkDescriptor (requested.clean), requested.clean),
             build (modNetworkDescriptor (requested.mod), requested.mod) };
}

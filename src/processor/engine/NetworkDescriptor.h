#pragma once

#include "nn/model/ModelBlob.h"
#include "processor/engine/NetworkConfig.h"

#include <cstdint>

/** One of the embedded networks, and how the engine uses it. */
struct NetworkDescriptor
{
    const std::uint8_t* blob = nullptr;
    std::uint32_t blobSize = 0;
    bool preciseMathDefault = false; ///< The maths mode when the tuning value chooses neither.
    int lowCpuAlternative = -1;      ///< The entry that the low-cpu tier runs instead; -1 for none.
    int latencySamples = 0;          ///< The network's own delay, in engine samples.

    nn::ModelBlob getBlob() const noexcept { return { blob, blobSize }; }
};

/** The two tables, of a large and a small network each. An index below 0 gives the first entry, one above 1 the
    second. Any thread: the tables are made once, on first use.
*/
const NetworkDescriptor& cleanNetworkDescriptor (int index) noexcept;
const NetworkDescriptor& modNetworkDescriptor (int index) noexcept;

/** The table entry for network 0 (clean) or 1 (mod). */
const NetworkDescriptor& networkDescriptor (int network, int index) noexcept;

/** The entries that a tier builds for the requested pair, clamped into the tables: the low-cpu tier swaps in each
    entry's smaller alternative.
*/
NetworkPair effectiveNetworksFor (NetworkPair requested, EngineTier) noexcept;

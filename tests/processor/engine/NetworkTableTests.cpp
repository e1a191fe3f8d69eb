/*
 * Checks the tables of network descriptors: the blobs must read back as the expected models, and
 * lookups must clamp their index and follow the tier. The clamping is tested by address, so an
 * index out of range has to give the very same entry, not just an equal one.
 */
#include "processor/engine/NetworkDescriptor.h"

#include "nn/model/ModelBlobKey.h"

#include <gtest/gtest.h>

TEST (NetworkTables, HoldALargeAndASmallNetworkForEachMode)
{
    // A 1-input, 2-layer network of H units takes 4H (1 + H) + 4H (2H) + 6H per-layer values + H + 1 floats, and a
    // blob adds 40 bytes around them: 29324 bytes for 24 units, 13420 for 16.
    for (const auto network : { 0, 1 })
    {
        // For 24 units the sum is 2400 + 4608 + 2 * 144 + 25 = 7321 floats, which is 29284 bytes
        // before the 40 are added.
        for (const auto& [index, hidden, blobSize] : { std::tuple { 0, 24, 29324u }, { 1, 16, 13420u } })
        {
            const auto& entry = networkDescriptor (network, index);
            EXPECT_EQ (entry.blobSize, blobSize);

            const auto read = nn::readModelBlob (entry.getBlob(), nn::makeModelBlobKey());
            ASSERT_TRUE (read.has_value()) << network << "/" << index;
            EXPECT_EQ (read->descriptor, (nn::ModelDescriptor { 1, hidden, 2, 96000.0, false }));

            EXPECT_FALSE (entry.preciseMathDefault);
            EXPECT_EQ (entry.lowCpuAlternative, index == 0 ? 1 : -1);
            EXPECT_EQ (entry.latencySamples, network);
        }
    }
}

TEST (NetworkTables, ClampTheIndexAndSwapInTheSmallNetworksForLowCpu)
{
    for (const auto& [index, clamped] : { std::pair { -3, 0 }, { 0, 0 }, { 1, 1 }, { 5, 1 } })
    {
        EXPECT_EQ (&cleanNetworkDescriptor (index), &cleanNetworkDescriptor (clamped)) << index;
        EXPECT_EQ (&modNetworkDescriptor (index), &modNetworkDescriptor (clamped)) << index;
    }

    EXPECT_NE (cleanNetworkDescriptor (0).blob, modNetworkDescriptor (0).blob);

    using enum EngineTier;
    EXPECT_EQ (effectiveNetworksFor ({ 0, 0 }, high), (NetworkPair { 0, 0 }));
    EXPECT_EQ (effectiveNetworksFor ({ 0, 0 }, lowCpu), (NetworkPair { 1, 1 }));
    // Indices out of range count as their clamped values: { 5, -3 } stands for { 1, 0 }, where the
    // 1 has no smaller alternative and stays.
    EXPECT_EQ (effectiveNetworksFor ({ 5, -3 }, lowCpu), (NetworkPair { 1, 1 }));
    EXPECT_EQ (effectiveNetworksFor ({ 5, -3 }, high), (NetworkPair { 1, 0 }));
}

/*
 * Feeds made-up register values to decodeCpuFeatures, so every combination can be tested on any
 * machine. Starting from a processor that has everything, most cases take away one bit and list
 * the features that must go with it.
 */
#include "platform/CpuFeatures.h"

#include <gtest/gtest.h>

TEST (CpuFeatures, AFeatureCountsOnlyIfBothProcessorAndSystemSupportIt)
{
    constexpr unsigned fma = 1u << 12, sse42 = 1u << 20, osxsave = 1u << 27, avx = 1u << 28;
    constexpr unsigned avx2 = 1u << 5, f = 1u << 16, dq = 1u << 17, vl = 1u << 31;
    constexpr unsigned leaf1 = fma | sse42 | osxsave | avx, leaf7 = avx2 | f | dq | vl;

    const struct
    {
        const char* name;
        // The third value is the mask of registers the system saves. 0xe7 is complete; without bit
        // 2 it is 0xe3, which costs AVX and all that builds on it, and without bit 7 it is 0x67,
        // which costs AVX-512 alone.
        platform::CpuRegisters registers;
        platform::CpuFeatures expected;
    } cases[] {
        { "nothing", {}, {} },
        { "everything", { leaf1, leaf7, 0xe7 }, { true, true, true, true } },
        { "no XSAVE in the system", { leaf1 & ~osxsave, leaf7, 0xe7 }, { true, false, false, false } },
        { "AVX registers not saved", { leaf1, leaf7, 0xe3 }, { true, false, false, false } },
        { "no leaf 7", { leaf1, 0, 0x07 }, { true, true, false, false } },
        { "AVX2 without FMA", { leaf1 & ~fma, avx2, 0x07 }, { true, true, false, false } },
        { "upper AVX-512 registers not saved", { leaf1, leaf7, 0x67 }, { true, true, true, false } },
        { "AVX-512 without DQ", { leaf1, leaf7 & ~dq, 0xe7 }, { true, true, true, false } },
        { "AVX-512 without VL", { leaf1, leaf7 & ~vl, 0xe7 }, { true, true, true, false } },
    };

    for (const auto& [name, registers, expected] : cases)
        EXPECT_EQ (platform::decodeCpuFeatures (registers), expected) << name;
}

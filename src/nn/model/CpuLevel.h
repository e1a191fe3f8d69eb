#pragma once

#include "platform/CpuFeatures.h"

#include <cstdint>

namespace nn
{
/** The widest vector instructions that can be used. */
enum class CpuLevel : std::int32_t
{
    Sse2 = 0,
    Sse42 = 2, ///< Runs the SSE2 build.
    Avx = 3,
    Avx2 = 4, ///< With FMA.
    Avx512 = 5
};

CpuLevel cpuLevelFor (const platform::CpuFeatures&) noexcept;

/** This processor's level, worked out once. Any thread. */
CpuLevel cpuLevel() noexcept;
} // namespace nn

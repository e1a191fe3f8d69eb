/*
 * Maps processor features to a level, testing from the widest down so that the first match wins,
 * and keeps the detected level in a static for later calls.
 */
#include "nn/model/CpuLevel.h"

namespace nn
{
CpuLevel cpuLevelFor (const platform::CpuFeatures& features) noexcept
{
    if (features.avx512)
        return CpuLevel::Avx512;

    if (features.avx2AndFma)
        return CpuLevel::Avx2;

    if (features.avx)
        return CpuLevel::Avx;

    return features.sse42 ? CpuLevel::Sse42 : CpuLevel::Sse2;
}

CpuLevel cpuLevel() noexcept
{
    static const auto level = cpuLevelFor (platform::detectCpuFeatures());
    return level;
}
} // namespace nn

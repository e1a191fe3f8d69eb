/*
 * Refuses sample rates outside the bounds and clamps the block size.
 */
#include "plugin/SafeProcessSetup.h"

#include <algorithm>

namespace orv::vst3
{
std::optional<Steinberg::Vst::ProcessSetup> makeSafe (const Steinberg::Vst::ProcessSetup& setup) noexcept
{
    // Written so that NaN fails it.
    if (! (setup.sampleRate >= lowestSampleRateHz && setup.sampleRate <= highestSampleRateHz))
        return std::nullopt;

    auto safe = setup;
    // An announced 0 becomes 1 and 100000 becomes 65536; the other fields stay as given.
    safe.maxSamplesPerBlock = std::clamp (setup.maxSamplesPerBlock, smallestPreparedBlock, largestPreparedBlock);
    return safe;
}
} // namespace orv::vst3

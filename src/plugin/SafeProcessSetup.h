#pragma once

#include <pluginterfaces/vst/ivstaudioprocessor.h>

#include <optional>

/** What the VST3 takes of a host's processing set-up, before JUCE's wrapper sizes its buffers by it.

    JUCE's wrapper allocates its scratch buffers for the announced largest block and copies every block into them, so
    an announcement of no samples, of a negative count or of billions breaks it before the processor can step in. The
    sample rate goes unchecked to the processor. Called wherever the host sets up processing, never on the audio thread.
*/
namespace orv::vst3
{
/** The rates that the processor is tested at, from the telephone band to eight times 48 kHz. */
inline constexpr double lowestSampleRateHz = 8000.0;
inline constexpr double highestSampleRateHz = 384000.0;

/** The bounds of the block size that the wrapper and the processor are prepared for. The upper one keeps what the
    wrapper allocates to a few megabytes; a longer block arrives in pieces of this size.
*/
inline constexpr Steinberg::int32 smallestPreparedBlock = 1;
inline constexpr Steinberg::int32 largestPreparedBlock = 65536;

/** The set-up with its largest block brought within the bounds above, or nothing for a sample rate outside the tested
    range (NaN and infinities included), which is refused rather than taken for another.
*/
std::optional<Steinberg::Vst::ProcessSetup> makeSafe (const Steinberg::Vst::ProcessSetup&) noexcept;
} // namespace orv::vst3

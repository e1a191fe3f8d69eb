#pragma once

#include "processor/engine/EngageChannel.h"

#include <cstdint>
#include <vector>

/** Works at the host rate around the engine. It keeps the host input delayed by the reported latency, fades between
    that and the processed signal when the In/Out switch or the host's bypass changes, stops the engine once a fade to
    dry is over, and asks for an engine reset when the engine comes back after a stop or after the host stalled.

    Audio thread, except prepare() (never while a block runs) and setDelay() under the engine lock.
*/
class OrvEngageFader
{
public:
    static constexpr int raisedCosine = EngageChannel::raisedCosine;

    /** Bits of the flags word; any bit set means disengaged. */
    static constexpr std::uint32_t bypassFlag = 1u << 0, switchedOutFlag = 1u << 1;

    /** Bit 0 is the host's bypass, which the framework writes; bit 1 the In/Out switch at Out. Audio thread. */
    std::uint32_t flags = 0;

    struct Decision
    {
        bool reset = false; ///< Reset the resampler and the engine before this block.
        bool run = true;    ///< Run the engine in this block.
    };

    /** longestDelay sizes the rings: pass the largest latency that setDelay() will be given, in any tier. */
    void prepare (int fadeLaw, double hostRate, int numChannels, int maxBlock, int longestDelay, float fadeMs);

    /** Restarts the dry signal from silence. A delay beyond the prepared rings is cut to them. */
    void setDelay (int samples) noexcept;
    int getDelay() const noexcept { return delayLength; }

    /** After prepare(): takes the flags, and every channel starts where they put it, dry or processed, unfaded. */
    void start (std::uint32_t initialFlags) noexcept;

    /** Before the engine, with the block's host input as it came. */
    Decision update (const float* const* input, int numChannels, int numSamples, bool stalled) noexcept;

    /** After the engine, on the block's output. */
    void mix (float* const* output, int numChannels, int numSamples) noexcept;

    int getNumChannels() const noexcept { return static_cast<int> (channels.size()); }

private:
    static constexpr int maxDisengagedCount = 1 << 24;

    std::vector<EngageChannel> channels;
    int delayLength = 0;
    int disengagedCount = 0;
    int tail = 0;
    bool stopped = false;
    bool fullyDry = false;
};

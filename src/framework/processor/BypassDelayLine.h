#pragma once

#include <vector>

namespace tarvik
{
/** Delays one channel of a bypassed block by the plug-in's latency, so that bypassing keeps the signal in time. A new
    delay is crossfaded in rather than jumped to. Audio thread only, except prepare().
*/
class BypassDelayLine
{
public:
    static constexpr int fadeLength = 256;

    /** Up to maxDelay samples, which clears the line. */
    void prepare (int maxDelay);

    int getCapacity() const noexcept { return static_cast<int> (buffer.size()) - 1; }

    /** Moves towards this delay. Unless `crossfade`, it jumps there. A change during a fade first finishes that one. */
    void setDelay (int delaySamples, bool crossfade) noexcept;

    void process (float* samples, int numSamples) noexcept;

private:
    int wrapped (int position) const noexcept;

    std::vector<float> buffer = std::vector<float> (1, 0.0f);
    int writePosition = 0;
    int currentDelay = 0;
    int targetDelay = 0;
    float fade = 0.0f;
    bool fading = false;
};
} // namespace tarvik

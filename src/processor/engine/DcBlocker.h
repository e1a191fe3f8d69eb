#pragma once

#include <span>
#include <vector>

/** Takes out the offset that the saturation and the networks leave behind: a second-order Butterworth high-pass,
    3 dB down at the cutoff, in the trapezoidal state-variable form, so that the cutoff can move without a click.
    Audio thread only, except prepare().
*/
class DcBlocker
{
public:
    void prepare (double sampleRate, int numChannels);

    /** Keeps the filter's memories. */
    void setCutoffHz (float cutoffHz) noexcept;

    void reset() noexcept;

    /** A memory that has gone non-finite is cleared, so one bad block cannot silence the channel for good. */
    void process (int channel, std::span<float> samples) noexcept;

private:
    void updateCoefficients() noexcept;

    double rate = 96000.0;
    float cutoff = 5.0f;
    float g = 0.0f, k = 0.0f, a1 = 0.0f;
    std::vector<float> state1, state2;
};

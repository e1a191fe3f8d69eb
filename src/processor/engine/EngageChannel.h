#pragma once

#include <vector>

/** One channel of the engage fader: the host input delayed by the latency, and the fade between it and the processed
    signal. Audio thread only, except prepare().
*/
class EngageChannel
{
public:
    enum FadeLaw
    {
        linear = 0,
        raisedCosine = 1
    };

    /** Rings of max(longestDelay, 1) samples, so that any delay up to that keeps the dry signal in step. */
    void prepare (int fadeLaw, double hostRate, int maxBlock, int longestDelay, float fadeMs);

    /** Clears the ring's used part: the dry signal restarts from silence. Delays beyond the ring are cut to it. */
    void setDelay (int samples) noexcept;
    int getDelay() const noexcept { return delayLength; }

    /** 0 fades to the processed signal, 1 to the dry one. */
    void setTarget (float newTarget) noexcept { target = newTarget; }

    /** Puts the fade at once where it would end. */
    void snapTo (float position) noexcept;

    /** Takes in the host's input; the same samples delayed become this block's dry signal. */
    void push (const float* input, int numSamples) noexcept;

    /** Replaces the processed output with the dry block. */
    void copyDry (float* output, int numSamples) const noexcept;

    /** Fades the processed output towards or away from the dry block, if a fade is running or finished at dry. */
    void mixInto (float* output, int numSamples) noexcept;

    int getFadeLength() const noexcept { return fadeLength; }

private:
    std::vector<float> delayLine, dry;
    int delayLength = 0;
    int writePosition = 0;
    int fadeLength = 1;
    float target = 0.0f;
    float current = 0.0f;
    bool initialised = false;
    bool active = false;
    int law = raisedCosine;
};

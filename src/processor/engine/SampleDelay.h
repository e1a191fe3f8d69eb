#pragma once

#include <algorithm>

/** Delays one channel's signal by one sample, or passes it through. Its length is set when the engine is prepared or
    told a network's own latency; the rest is audio thread only.
*/
class SampleDelay
{
public:
    /** Lengths other than 0 and 1 are clamped to them. Clears the stored sample. */
    void setLength (int lengthSamples) noexcept
    {
        length = std::clamp (lengthSamples, 0, 1);
        reset();
    }

    int getLength() const noexcept { return length; }

    void reset() noexcept { stored = 0.0f; }

    float process (float input) noexcept
    {
        if (length == 0)
            return input;

        const auto output = stored;
        stored = input;
        return output;
    }

private:
    float stored = 0.0f;
    int length = 0;
};

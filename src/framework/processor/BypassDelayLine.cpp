/*
 * A ring buffer that delays one channel by a whole number of samples and can crossfade linearly
 * from one delay to another. prepare() allocates and clears it, setDelay() chooses the delay, and
 * process() works in place.
 */
#include "framework/processor/BypassDelayLine.h"

#include <algorithm>

namespace tarvik
{
void BypassDelayLine::prepare (int maxDelay)
{
    // The sample being written needs a slot too: a maxDelay of 3 takes 4 slots. There is at least
    // one slot, so that process() has somewhere to write.
    buffer.assign (static_cast<size_t> (std::max (maxDelay + 1, 1)), 0.0f);
    writePosition = currentDelay = targetDelay = 0;
    fade = 0.0f;
    fading = false;
}

void BypassDelayLine::setDelay (int delaySamples, bool crossfade) noexcept
{
    const auto delay = std::clamp (delaySamples, 0, getCapacity());
    auto started = false;

    if (fading)
    {
        currentDelay = targetDelay;
        fade = 0.0f;
        fading = delay != targetDelay;
        targetDelay = delay;
        started = fading;
    }
    else if (delay != currentDelay)
    {
        targetDelay = delay;
        fade = 0.0f;
        fading = started = true;
    }

    if (started && ! crossfade)
    {
        currentDelay = targetDelay;
        fading = false;
    }
}

int BypassDelayLine::wrapped (int position) const noexcept
{
    // Adding the size once is enough, as a delay is at most size - 1: with 4 slots, position 1 - 3
    // = -2 becomes 2.
    return position < 0 ? position + static_cast<int> (buffer.size()) : position;
}

void BypassDelayLine::process (float* samples, int numSamples) noexcept
{
    const auto size = static_cast<int> (buffer.size());
    constexpr auto fadeStep = 1.0f / static_cast<float> (fadeLength);

    for (int i = 0; i < numSamples; ++i)
    {
        // Written before the read, so that a delay of 0 gives back this very sample.
        buffer[static_cast<size_t> (writePosition)] = samples[i];
        const auto heard = buffer[static_cast<size_t> (wrapped (writePosition - currentDelay))];

        if (fading)
        {
            const auto next = buffer[static_cast<size_t> (wrapped (writePosition - targetDelay))];
            samples[i] = fade * next + (1.0f - fade) * heard;
            fade += fadeStep;

            if (fade >= 1.0f)
            {
                currentDelay = targetDelay;
                fade = 0.0f;
                fading = false;
            }
        }
        else
        {
            samples[i] = heard;
        }

        if (++writePosition == size)
            writePosition = 0;
    }
}
} // namespace tarvik

/*
 * Delays one channel's host input in a ring and crossfades between that dry signal and the
 * processed output. A block goes through setTarget(), then push(), which fills the dry buffer and
 * decides whether there is anything to mix, and then mixInto() or copyDry(), which read that
 * buffer. The fade position carries over from block to block.
 */
#include "processor/engine/EngageChannel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

void EngageChannel::prepare (int fadeLaw, double hostRate, int maxBlock, int longestDelay, float fadeMs)
{
    delayLine.assign (static_cast<size_t> (std::max (longestDelay, 1)), 0.0f);
    dry.assign (static_cast<size_t> (std::max (maxBlock, 1)), 0.0f);
    delayLength = 0;
    writePosition = 0;
    target = current = 0.0f;
    initialised = active = false;
    law = fadeLaw;
    // At least one sample, since mixInto() divides by it; 10 ms at 48 kHz gives 480.
    fadeLength = std::max (static_cast<int> (std::lround (static_cast<double> (fadeMs) / 1000.0 * hostRate)), 1);
}

void EngageChannel::setDelay (int samples) noexcept
{
    writePosition = 0;
    delayLength = std::clamp (samples, 0, static_cast<int> (delayLine.size()));
    std::fill_n (delayLine.begin(), delayLength, 0.0f);
}

void EngageChannel::snapTo (float position) noexcept
{
    target = current = position;
    initialised = true;
}

void EngageChannel::push (const float* input, int numSamples) noexcept
{
    numSamples = std::min (numSamples, static_cast<int> (dry.size()));

    // Without a snapTo() since prepare(), the first block takes its target as it is, so playback
    // does not open with a fade.
    if (! initialised)
    {
        current = target;
        initialised = true;
    }

    active = current != 0.0f || target != 0.0f;

    if (delayLength < 1)
    {
        std::copy_n (input, numSamples, dry.begin());
        return;
    }

    for (int i = 0; i < numSamples; ++i)
    {
        // Read before written: the slot still holds the input of delayLength samples ago. With a
        // delay of 3, the inputs a, b, c, d give 0, 0, 0, a.
        auto& slot = delayLine[static_cast<size_t> (writePosition)];
        dry[static_cast<size_t> (i)] = slot;
        slot = input[i];

        if (++writePosition == delayLength)
            writePosition = 0;
    }
}

void EngageChannel::copyDry (float* output, int numSamples) const noexcept
{
    std::copy_n (dry.begin(), std::min (numSamples, static_cast<int> (dry.size())), output);
}

void EngageChannel::mixInto (float* output, int numSamples) noexcept
{
    if (! active)
        return;

    numSamples = std::min (numSamples, static_cast<int> (dry.size()));
    const auto step = 1.0f / static_cast<float> (fadeLength);

    for (int i = 0; i < numSamples; ++i)
    {
        current = current < target ? std::min (current + step, target) : std::max (current - step, target);

        const auto position = std::clamp (current, 0.0f, 1.0f);
        // At position 0.25 the raised cosine gives the dry signal a weight of about 0.146, the
        // linear law 0.25.
        const auto dryWeight =
            law == raisedCosine ? 0.5f - 0.5f * std::cos (std::numbers::pi_v<float> * position) : position;
        const auto at = static_cast<size_t> (i);
        output[i] = dryWeight * dry[at] + (1.0f - dryWeight) * output[i];
    }
}

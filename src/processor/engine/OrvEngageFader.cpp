/*
 * Runs one delay and fade per channel around the engine and decides for each block whether the
 * engine runs and whether it must be reset first. After prepare(), setDelay() and start(), a block
 * goes through update(), the engine and mix(), in that order. update() takes in the host input and
 * sets fullyDry, by which mix() chooses between copying the dry block and fading.
 */
#include "processor/engine/OrvEngageFader.h"

#include <algorithm>

void OrvEngageFader::prepare (
    int fadeLaw, double hostRate, int numChannels, int maxBlock, int longestDelay, float fadeMs)
{
    channels.assign (static_cast<size_t> (std::max (numChannels, 1)), EngageChannel {});

    for (auto& channel : channels)
        channel.prepare (fadeLaw, hostRate, maxBlock, longestDelay, fadeMs);

    delayLength = disengagedCount = tail = 0;
    stopped = fullyDry = false;
}

void OrvEngageFader::setDelay (int samples) noexcept
{
    for (auto& channel : channels)
        channel.setDelay (samples);

    // Read back from a channel, because the ring may have cut the delay.
    delayLength = channels.empty() ? 0 : channels.front().getDelay();
}

void OrvEngageFader::start (std::uint32_t initialFlags) noexcept
{
    flags = initialFlags;

    for (auto& channel : channels)
        channel.snapTo (flags != 0 ? 1.0f : 0.0f);

    disengagedCount = tail = 0;
    stopped = fullyDry = false;
}

OrvEngageFader::Decision
OrvEngageFader::update (const float* const* input, int numChannels, int numSamples, bool stalled) noexcept
{
    Decision decision;

    if (stalled)
    {
        // What the rings hold is from before the gap; played now it would be out of place.
        setDelay (delayLength);
        decision.reset = true;
    }

    if (flags == 0 && stopped)
    {
        // The engine starts from rest, and its output means nothing until the latency has passed.
        tail = delayLength;
        decision.reset = true;
        stopped = false;
    }

    // The value before this block decides, so the fade back waits for a block that starts after
    // the latency has passed: with a delay of 100 and blocks of 64, the tail goes 100, 36, 0 and
    // the third block starts the fade.
    const auto tailBefore = tail;
    tail = std::max (tail - numSamples, 0);

    const auto count = std::min (static_cast<int> (channels.size()), numChannels);

    for (int i = 0; i < count; ++i)
    {
        auto& channel = channels[static_cast<size_t> (i)];
        channel.setTarget (flags == 0 && tailBefore < 1 ? 0.0f : 1.0f);
        channel.push (input[i], numSamples);
    }

    if (flags == 0)
    {
        disengagedCount = 0;
        fullyDry = false;
    }
    else
    {
        disengagedCount = std::min (disengagedCount + std::max (numSamples, 0), maxDisengagedCount);
        const auto fadeLength = channels.empty() ? 0 : channels.front().getFadeLength();
        // The count already includes this block, so the engine stops only if the fade was over
        // before the block began: with a fade of 480 and blocks of 128, the fifth block gives 608
        // < 640.
        fullyDry = fadeLength + numSamples < disengagedCount;
    }

    stopped = stopped || fullyDry;
    decision.run = ! fullyDry;
    return decision;
}

void OrvEngageFader::mix (float* const* output, int numChannels, int numSamples) noexcept
{
    const auto count = std::min (static_cast<int> (channels.size()), numChannels);

    for (int i = 0; i < count; ++i)
    {
        auto& channel = channels[static_cast<size_t> (i)];

        if (fullyDry)
            channel.copyDry (output[i], numSamples);
        else
            channel.mixInto (output[i], numSamples);
    }
}

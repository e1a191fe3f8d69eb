/*
 * Makes the signals that the host tests play and measures what comes back. The generators return
 * new buffers and give the same samples for the same arguments, noise included, so that renders
 * can be repeated. The measures reduce buffers to one number and leave it to the caller to pass
 * channels and ranges that exist.
 */
#include "host/Signals.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace test
{
juce::AudioBuffer<float> impulse (int channels, int length, int position, float height)
{
    juce::AudioBuffer<float> buffer (channels, length);
    // A new AudioBuffer's samples are not zeroed, and only one per channel is written below.
    buffer.clear();

    for (int c = 0; c < channels; ++c)
        buffer.setSample (c, position, height);

    return buffer;
}

juce::AudioBuffer<float> sine (int channels, int length, double sampleRate, double hz, float amplitude)
{
    juce::AudioBuffer<float> buffer (channels, length);

    // Channel c runs at hz * 1.5^c: from 180 Hz come 180, 270 and 405 Hz.
    for (int c = 0; c < channels; ++c)
        for (int i = 0; i < length; ++i)
            buffer.setSample (
                c, i,
                amplitude
                    * static_cast<float> (std::sin (2.0 * std::numbers::pi * hz * std::pow (1.5, c) * i / sampleRate)));

    return buffer;
}

juce::AudioBuffer<float> noise (int channels, int length, float amplitude, juce::int64 seed)
{
    // One generator runs on through the channels, so a change of length also changes the noise on
    // every channel after the first.
    juce::Random random (seed);
    juce::AudioBuffer<float> buffer (channels, length);

    for (int c = 0; c < channels; ++c)
        for (int i = 0; i < length; ++i)
            buffer.setSample (c, i, amplitude * (2.0f * random.nextFloat() - 1.0f));

    return buffer;
}

float largestBend (const juce::AudioBuffer<float>& buffer, int channel, int from, int to)
{
    const auto* x = buffer.getReadPointer (channel);
    auto largest = 0.0f;

    // Starts at 2 at the earliest, as each step looks two samples back, even to before from. A
    // step 0, 0, 1, 1 gives 1 and then -1, so 1 is returned; an empty range gives 0.
    for (int i = std::max (from, 2); i < to; ++i)
        largest = std::max (largest, std::abs (x[i] - 2.0f * x[i - 1] + x[i - 2]));

    return largest;
}

float largestDifference (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b)
{
    auto largest = 0.0f;

    // The loops follow a's size, so b must be at least as large.
    for (int c = 0; c < a.getNumChannels(); ++c)
        for (int i = 0; i < a.getNumSamples(); ++i)
            largest = std::max (largest, std::abs (a.getSample (c, i) - b.getSample (c, i)));

    return largest;
}

int peakPosition (const juce::AudioBuffer<float>& buffer, int channel)
{
    const auto* x = buffer.getReadPointer (channel);
    // The first of equal magnitudes wins: 0.5, -0.9, 0.9 gives 1.
    return static_cast<int> (
        std::max_element (x, x + buffer.getNumSamples(), [] (float a, float b) { return std::abs (a) < std::abs (b); })
        - x);
}
juce::AudioBuffer<float> toneAfterSilence (int channels, int leadSamples, int length, double sampleRate)
{
    const auto tone = sine (channels, length, sampleRate, 180.0, 0.4f);
    const auto hiss = noise (channels, length, 0.05f);
    juce::AudioBuffer<float> signal (channels, length);
    signal.clear();

    for (int c = 0; c < channels; ++c)
    {
        // Taken from leadSamples on in the tone as well, so its phase counts from the start of the
        // buffer. leadSamples must not exceed length.
        signal.copyFrom (c, leadSamples, tone, c, leadSamples, length - leadSamples);
        signal.addFrom (c, leadSamples, hiss, c, leadSamples, length - leadSamples);
    }

    return signal;
}
} // namespace test

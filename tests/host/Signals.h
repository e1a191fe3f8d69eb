#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace test
{
/** A single sample of the given height at one position, on every channel. */
juce::AudioBuffer<float> impulse (int channels, int length, int position, float height);

/** A sine on every channel; each further channel is a fifth higher, so that channels cannot pass for one another. */
juce::AudioBuffer<float> sine (int channels, int length, double sampleRate, double hz, float amplitude);

/** Noise, the same for the same seed, a different sequence on each channel. */
juce::AudioBuffer<float> noise (int channels, int length, float amplitude, juce::int64 seed = 1);

/** Silence for leadSamples, in which the settings settle wherever they were set, then a sine with noise. */
juce::AudioBuffer<float> toneAfterSilence (int channels, int leadSamples, int length, double sampleRate);

/** The largest second difference, |x[i] - 2 x[i-1] + x[i-2]|, over the samples from..to-1 of a channel: small for a
    smooth signal, and at least about the height of any step in it.
*/
float largestBend (const juce::AudioBuffer<float>&, int channel, int from, int to);

/** The largest difference between two buffers of the same size, sample for sample. */
float largestDifference (const juce::AudioBuffer<float>&, const juce::AudioBuffer<float>&);

/** The position of the sample of largest magnitude on a channel. */
int peakPosition (const juce::AudioBuffer<float>&, int channel);
} // namespace test

/*
 * Gives tests a processor that can be prepared, automated and fed audio in blocks, along with a
 * sine to feed it. The usual path is prepare, perhaps set, then copies to spread one signal over
 * the channels and render to overwrite it with the output. Rendering works in place, so a test
 * that compares needs its own copy of the input first.
 */
#pragma once

#include "processor/OrvProcessor.h"
#include "support/Disk.h"

#include <array>
#include <cmath>
#include <vector>

namespace test
{
/** An instance with a data folder of its own, driven as a host drives it. */
class ProcessorFixture
{
public:
    explicit ProcessorFixture (int numChannels = 2) : channels (numChannels)
    {
        if (numChannels == 1)
        {
            juce::AudioProcessor::BusesLayout mono;
            mono.inputBuses.add (juce::AudioChannelSet::mono());
            mono.outputBuses.add (juce::AudioChannelSet::mono());
            processor.setBusesLayout (mono);
        }
    }

    void prepare (double rate, int blockSize)
    {
        // JUCE's getSampleRate and getBlockSize answer from these details, which prepareToPlay
        // doesn't set by itself.
        processor.setRateAndBufferSizeDetails (rate, blockSize);
        processor.prepareToPlay (rate, blockSize);
    }

    /** Sets a parameter in its own units, as automation would. */
    void set (const juce::String& id, float value)
    {
        auto& parameter = *processor.parameters.getParameter (id);
        parameter.setValueNotifyingHost (parameter.convertTo0to1 (value));
    }

    /** Processes the signal in place, in blocks of the given size. */
    void render (std::vector<std::vector<float>>& signal, int blockSize)
    {
        // The signal needs at least one channel, channels of equal length and a positive block
        // size, or the loop would not end.
        const auto length = static_cast<int> (signal.front().size());
        juce::MidiBuffer midi;

        for (int start = 0; start < length; start += blockSize)
        {
            // Room for eight channels at most.
            std::array<float*, 8> pointers {};

            for (size_t channel = 0; channel < signal.size(); ++channel)
                pointers[channel] = signal[channel].data() + start;

            // The buffer refers to the signal's memory without copying. The last block may be
            // short: 12000 samples in blocks of 128 end with one of 96.
            juce::AudioBuffer<float> block (pointers.data(), channels, std::min (blockSize, length - start));
            processor.processBlock (block, midi);
        }
    }

    /** The same signal on every channel. */
    std::vector<std::vector<float>> copies (const std::vector<float>& signal) const
    {
        return std::vector<std::vector<float>> (static_cast<size_t> (channels), signal);
    }

    const int channels;
    // The folder comes before the processor, so it is there at construction and still there while
    // the processor shuts down.
    TemporaryFolder folder;
    OrvProcessor processor { folder.root };
};

// The default phase keeps the first sample away from zero: amplitude 0.3 starts at about 0.14.
inline std::vector<float> sine (int length, double frequencyHz, double rate, float amplitude, double phase = 0.5)
{
    std::vector<float> samples (static_cast<size_t> (length));

    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = amplitude
                     * static_cast<float> (std::sin (
                         juce::MathConstants<double>::twoPi * frequencyHz * static_cast<double> (i) / rate + phase));

    return samples;
}
} // namespace test

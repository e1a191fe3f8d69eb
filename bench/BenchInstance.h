#pragma once

#include "processor/OrvProcessor.h"

#include <vector>

namespace bench
{
/** Something like a voice: a swept tone with harmonics and a little breath. */
std::vector<float> makeVoice (int length, double rate);

/** An instance as a host would have it, prepared, with a data folder of its own. */
struct Instance
{
    explicit Instance (double rate, int blockSize, bool lowLatency = false);

    const juce::ScopedJuceInitialiser_GUI juceInitialiser;
    const juce::TemporaryFile dataFolder;
    OrvProcessor processor { dataFolder.getFile() };
};

/** Hands out a signal block by block on every channel, and starts again at its end. A signal whose length is a
    multiple of the block size loops without a gap. */
class Feed
{
public:
    Feed (std::vector<float> signal, int numChannels, int blockSize);

    juce::AudioBuffer<float>& next();

private:
    std::vector<float> source;
    juce::AudioBuffer<float> buffer;
    int position = 0;
};

/** The memory that this process holds in RAM. */
double residentMegabytes();
} // namespace bench

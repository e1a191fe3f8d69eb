/*
 * Supplies what the benchmarks share: a repeatable test signal, a prepared processor, a source of
 * looping blocks and a reading of the process's resident memory.
 */
#include "BenchInstance.h"

#include <unistd.h>

#include <cmath>
#include <fstream>
#include <numbers>

namespace bench
{
std::vector<float> makeVoice (int length, double rate)
{
    std::vector<float> samples (static_cast<size_t> (length));
    juce::Random random (7);
    auto phase = 0.0;

    for (size_t i = 0; i < samples.size(); ++i)
    {
        // The pitch sweeps between 120 and 240 Hz. Summing the phase step by step keeps the wave
        // continuous while the frequency changes.
        phase += 2.0 * std::numbers::pi * (180.0 + 60.0 * std::sin (static_cast<double> (i) / rate * 3.0)) / rate;
        const auto tone = 0.3 * std::sin (phase) + 0.1 * std::sin (2.0 * phase) + 0.05 * std::sin (3.0 * phase);
        samples[i] = static_cast<float> (tone) + 0.01f * (random.nextFloat() - 0.5f);
    }

    return samples;
}

Instance::Instance (double rate, int blockSize, bool lowLatency)
{
    processor.state.resampling.set (lowLatency);
    processor.setRateAndBufferSizeDetails (rate, blockSize);
    processor.prepareToPlay (rate, blockSize);
}

Feed::Feed (std::vector<float> signal, int numChannels, int blockSize)
    : source (std::move (signal)),
      buffer (numChannels, blockSize)
{
}

juce::AudioBuffer<float>& Feed::next()
{
    const auto blockSize = buffer.getNumSamples();

    // A tail shorter than a block is skipped, not split: 48000 samples in blocks of 512 give 93
    // blocks, and the last 384 samples are never handed out. The source must hold at least one
    // block.
    if (position + blockSize > static_cast<int> (source.size()))
        position = 0;

    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        buffer.copyFrom (channel, 0, source.data() + position, blockSize);

    position += blockSize;
    return buffer;
}

double residentMegabytes()
{
    std::ifstream statm ("/proc/self/statm");
    long total = 0, resident = 0;
    statm >> total >> resident;
    return static_cast<double> (resident) * static_cast<double> (sysconf (_SC_PAGESIZE)) / (1024.0 * 1024.0);
}
} // namespace bench

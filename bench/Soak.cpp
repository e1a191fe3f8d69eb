/*
 * Plays a looping voice through one plug-in instance for many minutes and watches for drift. Each
 * stretch repeats the same samples, so its level, delay, latency and memory can be compared
 * directly with those of the first stretch. Blocks come from the feed and are processed in place,
 * which is why the input is copied before the call and the output after it. A row is printed for
 * each stretch, and the largest changes at the end.
 */
#include "Soak.h"

#include "BenchInstance.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>

namespace bench
{
namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512, numChannels = 2;
constexpr int blocksPerLoop = 960;                    // 10.24 s, a whole number of blocks
constexpr int loopsPerStretch = 6;                    // 61.44 s
constexpr int loopLength = blocksPerLoop * blockSize; // so that every stretch hears the same samples
constexpr int longestDelay = 4096, matchLength = 48000;

/** A voice that comes and goes: syllables of a few hundred milliseconds with pauses, so that the networks' followers
    keep moving. */
std::vector<float> makeSpeakingVoice()
{
    auto voice = makeVoice (loopLength, sampleRate);

    for (size_t i = 0; i < voice.size(); ++i)
    {
        const auto time = static_cast<double> (i) / sampleRate;
        // Only the positive half of the 2.3 Hz sine is kept, so about 217 ms of voice alternate
        // with as much silence. The second factor varies the loudness slowly between 0.3 and 1.
        const auto syllable = std::sin (2.0 * std::numbers::pi * 2.3 * time);
        voice[i] *= static_cast<float> (std::max (0.0, syllable) * (0.3 + 0.7 * std::abs (std::sin (0.4 * time))));
    }

    return voice;
}

/** The delay, in samples, at which the output is most like the input, searched up to longestDelay. */
int bestMatchingDelay (const std::vector<float>& input, const std::vector<float>& output)
{
    // Compares by the plain sum of products, without scaling for level. Only a larger sum replaces
    // the best one, so the shortest delay wins a tie, and silence at the output gives 0.
    auto bestDelay = 0;
    auto best = -1.0;

    for (int delay = 0; delay < longestDelay; ++delay)
    {
        auto sum = 0.0;

        // The highest index into the output is 47999 + 4095, so the output must hold nearly
        // longestDelay samples more than the stretch of input being matched.
        for (int i = 0; i < matchLength; ++i)
            sum += static_cast<double> (input[static_cast<size_t> (i)]) * output[static_cast<size_t> (i + delay)];

        if (sum > best)
        {
            best = sum;
            bestDelay = delay;
        }
    }

    return bestDelay;
}
} // namespace

int runSoak (int minutes)
{
    Instance instance (sampleRate, blockSize);
    const auto voice = makeSpeakingVoice();
    Feed feed (voice, numChannels, blockSize);
    juce::MidiBuffer midi;

    // Rounds to whole stretches of 61.44 s: 10 minutes are 9.77 stretches and become 10. Zero
    // minutes still play one.
    const auto numStretches =
        std::max (1, static_cast<int> (std::lround (minutes * 60.0 / (loopLength * loopsPerStretch / sampleRate))));
    std::printf ("| stretch | minutes in | reported latency | best-matching delay | output level | resident memory |\n"
                 "|---|---|---|---|---|---|\n");

    double firstLevelDb = 0.0, firstMemoryMb = 0.0;
    double largestLevelChangeDb = 0.0, largestMemoryGrowthMb = 0.0;
    int firstDelay = 0, largestDelayChange = 0, firstLatency = 0, largestLatencyChange = 0;

    for (int stretch = 0; stretch < numStretches; ++stretch)
    {
        std::vector<float> input, output;
        auto energy = 0.0;
        long long numSamples = 0;

        for (int block = 0; block < blocksPerLoop * loopsPerStretch; ++block)
        {
            auto& buffer = feed.next();

            // Each stretch leaves its first loop out, so that the first one's settling counts nowhere and every stretch
            // is measured alike.
            const auto counted = block >= blocksPerLoop;
            // Collects whole blocks until there is enough for the search: 52096 samples are
            // needed, so 102 blocks are kept, which is 52224 samples.
            const auto matched = counted && static_cast<int> (input.size()) < matchLength + longestDelay;

            if (matched)
                input.insert (input.end(), buffer.getReadPointer (0), buffer.getReadPointer (0) + blockSize);

            instance.processor.processBlock (buffer, midi);

            if (matched)
                output.insert (output.end(), buffer.getReadPointer (0), buffer.getReadPointer (0) + blockSize);

            // The level covers both channels, while the delay is matched on the first one alone.
            if (counted)
                for (int channel = 0; channel < numChannels; ++channel)
                    for (const auto sample : std::span (buffer.getReadPointer (channel), blockSize))
                    {
                        energy += static_cast<double> (sample) * sample;
                        ++numSamples;
                    }
        }

        // The mean square of all counted samples in decibels, so a full-scale square wave would
        // read 0 dB.
        const auto levelDb = 10.0 * std::log10 (energy / static_cast<double> (numSamples));
        const auto delay = bestMatchingDelay (input, output);
        const auto latency = instance.processor.getLatencySamples();
        const auto memoryMb = residentMegabytes();

        // The first stretch is the baseline. Later ones are compared with it and not with their
        // neighbours, so a slow creep adds up instead of hiding in small steps.
        if (stretch == 0)
        {
            firstLevelDb = levelDb;
            firstMemoryMb = memoryMb;
            firstDelay = delay;
            firstLatency = latency;
        }

        largestLevelChangeDb = std::max (largestLevelChangeDb, std::abs (levelDb - firstLevelDb));
        // Only growth counts here: memory that falls below the first figure leaves the maximum at
        // zero or above.
        largestMemoryGrowthMb = std::max (largestMemoryGrowthMb, memoryMb - firstMemoryMb);
        largestDelayChange = std::max (largestDelayChange, std::abs (delay - firstDelay));
        largestLatencyChange = std::max (largestLatencyChange, std::abs (latency - firstLatency));

        std::printf ("| %d | %.1f | %d | %d | %.6f dB | %.1f MB |\n", stretch + 1,
                     (stretch + 1) * loopLength * loopsPerStretch / sampleRate / 60.0, latency, delay, levelDb,
                     memoryMb);
        // Lets each row appear as soon as its stretch ends, even when the output goes to a file or
        // a pipe.
        std::fflush (stdout);
    }

    std::printf ("\nOver %d stretches: the reported latency moved by %d samples, the best-matching delay by %d, the "
                 "level by %.6f dB, and the memory grew by %.1f MB.\n",
                 numStretches, largestLatencyChange, largestDelayChange, largestLevelChangeDb, largestMemoryGrowthMb);
    // The exit status does not depend on the drift; the figures are left for the reader to judge.
    return EXIT_SUCCESS;
}
} // namespace bench

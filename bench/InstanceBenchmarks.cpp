// What an instance costs a host: its share of a core, against its two networks alone, and on silence; its slowest
// block; the time to create and prepare it; and its memory.

#include "BenchInstance.h"
#include "Report.h"

#include "nn/model/ModelBlob.h"
#include "nn/model/ModelFactory.h"
#include "processor/engine/NetworkDescriptor.h"
#include "processor/OrvProcessor.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <chrono>
#include <cmath>
#include <numbers>

namespace
{
constexpr int hostBlock = 512, shortBlock = 64, numChannels = 2;
constexpr double rates[] { 44100.0, 48000.0 };

std::string rateName (double rate)
{
    return std::to_string (static_cast<int> (rate));
}

using bench::Feed;
using bench::Instance;
using bench::makeVoice;

// One iteration is one stereo host block through processBlock. The silent case feeds zeros through
// the same path, so its time can be set against that of the sound.
void timeInstance (benchmark::State& rounds, double rate, bool silent, bool lowLatency)
{
    Instance instance (rate, hostBlock, lowLatency);
    Feed feed (silent ? std::vector<float> (48000, 0.0f) : makeVoice (static_cast<int> (rate), rate), numChannels,
               hostBlock);
    juce::MidiBuffer midi;

    // Twenty untimed blocks, 10240 samples or about 213 ms at 48 kHz, so that the costs of the
    // first blocks stay out of the measurement.
    for (int i = 0; i < 20; ++i)
        instance.processor.processBlock (feed.next(), midi);

    for ([[maybe_unused]] auto _ : rounds)
    {
        instance.processor.processBlock (feed.next(), midi);
        benchmark::ClobberMemory();
    }
}

/** The two large networks of one channel each, over as many engine samples as one host block becomes. */
void timeNetworksAlone (benchmark::State& rounds, double rate)
{
    // Scales the block by the ratio of the rates and rounds to the nearest sample. A host rate
    // below the engine's gives more than 512 samples, one above it fewer.
    const auto engineSamples = static_cast<int> (std::lround (hostBlock * OrvEngine::engineRate / rate));
    std::vector<nn::ModelHolder> networks;

    for (int channel = 0; channel < numChannels; ++channel)
    {
        const auto blob = nn::readModelBlob (cleanNetworkDescriptor (0).getBlob(), nn::makeModelBlobKey()).value();
        auto model = nn::createLstmModel (blob.descriptor, blob.weights).value();
        // Leaves the DC blocker's work out of the baseline, which is meant to hold the network
        // alone.
        model.setDcBlockerEnabled (false);
        model.prepare (engineSamples, OrvEngine::engineRate);
        networks.push_back (std::move (model));
    }

    const auto voice = makeVoice (engineSamples, OrvEngine::engineRate);
    std::vector<float> output (voice.size());

    for ([[maybe_unused]] auto _ : rounds)
    {
        // Both networks read the same voice and overwrite the same output, as only the cost
        // matters. One iteration covers both channels, just as one block of timeInstance does, so
        // the two times can be divided.
        for (auto& network : networks)
            network.process (voice.data(), output.data(), engineSamples);

        benchmark::ClobberMemory();
    }
}

/** The slowest block of a round in which the mode, the switch and the silence all change. */
void timeWorstShortBlock (benchmark::State& rounds)
{
    Instance instance (48000.0, shortBlock);
    auto voice = makeVoice (48000, 48000.0);
    std::fill (voice.begin() + 24000, voice.begin() + 36000, 0.0f);
    // 48000 samples are exactly 750 blocks of 64, so a round is one full pass of the signal, and
    // the silence begins at block 375 in each.
    Feed feed (voice, numChannels, shortBlock);
    juce::MidiBuffer midi;
    auto& mode = *instance.processor.parameters.getParameter ("mode");
    auto& inOut = *instance.processor.parameters.getParameter ("inOut");
    int round = 0;

    for ([[maybe_unused]] auto _ : rounds)
    {
        auto worst = 0.0;

        for (int block = 0; block < 750; ++block)
        {
            // The mode changes at blocks 0, 150, 300, 450 and 600, in round 0 to 1, 0, 1, 0, 1.
            // Adding the round makes a following one start with 0, so that its first block brings
            // a change too.
            if (block % 150 == 0)
                mode.setValueNotifyingHost ((round + block / 150) % 2 == 0 ? 1.0f : 0.0f);

            // Goes to 1 at block 0, to 0 at block 250 and back to 1 at block 500, out of step with
            // the mode except at block 0.
            if (block % 250 == 0)
                inOut.setValueNotifyingHost (block % 500 == 0 ? 1.0f : 0.0f);

            // The clock starts after the parameters are set: the cost of notifying is left out,
            // and only the block that has to act on the change is timed.
            const auto start = std::chrono::steady_clock::now();
            instance.processor.processBlock (feed.next(), midi);
            worst = std::max (worst, std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count());
        }

        // Hands over the slowest block as the time of the whole round, which takes effect only
        // because the benchmark is registered with UseManualTime.
        rounds.SetIterationTime (worst);
        ++round;
    }
}

/** Many instances on one thread, each with its own signal, a block each in turn: what a host with a track per voice
    asks. Their networks and filters no longer all fit in the caches. */
void timeManyInstances (benchmark::State& rounds, int numInstances)
{
    constexpr auto rate = 48000.0;
    std::vector<std::unique_ptr<Instance>> instances;
    std::vector<Feed> feeds;
    const auto voice = makeVoice (static_cast<int> (rate), rate);

    for (int i = 0; i < numInstances; ++i)
    {
        instances.push_back (std::make_unique<Instance> (rate, hostBlock));
        // Each starts at another place in the signal, so that no two do the same work at the same time.
        std::vector<float> shifted (voice.begin() + i * hostBlock, voice.end());
        // Appends the part that was skipped, so the signal is rotated and keeps its length:
        // instance 63 starts at sample 32256. The offset i * hostBlock must stay within the 48000
        // samples, which limits how large a count may be added to instanceCounts.
        shifted.insert (shifted.end(), voice.begin(), voice.begin() + i * hostBlock);
        feeds.emplace_back (std::move (shifted), numChannels, hostBlock);
    }

    juce::MidiBuffer midi;
    const auto processAll = [&]
    {
        for (size_t i = 0; i < instances.size(); ++i)
            instances[i]->processor.processBlock (feeds[i].next(), midi);
    };

    for (int i = 0; i < 20; ++i)
        processAll();

    for ([[maybe_unused]] auto _ : rounds)
    {
        // One iteration is a block for every instance, so its time grows with their number;
        // makeScalingTable divides it by the count.
        processAll();
        benchmark::ClobberMemory();
    }
}

constexpr int instanceCounts[] { 1, 8, 64 };

std::string manyName (int numInstances)
{
    return "instances/" + std::to_string (numInstances);
}

// Times make with JUCE already initialised and the data folder chosen. What make returns is a
// temporary that dies within the iteration, so tearing it down is counted as well as building it.
template <typename Make>
void timeSetUp (benchmark::State& rounds, Make&& make)
{
    const juce::ScopedJuceInitialiser_GUI juceInitialiser;
    const juce::TemporaryFile dataFolder;

    for ([[maybe_unused]] auto _ : rounds)
        benchmark::DoNotOptimize (make (dataFolder.getFile()));
}

void timeConstruct (benchmark::State& rounds)
{
    timeSetUp (rounds, [] (const juce::File& folder) { return std::make_unique<OrvProcessor> (folder); });
}

void timePrepare (benchmark::State& rounds, bool lowLatency)
{
    const juce::ScopedJuceInitialiser_GUI juceInitialiser;
    const juce::TemporaryFile dataFolder;
    OrvProcessor processor (dataFolder.getFile());
    // Set once, before the first prepare, so that every timed prepare runs with the same choice.
    processor.state.resampling.set (lowLatency);
    auto rate = 44100.0;

    // By turns at two rates, so that every prepare designs its filters anew.
    for ([[maybe_unused]] auto _ : rounds)
    {
        rate = rate == 44100.0 ? 48000.0 : 44100.0;
        processor.setRateAndBufferSizeDetails (rate, hostBlock);
        processor.prepareToPlay (rate, hostBlock);
    }
}

/** The heap that a prepared instance holds at 44.1 kHz, where the resampler's filters are longest. */
double instanceMegabytes()
{
    const juce::ScopedJuceInitialiser_GUI juceInitialiser;
    const juce::TemporaryFile dataFolder;
    // Large blocks come from mmap, and are counted apart from the arena's.
    const auto inUse = []
    {
        const auto info = mallinfo2();
        return info.uordblks + info.hblkhd;
    };
    // Read after the initialiser and the temporary file exist, so that their memory is not charged
    // to the instance.
    const auto before = inUse();
    double megabytes = 0.0;

    {
        OrvProcessor processor (dataFolder.getFile());
        processor.setRateAndBufferSizeDetails (44100.0, 2048);
        processor.prepareToPlay (44100.0, 2048);
        // Has to be read while the processor is still in scope, since its destructor gives the
        // memory back.
        megabytes = static_cast<double> (inUse() - before) / (1024.0 * 1024.0);
    }

    return megabytes;
}

// Registration and tables both build their names here, such as instance/48000/sound. A name put
// together differently in one place would find no time, and its row would drop out.
std::string instanceName (double rate, const char* what)
{
    return "instance/" + rateName (rate) + "/" + what;
}

// The initialiser of a namespace-scope constant, so the benchmarks are registered during static
// initialisation. The returned value only gives the constant something to hold.
const auto registered = []
{
    for (const auto rate : rates)
    {
        benchmark::RegisterBenchmark (instanceName (rate, "sound").c_str(), timeInstance, rate, false, false);
        benchmark::RegisterBenchmark (instanceName (rate, "silence").c_str(), timeInstance, rate, true, false);
        benchmark::RegisterBenchmark (instanceName (rate, "low-latency").c_str(), timeInstance, rate, false, true);
        benchmark::RegisterBenchmark (instanceName (rate, "networks").c_str(), timeNetworksAlone, rate);
    }

    for (const auto count : instanceCounts)
        benchmark::RegisterBenchmark (manyName (count).c_str(), timeManyInstances, count);

    // A single iteration, as one is already 750 blocks.
    benchmark::RegisterBenchmark ("instance/worst-block", timeWorstShortBlock)->UseManualTime()->Iterations (1);
    benchmark::RegisterBenchmark ("instance/construct", timeConstruct);
    benchmark::RegisterBenchmark ("instance/prepare/standard", timePrepare, false);
    benchmark::RegisterBenchmark ("instance/prepare/low-latency", timePrepare, true);
    return true;
}();

// Empty when the benchmark has no recorded time, so that callers can leave out a row instead of
// dividing by a missing value.
std::optional<double> timeOf (const bench::BestTimes& times, const std::string& name)
{
    const auto found = times.find (name);
    return found != times.end() ? std::optional (found->second) : std::nullopt;
}

bench::Table makeCostTable (const bench::BestTimes& times)
{
    bench::Table table { { "host rate", "against its networks", "goal", "silence against sound", "goal",
                           "share of a core", "low-latency share" } };

    for (const auto rate : rates)
    {
        const auto sound = timeOf (times, instanceName (rate, "sound"));
        const auto silence = timeOf (times, instanceName (rate, "silence"));
        const auto lowLatency = timeOf (times, instanceName (rate, "low-latency"));
        const auto networks = timeOf (times, instanceName (rate, "networks"));

        // The columns are ratios between these four times, so a rate that lacks one of them gets
        // no row.
        if (! sound || ! silence || ! lowLatency || ! networks)
            continue;

        // The real time that one block lasts, about 10.67 ms at 48 kHz. A block processed in 0.32
        // ms thus takes 3 % of a core.
        const auto blockSeconds = hostBlock / rate;
        table.push_back ({ rateName (rate) + " Hz", bench::formatNumber (*sound / *networks, 2, "x"),
                           rate == 48000.0 ? "1.4x" : "1.6x", bench::formatNumber (*silence / *sound, 2, "x"), "0.3x",
                           bench::formatNumber (100.0 * *sound / blockSeconds, 2, " %"),
                           bench::formatNumber (100.0 * *lowLatency / blockSeconds, 2, " %") });
    }

    return table;
}

bench::Table makeSetUpTable (const bench::BestTimes& times)
{
    bench::Table table { { "what", "measured", "goal" } };

    for (const auto& [name, what, goal] : { std::tuple { "instance/construct", "construct", "20 ms" },
                                            { "instance/prepare/standard", "prepare, standard tier", "50 ms" },
                                            { "instance/prepare/low-latency", "prepare, low-latency tier", "" },
                                            { "instance/worst-block", "slowest block of 64 samples at 48 kHz", "" } })
        if (const auto time = timeOf (times, name))
            table.push_back ({ what, bench::formatNumber (*time * 1000.0, 3, " ms"), goal });

    // The first row is the header, so more than one means that something was measured. Without
    // this check a run filtered to other benchmarks would still build a processor just to weigh
    // it.
    if (table.size() > 1)
        table.push_back (
            { "memory of a prepared instance", bench::formatNumber (instanceMegabytes(), 2, " MB"), "5 MB" });

    return table;
}

bench::Table makeScalingTable (const bench::BestTimes& times)
{
    bench::Table table { { "instances", "share of a core, each", "against one" } };
    // Every row is set against the single instance, so without its time only the header remains.
    const auto one = timeOf (times, manyName (1));

    for (const auto count : instanceCounts)
        if (const auto time = timeOf (times, manyName (count)); time && one)
        {
            // With 64 instances done in 32 ms, each takes 0.5 ms, or 4.69 % of a core. Against 0.4
            // ms for one alone that is 1.25x; a value above 1 means that each instance costs more
            // in company.
            const auto each = *time / count;
            table.push_back ({ std::to_string (count),
                               bench::formatNumber (100.0 * each / (hostBlock / 48000.0), 2, " %"),
                               bench::formatNumber (each / *one, 2, "x") });
        }

    return table;
}

const bench::Section costSection ("Instance, stereo, blocks of 512", makeCostTable);
const bench::Section setUpSection ("Instance set-up", makeSetUpTable);
const bench::Section scalingSection ("Instances side by side on one thread, 48 kHz, stereo, blocks of 512",
                                     makeScalingTable);
} // namespace

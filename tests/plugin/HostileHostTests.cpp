// Instances in the hands of a host that does all that it may, and some of what it should not, at once: preparing at
// any rate, sending blocks of any length, automating every parameter, switching tiers and going offline mid-stream,
// saving and restoring from its own threads, opening and closing editors, making and destroying instances while the
// others play, and feeding them signals that no microphone makes. What comes out stays finite and bounded, and a
// plain sine afterwards comes out as it does from a fresh instance.
//
// The dice are seeded from randomSeed(); the amount of work is fixed, whatever the seed and the machine.

#include "../editor/EditorFixture.h"
#include "../framework/ui/theme/ThemeFixture.h"
#include "editor/OrvEditor.h"
#include "platform/Launcher.h"
#include "support/RandomSeed.h"
#include "support/Threads.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cmath>
#include <functional>
#include <limits>
#include <mutex>
#include <random>
#include <thread>

namespace test
{
namespace
{
using Random = std::mt19937_64;

constexpr int maxHostBlock = 65536;
constexpr int numInstances = 3;
constexpr int numReplacements = 3;

/** How much audio one instance's audio thread plays, how much its host thread does, and the message thread. */
constexpr double audioSecondsPerInstance = 4.0;
constexpr int hostActionsPerInstance = 150;
constexpr int messageThreadActions = 60;

/** The loudest input is +24 dBFS and the output gain adds at most 12 dB. The resampler's ringing on a square wave and
    the saturation's makeup add less than another 12 dB, so anything above +48 dBFS is the chain running away.
*/
const float loudestInput = juce::Decibels::decibelsToGain (24.0f);
const float outputBound = juce::Decibels::decibelsToGain (48.0f);

constexpr std::array namedRates { 8000.0,  11025.0, 16000.0, 22050.0,  32000.0,  44056.0,  44100.0,
                                  48000.0, 88200.0, 96000.0, 176400.0, 192000.0, 352800.0, 384000.0 };

double pickRate (Random& random)
{
    if (random() % 4 == 0)
        return std::uniform_real_distribution (8000.0, 384000.0) (random);

    return namedRates[random() % namedRates.size()];
}

/** Hosts have been seen to prepare for no samples at all, or for one. */
int pickPreparedSize (Random& random)
{
    switch (random() % 8)
    {
        case 0: return 0;
        case 1: return 1 + static_cast<int> (random() % 16);
        case 2: return static_cast<int> (random() % (maxHostBlock + 1));
        default: return 17 + static_cast<int> (random() % 4080);
    }
}

int pickBlockSize (Random& random, int prepared)
{
    switch (random() % 8)
    {
        case 0: return 0;
        case 1: return static_cast<int> (random() % (maxHostBlock + 1));
        case 2:
        case 3:
            return std::min (prepared + static_cast<int> (random() % static_cast<unsigned> (3 * prepared + 1)),
                             maxHostBlock);
        default: return 1 + static_cast<int> (random() % static_cast<unsigned> (std::max (prepared, 1)));
    }
}

enum class Input
{
    sine,
    loudSine,
    loudSquare,
    direct,
    silence,
    noise,
    notANumber,
    infinities,
    denormals,
    sprinkledNaN,
    count
};

constexpr std::array<const char*, static_cast<size_t> (Input::count)> inputNames {
    "a sine",     "a +24 dBFS sine", "a +24 dBFS square",    "DC", "silence", "noise", "NaN",
    "infinities", "denormals",       "a sine with NaN in it"
};

void fill (juce::AudioBuffer<float>& buffer, Input input, Random& random)
{
    std::uniform_real_distribution<float> noise (-1.0f, 1.0f);
    const auto period = 8 + static_cast<int> (random() % 400);

    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
    {
        auto* samples = buffer.getWritePointer (channel);

        for (int i = 0; i < buffer.getNumSamples(); ++i)
        {
            const auto phase = static_cast<float> (i % period) / static_cast<float> (period);
            const auto sine = std::sin (juce::MathConstants<float>::twoPi * phase);

            samples[i] = [&]
            {
                switch (input)
                {
                    case Input::sine: return 0.5f * sine;
                    case Input::loudSine: return loudestInput * sine;
                    case Input::loudSquare: return phase < 0.5f ? loudestInput : -loudestInput;
                    case Input::direct: return channel == 0 ? 1.0f : -loudestInput;
                    case Input::noise: return noise (random);
                    case Input::notANumber: return std::numeric_limits<float>::quiet_NaN();
                    case Input::infinities: return i % 2 == 0 ? INFINITY : -INFINITY;
                    case Input::denormals:
                        return (i % 2 == 0 ? 1.0f : -1.0f) * std::numeric_limits<float>::denorm_min();
                    case Input::sprinkledNaN: return i % 97 == 0 ? std::numeric_limits<float>::quiet_NaN() : sine;
                    case Input::silence:
                    case Input::count: break;
                }

                return 0.0f;
            }();
        }
    }
}

/** What the abuse found, from any thread. */
class Findings
{
public:
    /** The context is only asked for when something is wrong. */
    void check (const juce::AudioBuffer<float>& buffer, const std::function<juce::String()>& context)
    {
        for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        {
            const auto* samples = buffer.getReadPointer (channel);

            for (int i = 0; i < buffer.getNumSamples(); ++i)
            {
                if (std::isfinite (samples[i]) && std::abs (samples[i]) <= outputBound)
                    continue;

                report (context() + ": sample " + juce::String (i) + " of channel " + juce::String (channel) + " is "
                        + juce::String (samples[i]));
                return;
            }

            raise (buffer.getMagnitude (channel, 0, buffer.getNumSamples()));
        }
    }

    void report (const juce::String& problem)
    {
        const std::scoped_lock lock (mutex);

        if (problems.size() < 10)
            problems.add (problem);
    }

    juce::StringArray takeProblems()
    {
        const std::scoped_lock lock (mutex);
        return std::exchange (problems, {});
    }

    float loudest() const { return peak.load(); }

private:
    void raise (float level)
    {
        auto current = peak.load();

        while (current < level && ! peak.compare_exchange_weak (current, level))
        {
        }
    }

    std::mutex mutex;
    juce::StringArray problems;
    std::atomic<float> peak { 0.0f };
};

/** Saved states that any instance's host thread may hand to any other. */
class SessionPool
{
public:
    void add (juce::MemoryBlock session)
    {
        const std::scoped_lock lock (mutex);
        sessions.push_back (std::move (session));
    }

    juce::MemoryBlock pick (Random& random)
    {
        const std::scoped_lock lock (mutex);
        return sessions.empty() ? juce::MemoryBlock() : sessions[random() % sessions.size()];
    }

private:
    std::mutex mutex;
    std::vector<juce::MemoryBlock> sessions;
};

void prepare (OrvProcessor& processor, double rate, int blockSize)
{
    processor.setRateAndBufferSizeDetails (rate, blockSize);
    processor.prepareToPlay (rate, blockSize);
}

/** A parameter change as the VST3 wrapper makes it, from inside the audio callback. */
void automate (juce::AudioProcessorParameter& parameter, float value)
{
    parameter.setValue (value);
    parameter.sendValueChangedMessageToListeners (value);
}

/** The host's audio thread: prepares, offline switches, automation and blocks of every size and content. */
void playHostileAudio (OrvProcessor& processor, Random random, Findings& findings, const std::atomic<bool>& stop)
{
    const auto& parameters = processor.getParameters();
    const auto channels = processor.getTotalNumOutputChannels();
    juce::AudioBuffer<float> storage (channels, maxHostBlock);
    juce::MidiBuffer midi;

    auto rate = pickRate (random);
    auto prepared = pickPreparedSize (random);
    prepare (processor, rate, prepared);

    for (double audioSeconds = 0.0; audioSeconds < audioSecondsPerInstance && ! stop;)
    {
        switch (random() % 20)
        {
            case 0:
                rate = pickRate (random);
                prepared = pickPreparedSize (random);
                prepare (processor, rate, prepared);
                break;

            case 1: processor.setNonRealtime (random() % 2 == 0); break;

            case 2:
            case 3:
                for (auto* parameter : parameters)
                    if (random() % 2 == 0)
                        automate (*parameter, std::uniform_real_distribution (0.0f, 1.0f) (random));
                break;

            default:
            {
                const auto numSamples = pickBlockSize (random, prepared);
                const auto input = static_cast<Input> (random() % static_cast<unsigned> (Input::count));
                juce::AudioBuffer<float> block (storage.getArrayOfWritePointers(), channels, numSamples);
                fill (block, input, random);
                processor.processBlock (block, midi);

                findings.check (block,
                                [&]
                                {
                                    return juce::String (rate) + " Hz, prepared for " + juce::String (prepared)
                                           + ", a block of " + juce::String (numSamples) + " of "
                                           + inputNames[static_cast<size_t> (input)];
                                });
                audioSeconds += numSamples / rate;
            }
        }
    }
}

/** Bytes that a host might hand over: a saved state cut short, one with bytes changed, or noise. */
juce::MemoryBlock damaged (juce::MemoryBlock session, Random& random)
{
    switch (random() % 3)
    {
        case 0: session.setSize (random() % (session.getSize() + 1)); break;

        case 1:
            for (int flips = 0; flips < 4 && session.getSize() > 0; ++flips)
            {
                auto& byte = static_cast<unsigned char*> (session.getData())[random() % session.getSize()];
                byte = static_cast<unsigned char> (byte ^ (1 + random() % 255));
            }
            break;

        default:
            session.setSize (random() % 2000);

            for (size_t i = 0; i < session.getSize(); ++i)
                static_cast<char*> (session.getData())[i] = static_cast<char> (random());
    }

    return session;
}

/** The host's other thread: saves and restores, whole or damaged, its own or another's, and gestures on knobs. */
void playHostileHost (OrvProcessor& processor, Random random, SessionPool& pool, const std::atomic<bool>& stop)
{
    const auto& parameters = processor.getParameters();

    for (int action = 0; action < hostActionsPerInstance && ! stop; ++action)
    {
        switch (random() % 5)
        {
            case 0:
            {
                juce::MemoryBlock session;
                processor.getStateInformation (session);
                pool.add (std::move (session));
                break;
            }

            case 1:
            {
                const auto session = pool.pick (random);
                processor.setStateInformation (session.getData(), static_cast<int> (session.getSize()));
                break;
            }

            case 2:
            {
                const auto session = damaged (pool.pick (random), random);
                processor.setStateInformation (session.getData(), static_cast<int> (session.getSize()));
                break;
            }

            default:
            {
                auto& parameter = *parameters[static_cast<int> (random() % static_cast<unsigned> (parameters.size()))];
                parameter.beginChangeGesture();
                parameter.setValueNotifyingHost (std::uniform_real_distribution (0.0f, 1.0f) (random));
                parameter.endChangeGesture();
            }
        }

        std::this_thread::yield();
    }
}

/** One instance with its editor, if open, and the host's two threads that play it. */
class HostedInstance
{
public:
    HostedInstance (std::unique_ptr<OrvProcessor> processorToHost,
                    int numChannels,
                    std::uint64_t seed,
                    Findings& findings,
                    SessionPool& pool)
        : processor (std::move (processorToHost))
    {
        if (numChannels == 1)
            processor->setBusesLayout (monoLayout());

        audio =
            std::thread (playHostileAudio, std::ref (*processor), Random (seed), std::ref (findings), std::cref (stop));
        host =
            std::thread (playHostileHost, std::ref (*processor), Random (seed + 1), std::ref (pool), std::cref (stop));
    }

    ~HostedInstance()
    {
        closeEditor();
        stop = true;
        waitForTheHost();
    }

    /** Delivers messages meanwhile, since the host's threads may be waiting for the message thread. */
    void waitForTheHost()
    {
        for (auto* thread : { &audio, &host })
        {
            if (! thread->joinable())
                continue;

            std::atomic<bool> ended { false };
            std::thread joiner (
                [&]
                {
                    thread->join();
                    ended = true;
                });
            EXPECT_TRUE (dispatchMessagesUntil ([&] { return ended.load(); })) << "a host thread hangs";
            joiner.join();
        }
    }

    void toggleEditor (juce::Component& window, Random& random)
    {
        if (editor != nullptr)
        {
            closeEditor();
            return;
        }

        editor = std::make_unique<OrvEditor> (*processor);
        window.addAndMakeVisible (*editor);

        if (random() % 2 == 0)
            editor->setSize (editor->getWidth() * (1 + static_cast<int> (random() % 2)), editor->getHeight());
    }

    void closeEditor() { editor.reset(); }

    static juce::AudioProcessor::BusesLayout monoLayout()
    {
        juce::AudioProcessor::BusesLayout mono;
        mono.inputBuses.add (juce::AudioChannelSet::mono());
        mono.outputBuses.add (juce::AudioChannelSet::mono());
        return mono;
    }

    std::unique_ptr<OrvProcessor> processor;

private:
    std::unique_ptr<OrvEditor> editor;
    std::atomic<bool> stop { false };
    std::thread audio, host;
};

//==============================================================================
/** A sine after the abuse: what an instance gives in its last quarter second, at 48 kHz and in the default state. */
float levelOfASineAfter (OrvProcessor& processor, const std::vector<Input>& before)
{
    constexpr double rate = 48000.0;
    constexpr int blockSize = 512;
    prepare (processor, rate, blockSize);

    const auto channels = processor.getTotalNumOutputChannels();
    juce::AudioBuffer<float> block (channels, blockSize);
    juce::MidiBuffer midi;
    Random random (1);

    for (const auto input : before)
    {
        for (int i = 0; i < 20; ++i)
        {
            fill (block, input, random);
            processor.processBlock (block, midi);
        }
    }

    constexpr int sineBlocks = 94, measuredBlocks = 24;
    double sumOfSquares = 0.0;

    for (int blockNumber = 0; blockNumber < sineBlocks; ++blockNumber)
    {
        for (int channel = 0; channel < channels; ++channel)
            for (int i = 0; i < blockSize; ++i)
                block.setSample (channel, i,
                                 0.25f
                                     * static_cast<float> (std::sin (juce::MathConstants<double>::twoPi * 440.0
                                                                     * (blockNumber * blockSize + i) / rate)));

        processor.processBlock (block, midi);

        if (blockNumber >= sineBlocks - measuredBlocks)
            for (int channel = 0; channel < channels; ++channel)
                for (int i = 0; i < blockSize; ++i)
                    sumOfSquares += juce::square (static_cast<double> (block.getSample (channel, i)));
    }

    return juce::Decibels::gainToDecibels (
        static_cast<float> (std::sqrt (sumOfSquares / (measuredBlocks * blockSize * channels))));
}

/** Puts an instance back into the state of a fresh one, as a user would by loading a project. */
void restoreFreshState (OrvProcessor& processor, const juce::MemoryBlock& freshSession)
{
    processor.setNonRealtime (false);
    processor.setStateInformation (freshSession.getData(), static_cast<int> (freshSession.getSize()));

    for (auto* parameter : processor.getParameters())
        parameter->setValueNotifyingHost (parameter->getDefaultValue());

    dispatchPendingMessages();
}
} // namespace

//==============================================================================
class HostileHost : public testing::Test
{
protected:
    HostileHost()
    {
        handInFonts();
        platform::setLauncher ([] (const platform::LaunchRequest&) { return true; });
    }

    ~HostileHost() override { platform::setLauncher ({}); }

    HomeFolder home;
    Instances instances;
    HeadlessWindow window;
    Findings findings;
    SessionPool pool;
};

TEST_F (HostileHost, TheOutputStaysFiniteAndBoundedAndComesBackToNormal)
{
    Random random (randomSeed());
    std::vector<std::unique_ptr<HostedInstance>> hosted;
    auto nextSeed = [&] { return random(); };

    for (int i = 0; i < numInstances; ++i)
        hosted.push_back (
            std::make_unique<HostedInstance> (instances.make(), i == 0 ? 1 : 2, nextSeed(), findings, pool));

    constexpr int replaceEvery = messageThreadActions / (numReplacements + 1);

    for (int action = 1; action <= messageThreadActions; ++action)
    {
        auto& target = *hosted[random() % hosted.size()];
        auto& state = target.processor->state;

        if (action % replaceEvery == 0 && action < messageThreadActions)
        {
            const auto channels = target.processor->getTotalNumOutputChannels();
            std::erase_if (hosted, [&] (const auto& h) { return h.get() == &target; });
            hosted.push_back (
                std::make_unique<HostedInstance> (instances.make(), channels, nextSeed(), findings, pool));
        }
        else if (const auto choice = random() % 3; choice == 0)
        {
            target.toggleEditor (window, random);
        }
        else
        {
            auto& field = choice == 1 ? state.resampling : state.fullQualityExports;
            field.set (! field.get());
        }

        runMessageLoopFor (std::chrono::milliseconds (20));
    }

    for (auto& instance : hosted)
    {
        instance->closeEditor();
        instance->waitForTheHost();
    }

    for (const auto& problem : findings.takeProblems())
        ADD_FAILURE() << problem;

    std::cout << "Loudest block: " << juce::Decibels::gainToDecibels (findings.loudest()) << " dBFS" << std::endl;

    // Whatever the host did, a user who loads a fresh project into the instance hears what a fresh instance plays.
    const std::vector nastyInputs { Input::notANumber, Input::infinities, Input::loudSquare,
                                    Input::denormals,  Input::direct,     Input::sprinkledNaN };

    for (auto& instance : hosted)
    {
        auto& abused = *instance->processor;
        const auto fresh = instances.make();

        if (abused.getTotalNumOutputChannels() == 1)
            fresh->setBusesLayout (HostedInstance::monoLayout());

        juce::MemoryBlock freshSession;
        fresh->getStateInformation (freshSession);
        restoreFreshState (abused, freshSession);

        // Both run the same chain from the same prepare, and the networks and filters forget what came before within
        // milliseconds, well before the quarter second that is measured: what is left is far below a tenth of a dB.
        // A state that the abuse poisoned, or a ramp that never ends, is off by decibels.
        const auto expected = levelOfASineAfter (*fresh, {});
        EXPECT_NEAR (levelOfASineAfter (abused, nastyInputs), expected, 0.1f)
            << abused.getTotalNumOutputChannels() << " channels";
    }
}
} // namespace test

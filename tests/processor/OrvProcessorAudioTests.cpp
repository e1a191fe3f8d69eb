/*
 * Renders test signals through the whole processor by way of ProcessorFixture and checks samples,
 * meters, latency and real-time behaviour. Expected sound comes from a reference built here of
 * network, gains and high-pass, from a second instance, or from the delayed input. An instance is
 * prepared before it renders, and rendering overwrites the buffer it is given, so tests make fresh
 * copies of their input. Meters hold their reading until taken, which makes the order of renders
 * and readings matter.
 */
#include "framework/services/DevCommands.h"
#include "nn/model/ModelBlob.h"
#include "nn/ReferenceNetwork.h"
#include "processor/engine/NetworkDescriptor.h"
#include "ProcessorFixture.h"
#include "support/AllocationCounter.h"
#include "support/LockCounter.h"
#include "support/Threads.h"

#include <gmock/gmock.h>

#include <thread>
#include <tuple>

using namespace test;

namespace
{
void runCommand (const juce::String& name, const juce::String& argument)
{
    tarvik::e2e::DevCommands::instance().run (name, argument);
}

// Reads the meter and puts it back to its floor in one atomic step, so the next reading covers
// only what is rendered after this one.
float takeMeter (OrvProcessor& processor, int slot)
{
    return processor.inputMeters[static_cast<size_t> (slot)].exchange (OrvProcessor::meterFloorDb);
}

/** The second-order high-pass that ends the chain, written out as its state-variable form. */
struct ReferenceHighPass
{
    explicit ReferenceHighPass (double cutoffHz, double rate)
        : g (static_cast<float> (std::tan (juce::MathConstants<double>::pi * cutoffHz / rate))),
          a1 (1.0f / ((g + k) * g + 1.0f))
    {
    }

    // Takes one sample and moves the filter's state on, so samples must be fed once each and in
    // order.
    float operator() (float x)
    {
        // The high-pass output depends on the two integrators it feeds, so it is solved for
        // directly; a1 is the reciprocal of 1 + k * g + g * g from that solution.
        const auto hp = (x - (g + k) * s1 - s2) * a1;
        const auto t1 = g * hp;
        const auto bp = t1 + s1;
        // Each state moves by twice its integrator's step, as the trapezoidal rule asks: t1 is
        // already in bp and is added once more.
        s1 = bp + t1;
        s2 = s2 + 2.0f * (g * bp);
        return hp;
    }

    static constexpr float k = 1.4142135f;
    // g must stay declared before a1, because members are initialised in this order and a1 is
    // computed from g.
    float g, a1, s1 = 0.0f, s2 = 0.0f;
};

// Amplitude, not power: 20 dB is a factor of 10 and -6.02 dB is about one half.
float decibelsToGain (float decibels)
{
    return std::pow (10.0f, decibels / 20.0f);
}
} // namespace

TEST (AudioRoad, TheWetPathIsThePlainChainAtTheEngineRate)
{
    // At 96 kHz there is no resampling, and at the default drive the saturation stays out. After a tenth of a second of
    // silence the gains have settled on the mode's and the chain is at rest, so from there it is: drive gain, network,
    // one sample of alignment, makeup, half wet and half dry against the input one sample late, and the high-pass.
    for (const auto mode : { 0, 1 })
    {
        ProcessorFixture instance (1);
        instance.set ("mode", static_cast<float> (mode));
        instance.prepare (96000.0, 256);

        const auto& descriptor = mode == 0 ? cleanNetworkDescriptor (0) : modNetworkDescriptor (0);
        const auto blob = nn::readModelBlob (descriptor.getBlob(), nn::makeModelBlobKey());
        ASSERT_TRUE (blob.has_value());
        // The reference runs on the weights read from the product's own blob, so a difference in
        // the result comes from the processing around them and not from other data.
        ReferenceNetwork network (blob->descriptor, blob->weights, nn::cpuLevel(), false);

        auto& state = instance.processor.state;
        const auto driveGain = decibelsToGain ((mode == 0 ? state.recDriveDb : state.modDriveDb).evaluate (0.5f));
        const auto makeupGain = decibelsToGain ((mode == 0 ? state.recMakeupDb : state.modMakeupDb).evaluate (0.5f));
        const auto ownDelay = mode == 0 ? 0 : 1;

        // 9728 samples, about 101 ms at 96 kHz, and a whole number of blocks, so the tone starts
        // on a block boundary.
        constexpr size_t leadIn = 38 * 256;
        const auto input = sine (9600, 330.0, 96000.0, 0.25f);
        auto signal = instance.copies (std::vector<float> (leadIn, 0.0f));
        signal[0].insert (signal[0].end(), input.begin(), input.end());
        instance.render (signal, 256);

        ReferenceHighPass highPass (state.dcBlockHz, 96000.0);
        std::vector<float> wet;

        for (size_t i = 0; i < input.size(); ++i)
        {
            wet.push_back (network.step ({ input[i] * driveGain }));

            // Both networks arrive one sample late: the clean one by its alignment, the mod one by itself.
            const auto aligned =
                i >= static_cast<size_t> (1 - ownDelay) ? wet[i - static_cast<size_t> (1 - ownDelay)] : 0.0f;
            const auto dry = i >= 1 ? input[i - 1] : 0.0f;
            const auto expected = highPass (aligned * makeupGain * 0.5f + 0.5f * dry);
            ASSERT_NEAR (signal[0][leadIn + i], expected, 2.0e-6f) << "mode " << mode << ", sample " << i;
        }
    }
}

TEST (AudioRoad, NothingAllocatesOrWaitsWhateverTheHostAndTheUserDo)
{
    // The counter sees a lock that is free, which never waits, as well as one that would.
    const juce::CriticalSection lock;
    ASSERT_EQ (countMutexLocks ([&] { const juce::ScopedLock locked (lock); }), canCountLocks() ? 1u : 0u);

    for (const auto rate : { 44100.0, 48000.0, 96000.0 })
    {
        ProcessorFixture instance;
        instance.prepare (rate, 512);

        auto sound = instance.copies (sine (512, 440.0, rate, 0.5f));
        auto silence = instance.copies (std::vector<float> (512, 0.0f));
        std::size_t allocations = 0, locks = 0;

        const auto block = [&] (auto& signal, int blockSize)
        {
            // The copy allocates, so it is made outside the counted call. It also keeps the source
            // signal unspoilt for later rounds, since rendering works in place.
            auto copy = signal;
            locks +=
                countMutexLocks ([&] { allocations += countAllocations ([&] { instance.render (copy, blockSize); }); });
        };

        for (int round = 0; round < 40; ++round)
        {
            // The periods differ so that the settings meet in many combinations. The mode flips
            // every 5 rounds, inOut is off in rounds 10, 21 and 32, and the bypass is on in rounds
            // 12, 25 and 38. Odd rounds ask for blocks of 100, which do not divide 512 evenly.
            instance.set ("mode", static_cast<float> (round / 5 % 2));
            instance.set ("drive", static_cast<float> (round % 7) / 6.0f);
            instance.set ("mix", static_cast<float> (round % 3) / 2.0f);
            instance.set ("output", static_cast<float> (round % 5) - 2.0f);
            instance.set ("inOut", round % 11 == 10 ? 0.0f : 1.0f);
            instance.set ("bypass", round % 13 == 12 ? 1.0f : 0.0f);
            block (round % 4 == 3 ? silence : sound, round % 2 == 0 ? 512 : 100);

            // Switched after round 20, so 19 more rounds run with the new setting. This call and
            // the parameter changes lie outside the counters; only rendering is held to zero.
            if (round == 20)
                instance.processor.state.resampling.set (true);
        }

        EXPECT_EQ (allocations, 0u) << rate;

        if (canCountLocks())
        {
            EXPECT_EQ (locks, 0u) << rate;
        }
    }
}

TEST (AudioRoad, ABadSampleIsSilenceAndPoisonsNothing)
{
    const auto clean = sine (4800, 500.0, 48000.0, 0.4f);
    auto spoilt = clean;
    auto withZeros = clean;

    // Two bad samples side by side in the first block of 480, and one in the fifth, once the
    // engine is well under way.
    for (const auto& [index, value] : { std::pair { 100, std::numeric_limits<float>::quiet_NaN() },
                                        { 101, std::numeric_limits<float>::infinity() },
                                        { 2000, -std::numeric_limits<float>::infinity() } })
    {
        spoilt[static_cast<size_t> (index)] = value;
        withZeros[static_cast<size_t> (index)] = 0.0f;
    }

    // Offline, so that a pause between blocks on a busy machine, which a live instance takes for a stall and answers
    // with a reset, cannot part the two renders.
    ProcessorFixture first, second;

    for (auto* instance : { &first, &second })
    {
        instance->processor.setNonRealtime (true);
        instance->prepare (48000.0, 480);
    }

    auto signal = first.copies (spoilt);
    auto expected = second.copies (withZeros);
    first.render (signal, 480);
    second.render (expected, 480);
    // Exact equality: a bad sample must act just like a zero, both at its place and in all that
    // follows. A NaN left in the output would fail too, as it equals nothing.
    EXPECT_EQ (signal, expected);

    // The meters read what the engine reads.
    for (int slot = 0; slot < 2; ++slot)
        EXPECT_EQ (takeMeter (first.processor, slot), takeMeter (second.processor, slot)) << slot;
}

TEST (AudioRoad, TheMetersShowTheDrivenInputWhileEngaged)
{
    ProcessorFixture instance;
    instance.prepare (48000.0, 512);
    auto& processor = instance.processor;
    EXPECT_EQ (processor.meterCount, 2);

    auto halfScale = instance.copies (sine (512, 440.0, 48000.0, 0.5f));
    instance.render (halfScale, 512);
    // A sine with a peak of 0.5 reads 20 * log10 (0.5) = -6.02 dB, so the meter shows peak and not
    // RMS.
    EXPECT_NEAR (takeMeter (processor, 0), -6.02f, 0.05f);

    // At full drive the meters read 4.75 dB higher.
    instance.set ("drive", 1.0f);
    halfScale = instance.copies (sine (512, 440.0, 48000.0, 0.5f));
    instance.render (halfScale, 512);
    EXPECT_NEAR (takeMeter (processor, 1), -6.02f + 4.75f, 0.05f);

    // Slot 0 still holds the peak of the full-drive render, as only slot 1 was read after it.
    // Without this the silence would be hidden behind that reading.
    takeMeter (processor, 0);
    auto silence = instance.copies (std::vector<float> (512, 0.0f));
    instance.render (silence, 512);
    EXPECT_EQ (takeMeter (processor, 0), -100.0f);

    for (const auto& [id, value] : { std::pair { "inOut", 0.0f }, { "bypass", 1.0f } })
    {
        // A new instance for each switch, so that neither an earlier reading nor the other switch
        // can affect the result.
        ProcessorFixture disengaged;
        disengaged.prepare (48000.0, 512);
        disengaged.set (id, value);
        halfScale = disengaged.copies (sine (512, 440.0, 48000.0, 0.5f));
        disengaged.render (halfScale, 512);
        EXPECT_EQ (takeMeter (disengaged.processor, 0), OrvProcessor::meterFloorDb) << id;
    }
}

TEST (AudioRoad, TheTestToneTakesThePlaceOfTheInput)
{
    ProcessorFixture instance;
    instance.prepare (48000.0, 512);
    auto& processor = instance.processor;

    // The input is silent, so any level read comes from the tone. The quiet cases follow louder
    // ones, which shows that a new argument replaces the old level.
    for (const auto& [argument, expectedDb] :
         { std::pair { juce::String ("0"), 0.0f }, { "-100", -100.0f }, { "-20", -20.0f }, { "off", -100.0f } })
    {
        runCommand ("tone", argument);
        auto silence = instance.copies (std::vector<float> (4800, 0.0f));
        instance.render (silence, 512);
        EXPECT_NEAR (takeMeter (processor, 0), expectedDb, 0.01f) << argument;
    }

    // "Off" is not "off": it reads as a level of 0 dB.
    runCommand ("tone", "Off");
    auto silence = instance.copies (std::vector<float> (4800, 0.0f));
    instance.render (silence, 512);
    EXPECT_NEAR (takeMeter (processor, 0), 0.0f, 0.01f);
    // Needed because "Off" has just started the tone again at 0 dB.
    runCommand ("tone", "off");
}

TEST (AudioRoad, TheOutputGainStaysWhenOutAndGoesWithTheBypass)
{
    // Out gives the dry signal at the output level the user chose; the host's bypass gives it as it came in.
    for (const auto& [id, value, keepsOutputGain] : { std::tuple { "inOut", 0.0f, true }, { "bypass", 1.0f, false } })
    {
        ProcessorFixture instance (1);
        instance.prepare (96000.0, 512);
        instance.set ("output", 6.0f);
        instance.set (id, value);

        // The level is read back from the parameter, so the gain follows the value the processor
        // holds even if setting 6 dB did not land on it exactly.
        const auto outputDb = instance.processor.parameters.getRawParameterValue ("output")->load();
        const auto gain = keepsOutputGain ? decibelsToGain (outputDb) : 1.0f;
        const auto latency = static_cast<size_t> (instance.processor.getLatencySamples());

        const auto input = sine (19200, 440.0, 96000.0, 0.25f);
        auto signal = instance.copies (input);
        instance.render (signal, 512);

        // After the fade to dry (10 ms) and the output ramp (20 ms).
        for (size_t i = 3840; i < input.size(); ++i)
            ASSERT_FLOAT_EQ (signal[0][i], input[i - latency] * gain) << id << ", sample " << i;
    }
}

TEST (AudioRoad, TierSwitchesAndRestoresMeetARunningAudioThreadCleanly)
{
    ProcessorFixture instance;
    instance.prepare (48000.0, 256);

    juce::MemoryBlock saved;
    // Saved before any thread starts, so the restores below only read this block.
    instance.processor.getStateInformation (saved);

    std::atomic<bool> stop { false };
    std::atomic<bool> finite { true };

    std::thread audio (
        [&]
        {
            auto sound = instance.copies (sine (256, 440.0, 48000.0, 0.5f));

            while (! stop)
            {
                // The buffer is rendered in place again and again, so each block's output is the
                // next one's input.
                instance.render (sound, 256);

                for (const auto& channel : sound)
                    for (const auto sample : channel)
                        if (! std::isfinite (sample))
                            finite = false;
            }
        });

    // Resampling is toggled on the message thread, ending switched off at i = 5, while the other
    // task restores the saved state and the audio thread keeps rendering.
    runConcurrently ({ [&]
                       {
                           for (int i = 0; i < 6; ++i)
                               runOnMessageThread ([&] { instance.processor.state.resampling.set (i % 2 == 0); });
                       },
                       [&]
                       {
                           for (int i = 0; i < 6; ++i)
                               instance.processor.setStateInformation (saved.getData(),
                                                                       static_cast<int> (saved.getSize()));
                       } });

    stop = true;
    // The thread uses the instance and both flags by reference, so it has to end before they go
    // out of scope. Joining also makes the last block's verdict count before finite is read.
    audio.join();
    EXPECT_TRUE (finite);
}

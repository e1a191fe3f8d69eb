// The VST3 in the hands of a host that breaks VST3's rules of order, threads, arrangements and sample sizes, through
// the bare interfaces: blocks outside an activation, reconfigurations from another thread while blocks play, a set-up
// while active, arrangements that the plug-in does not take, and samples of the wrong size. Each is refused, with
// silence where the block declared outputs, or taken as VST3 would have it, and nothing breaks.

#include "host/BareVst3Host.h"
#include "host/FreshHome.h"
#include "host/HostStream.h"
#include "host/Signals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <iostream>
#include <thread>
#include <vector>

namespace test
{
namespace
{
using namespace Steinberg;
using namespace Steinberg::Vst;
using Block = BareVst3Host::Block;

constexpr double hostRate = 48000.0;
constexpr int blockSize = 512;

/** A block of a tone, its outputs filled with what a refusal must overwrite. */
std::unique_ptr<Block> toneBlock()
{
    auto block = std::make_unique<Block> (blockSize);

    // Both channels carry the same tone with a peak of 0.5, and it starts again from phase zero in
    // each block, so consecutive blocks are identical.
    for (size_t i = 0; i < blockSize; ++i)
        block->inputSamples[0][i] = block->inputSamples[1][i] = 0.5f * std::sin (0.05f * static_cast<float> (i));

    for (auto& channel : block->outputSamples)
        std::fill (channel.begin(), channel.end(), 1.0f);

    // Cleared here so that the flags a refusal test finds afterwards must have been set by the
    // process call.
    block->output.silenceFlags = 0;
    return block;
}

// Silence means exactly zero in all channels: a single small remainder counts as sound.
bool isSilent (const Block& block)
{
    return std::all_of (block.outputSamples.begin(), block.outputSamples.end(),
                        [] (const auto& channel)
                        { return std::all_of (channel.begin(), channel.end(), [] (float x) { return x == 0.0f; }); });
}

// The limit of 16 is 32 times the tone's peak of 0.5. It leaves room for whatever gain the plug-in
// adds and catches garbage, not a wrong level.
bool isFiniteAndBounded (const Block& block)
{
    return std::all_of (block.outputSamples.begin(), block.outputSamples.end(),
                        [] (const auto& channel)
                        {
                            return std::all_of (channel.begin(), channel.end(),
                                                [] (float x) { return std::isfinite (x) && std::abs (x) < 16.0f; });
                        });
}

/** A block that plays: a result of kResultOk and sound at the outputs. */
void expectPlays (BareVst3Host& host, const char* after)
{
    auto block = toneBlock();
    EXPECT_EQ (host.process (*block), kResultOk) << after;
    EXPECT_FALSE (isSilent (*block)) << after;
}

// A refusal has three parts: the result kResultFalse, the ones in the outputs overwritten with
// zeros, and the silence flags set. A host that ignores the result then still plays silence.
void expectRefusedWithSilence (BareVst3Host& host, const char* when)
{
    auto block = toneBlock();
    EXPECT_EQ (host.process (*block), kResultFalse) << when;
    EXPECT_TRUE (isSilent (*block)) << when;
    // One bit per channel: 3 is binary 11, both channels of the stereo output.
    EXPECT_EQ (block->output.silenceFlags, 3u) << when;
}

// Reads the first bus of that direction. If the call writes nothing, the answer stays 0, which
// equals neither mono nor stereo, so the comparisons in the tests fail.
SpeakerArrangement currentArrangement (BareVst3Host& host, BusDirection direction)
{
    SpeakerArrangement arrangement = 0;
    host.processor().getBusArrangement (direction, 0, arrangement);
    return arrangement;
}
} // namespace

// Takes one instance through the states in order, with a block tried in each. The set-up is made
// once, so the second activation also shows that it outlasts a deactivation.
TEST (HostRules, ABlockPlaysOnlyBetweenAnActivationAndTheDeactivation)
{
    const FreshHome home;
    BareVst3Host host;
    ASSERT_EQ (host.setUp (hostRate, blockSize), kResultOk);

    // A mono, then a stereo arrangement while inactive, and blocks with no activation.
    SpeakerArrangement mono[] { SpeakerArr::kMono }, stereo[] { SpeakerArr::kStereo };
    EXPECT_EQ (host.processor().setBusArrangements (mono, 1, mono, 1), kResultOk);
    // Back to stereo, because the blocks that follow have two channels and the refusal check
    // expects both silence flags.
    EXPECT_EQ (host.processor().setBusArrangements (stereo, 1, stereo, 1), kResultOk);
    expectRefusedWithSilence (host, "before any activation");
    // Processing switched on does not stand in for an activation: the block after it must be
    // refused like the one before.
    host.processor().setProcessing (true);
    expectRefusedWithSilence (host, "processing, but never activated");

    host.start();
    expectPlays (host, "the activation");

    host.stop();
    expectRefusedWithSilence (host, "after the deactivation");

    host.start();
    expectPlays (host, "a second activation");
}

// The rows run in order on one instance, and a refusal may leave the layout of the row before.
// "5.1" expects mono because "stereo in, mono out" has just left mono, and "no buses" expects the
// stereo left by the eight buses. Moving or adding a row can change what later rows must expect.
TEST (HostRules, OnlyTheArrangementsOfThePluginsLayoutsAreTakenAndOnlyWhileInactive)
{
    struct Case
    {
        const char* name;
        std::vector<SpeakerArrangement> inputs, outputs;
        tresult expected;
        SpeakerArrangement after; ///< The output's arrangement then: the one asked for, the nearest, or the last.
    };

    const auto stereo = SpeakerArr::kStereo, mono = SpeakerArr::kMono;
    // An arrangement has one bit per speaker; here all 64 are set but bit 27.
    const SpeakerArrangement seenFromAHost = static_cast<SpeakerArrangement> (0xfffffffff7ffffffull);

    // A refusal leaves the layout with the output asked for, as VST3 asks, where there is one.
    const Case cases[] {
        { "stereo", { stereo }, { stereo }, kResultOk, stereo },
        { "mono", { mono }, { mono }, kResultOk, mono },
        { "mono in, stereo out", { mono }, { stereo }, kResultFalse, stereo },
        { "stereo in, mono out", { stereo }, { mono }, kResultFalse, mono },
        { "5.1", { SpeakerArr::k51 }, { SpeakerArr::k51 }, kResultFalse, mono },
        { "every speaker but one", { seenFromAHost }, { seenFromAHost }, kResultFalse, mono },
        { "no speakers", { SpeakerArr::kEmpty }, { SpeakerArr::kEmpty }, kResultFalse, mono },
        { "eight buses each way", std::vector (8, stereo), std::vector (8, stereo), kResultFalse, stereo },
        { "no buses", {}, {}, kResultFalse, stereo },
        { "no output bus", { mono }, {}, kResultFalse, stereo },
    };

    const FreshHome home;
    BareVst3Host host;
    ASSERT_EQ (host.setUp (hostRate, blockSize), kResultOk);

    // Each row is taken by value, since setBusArrangements wants pointers to lists that it may
    // write, which the constant table cannot give.
    for (auto [name, inputs, outputs, expected, after] : cases)
    {
        const auto result = host.processor().setBusArrangements (inputs.data(), static_cast<int32> (inputs.size()),
                                                                 outputs.data(), static_cast<int32> (outputs.size()));
        EXPECT_EQ (result, expected) << name;
        EXPECT_EQ (currentArrangement (host, kOutput), after) << name;
        // Input and output always end up alike, even when different ones were asked for: "mono in,
        // stereo out" is refused and leaves stereo on both sides.
        EXPECT_EQ (currentArrangement (host, kInput), after) << name;
    }

    // A count of one with no list behind it must be refused without reading the list. The last row
    // left stereo, and the checks while active rely on that.
    EXPECT_EQ (host.processor().setBusArrangements (nullptr, 1, nullptr, 1), kResultFalse) << "missing lists";

    // While active the stereo arrangement that was active stays, and plays.
    host.start();
    SpeakerArrangement monoList[] { mono };
    EXPECT_EQ (host.processor().setBusArrangements (monoList, 1, monoList, 1), kResultFalse);
    EXPECT_EQ (host.component().activateBus (kAudio, kInput, 0, false), kResultFalse);
    EXPECT_EQ (currentArrangement (host, kInput), stereo);
    expectPlays (host, "a refused arrangement while active");
}

TEST (HostRules, ABlockOfAnotherSampleSizeThanTheSetUpIsRefusedAndSilencedAsItDeclares)
{
    const FreshHome home;
    BareVst3Host host;
    ASSERT_EQ (host.setUp (hostRate, blockSize), kResultOk);
    // The rest of the test rests on this: the plug-in takes no doubles, so a block of them can
    // never match its set-up.
    ASSERT_NE (host.processor().canProcessSampleSize (kSample64), kResultOk);

    // The refused set-up must leave the earlier one for floats in force, as that is what the
    // activation below starts with.
    ProcessSetup doubles { kOffline, kSample64, blockSize, hostRate };
    EXPECT_EQ (host.processor().setupProcessing (doubles), kResultFalse);
    host.start();

    // Ones, so that zeros found later were written by the refusal. Input and output share these
    // arrays, as in a host that processes in place.
    std::vector<std::vector<double>> samples (2, std::vector<double> (blockSize, 1.0));
    std::vector<double*> channels { samples[0].data(), samples[1].data() };
    auto block = toneBlock();
    // The lists for floats and doubles share their storage in the VST3 structure, so this replaces
    // the block's float lists. The silence is therefore looked for in samples and not in the
    // block's own outputs.
    block->input.channelBuffers64 = channels.data();
    block->output.channelBuffers64 = channels.data();
    block->data.symbolicSampleSize = kSample64;

    EXPECT_EQ (host.process (*block), kResultFalse);

    // The silence has to be as long as the declared size says: 512 zeros written as floats would
    // cover only 256 doubles and leave the other 256 at 1.0.
    for (const auto& channel : samples)
        EXPECT_TRUE (std::all_of (channel.begin(), channel.end(), [] (double x) { return x == 0.0; }));

    expectPlays (host, "a block of doubles");
}

// Compares two instances: one prepared at the new rate from the start, and one that has played at
// the old rate and is set up again with no stop in between. Latency and sound must agree.
TEST (HostRules, ASetUpWhileActiveTakesEffectAsAfterADeactivation)
{
    constexpr double newRate = 96000.0;
    const auto tone = toneAfterSilence (BareVst3Host::numChannels, 4800, 48000, newRate);

    // What a host that keeps the rules hears at the new rate.
    const auto expected = [&]
    {
        // The reference lives inside the lambda, so its host and its home are gone before the
        // second home takes over HOME.
        const FreshHome home;
        BareVst3Host host;
        EXPECT_EQ (host.setUp (newRate, blockSize), kResultOk);
        host.start();
        return std::pair { host.render (tone, blockSize), host.processor().getLatencySamples() };
    }();

    const FreshHome home;
    BareVst3Host host;
    ASSERT_EQ (host.setUp (hostRate, blockSize), kResultOk);
    host.start();
    // Sound at the old rate leaves the processing with a past. Anything of it that outlived the
    // new set-up would show in the last comparison.
    host.render (toneAfterSilence (BareVst3Host::numChannels, 4800, 9600, hostRate), blockSize);
    const auto latencyBefore = host.processor().getLatencySamples();

    EXPECT_EQ (host.setUp (newRate, blockSize), kResultOk);
    EXPECT_EQ (host.processor().getLatencySamples(), expected.second);
    // Without this the latency check would prove little: had both rates the same latency, an
    // ignored set-up would pass it too.
    EXPECT_NE (host.processor().getLatencySamples(), latencyBefore);
    EXPECT_LE (largestDifference (host.render (tone, blockSize), expected.first), 1.0e-6f);
}

// One thread plays blocks without pause while the test's own thread reconfigures. A block may be
// played or refused, but must not come out half processed.
TEST (HostRules, ReconfigurationsFromTheMainThreadNeverMeetABlockInFlight)
{
    const FreshHome home;
    BareVst3Host host;
    ASSERT_EQ (host.setUp (hostRate, blockSize), kResultOk);
    host.start();

    std::atomic<bool> done { false };
    std::atomic<int> played { 0 }, refused { 0 }, broken { 0 };

    std::thread audio (
        [&]
        {
            while (! done.load())
            {
                auto block = toneBlock();
                const auto result = host.process (*block);

                // Broken is a block with non-finite or huge samples, or one refused with its
                // outputs not silenced, such as the ones that toneBlock() put there.
                if (! isFiniteAndBounded (*block) || (result != kResultOk && ! isSilent (*block)))
                    ++broken;

                ++(result == kResultOk ? played : refused);
            }
        });

    // Every reconfiguration that VST3 allows only while inactive, as a careless host sends them while blocks play.
    SpeakerArrangement stereo[] { SpeakerArr::kStereo };

    // Size and rate change at different paces: round 0 sets 256 at 44100, round 1 512 at 48000,
    // round 2 256 at 48000, round 3 512 at 44100. The blocks stay at 512, so in even rounds they
    // are longer than announced.
    for (int round = 0; round < 60; ++round)
    {
        auto& component = host.component();
        auto& processor = host.processor();
        ProcessSetup setup { kRealtime, kSample32, round % 2 == 0 ? 256 : blockSize,
                             round % 3 == 0 ? 44100.0 : hostRate };

        // The set-up is sent twice, first while the component is active and again after the
        // deactivation.
        processor.setupProcessing (setup);
        component.setActive (false);
        processor.setBusArrangements (stereo, 1, stereo, 1);
        component.activateBus (kAudio, kOutput, 0, true);
        processor.setupProcessing (setup);
        // The activation has to come last: the wait below ends only when two more blocks have
        // played.
        component.setActive (true);

        // Blocks play between the rounds too, so that each round meets one in flight.
        for (const auto playedBefore = played.load(); played.load() < playedBefore + 2;)
            std::this_thread::yield();
    }

    // The thread must be joined before the counters are judged and before the host that it uses
    // goes out of scope.
    done = true;
    audio.join();

    EXPECT_EQ (broken.load(), 0);
    EXPECT_GT (played.load(), 0);
    // The refusals are printed and not checked, as their number depends on how the threads happen
    // to meet.
    std::cout << played.load() << " blocks played, " << refused.load() << " refused\n";
}

// Stricter than the test before it: saving and restoring are allowed while active, so here a
// refused block counts as dropped.
TEST (HostRules, SavesAndRestoresWhileBlocksPlayCostNoBlock)
{
    const FreshHome home;
    BareVst3Host host;
    ASSERT_EQ (host.setUp (hostRate, blockSize), kResultOk);
    host.start();

    HostStream saved;
    ASSERT_EQ (host.component().getState (&saved), kResultOk);

    std::atomic<bool> done { false };
    std::atomic<int> played { 0 }, dropped { 0 };

    std::thread audio (
        [&]
        {
            while (! done.load())
            {
                auto block = toneBlock();
                ++(host.process (*block) == kResultOk && isFiniteAndBounded (*block) ? played : dropped);
            }
        });

    // An EXPECT and not an ASSERT in this loop: an ASSERT would return with the thread still
    // joinable, and its destructor would end the whole program.
    for (int round = 0; round < 300; ++round)
    {
        HostStream restored (saved.bytes()), savedAgain;
        EXPECT_EQ (host.component().setState (&restored), kResultOk);
        EXPECT_EQ (host.component().getState (&savedAgain), kResultOk);
    }

    // The rounds may be over before the audio thread has done much; ten played blocks make sure
    // that zero dropped means something.
    while (played.load() < 10)
        std::this_thread::yield();

    done = true;
    audio.join();
    EXPECT_EQ (dropped.load(), 0);
}
} // namespace test

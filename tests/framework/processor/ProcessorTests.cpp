/*
 * Drives the Processor base class through a small subclass that records what reaches its
 * processAudio. The base splits host blocks, detects stalls, mirrors the bypass parameter into a
 * flag and delays bypassed audio; the subclass notes piece sizes and stall states. Time comes from
 * nowMs, which moves only when a test moves it, so gaps between blocks are exact. The remaining
 * tests check the accepted layouts and how the outcome of a state restore reaches a
 * RestoreVerdict.
 */
#include "framework/processor/Processor.h"
#include "framework/processor/RestoreVerdict.h"

#include <gtest/gtest.h>

#include <numeric>
#include <thread>

namespace
{
tarvik::BusSpec stereoOrMono()
{
    using Set = juce::AudioChannelSet;
    // Each entry is an input and an output. A mix such as mono to stereo isn't listed and is
    // therefore refused.
    return { .supportedLayouts = { { Set::stereo(), Set::stereo() }, { Set::mono(), Set::mono() } } };
}

juce::AudioProcessorValueTreeState::ParameterLayout bypassOnly()
{
    juce::AudioProcessorValueTreeState::ParameterLayout layout;
    layout.add (std::make_unique<juce::AudioParameterBool> (juce::ParameterID ("bypass", 1), "Bypass", false));
    return layout;
}

/** Notes what reaches the product's hook, on a clock of its own. */
class RecordingProcessor final : public tarvik::Processor
{
public:
    RecordingProcessor() : tarvik::Processor ("Recorder", stereoOrMono(), bypassOnly(), "PARAMS", nullptr)
    {
        // Hands the base the address of the flags, so that a test can see which bits processBlock
        // changes.
        bypassFlags = &flags;
    }

    void processAudio (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&) override
    {
        pieces.push_back (buffer.getNumSamples());
        stalls.push_back (isStalled());

        // Marks each sample with its index in the host's block, to show that the pieces cover it in order.
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            buffer.setSample (0, i, static_cast<float> (seen++));
    }

    juce::AudioProcessorParameter* getBypassParameter() const override { return parameters.getParameter ("bypass"); }
    void releaseResources() override {}
    juce::AudioProcessorEditor* createEditor() override { return nullptr; }

    void runBlock (int numSamples)
    {
        juce::AudioBuffer<float> buffer (2, numSamples);
        // A new AudioBuffer holds undefined samples.
        buffer.clear();
        juce::MidiBuffer midi;
        processBlock (buffer, midi);
    }

    using tarvik::Processor::setLatencySamples;

    double nowMs = 5000.0;
    juce::uint32 flags = 0;
    std::vector<int> pieces;
    std::vector<bool> stalls;
    int seen = 0;

private:
    double currentTimeMs() const noexcept override { return nowMs; }
};
} // namespace

TEST (Processor, AcceptsOnlyTheListedLayouts)
{
    using Set = juce::AudioChannelSet;
    const auto spec = stereoOrMono();

    const struct
    {
        Set input, output;
        bool accepted;
    } cases[] { { Set::stereo(), Set::stereo(), true },    { Set::mono(), Set::mono(), true },
                { Set::mono(), Set::stereo(), false },     { Set::stereo(), Set::mono(), false },
                { Set::disabled(), Set::stereo(), false }, { Set::create5point1(), Set::create5point1(), false } };

    for (const auto& [input, output, accepted] : cases)
    {
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add (input);
        layout.outputBuses.add (output);
        EXPECT_EQ (tarvik::Processor::matchesSupportedLayout (spec, layout), accepted)
            << input.getDescription() << " to " << output.getDescription();
    }
}

TEST (Processor, AGapCountsAsAStallFromWhereThePreviousBlockRanOut)
{
    RecordingProcessor processor;
    processor.prepareToPlay (48000.0, 8192);

    const struct
    {
        int samples;
        // The limit lies between 140 ms, which passes, and 160 ms, which doesn't.
        double gapAfterTheBlockMs; ///< From the end of the previous block's audio.
        bool stalled;
    } blocks[] {
        { 512, 1000.0, false }, // the first after a prepare never is
        { 512, 100.0, false },  { 512, 200.0, true }, { 8192, 100.0, false },
        { 8192, 140.0, false }, // 171 ms of audio and then 140 ms: not the 311 ms it is from start to start
        { 512, 160.0, true },
    };

    // No block has run yet, so there is no audio to add to the first gap.
    auto previousDurationMs = 0.0;

    for (const auto& [samples, gapMs, stalled] : blocks)
    {
        // Moves the clock from the start of one block to the start of the next. After 8192
        // samples, which last 170.7 ms, a gap of 160 ms means a step of 330.7 ms.
        processor.nowMs += previousDurationMs + gapMs;
        processor.runBlock (samples);
        EXPECT_EQ (processor.stalls.back(), stalled) << samples << " samples after " << gapMs << " ms";
        previousDurationMs = 1000.0 * samples / 48000.0;
    }
}

TEST (Processor, AnOfflineRenderNeverStalls)
{
    RecordingProcessor processor;
    processor.prepareToPlay (48000.0, 512);
    processor.setNonRealtime (true);

    // The first block after a prepare never counts as a stall, so the later ones are what prove
    // the point. Their gaps of ten seconds would be stalls in real time.
    for (int block = 0; block < 3; ++block)
    {
        processor.nowMs += 10000.0;
        processor.runBlock (512);
    }

    EXPECT_EQ (processor.stalls, std::vector<bool> (3, false));
}

TEST (Processor, ABlockLongerThanPreparedArrivesInPiecesThatCoverItInOrder)
{
    RecordingProcessor processor;
    processor.prepareToPlay (44100.0, 64);

    juce::AudioBuffer<float> buffer (2, 200);
    juce::MidiBuffer midi;
    processor.processBlock (buffer, midi);

    // The prepared size is the longest piece: 200 samples are three times 64 and a rest of 8.
    EXPECT_EQ (processor.pieces, (std::vector<int> { 64, 64, 64, 8 }));

    std::vector<float> expected (200);
    std::iota (expected.begin(), expected.end(), 0.0f);
    // The pieces must write into the host's own buffer. A piece that was copied, skipped or given
    // twice would break the count from 0 to 199.
    EXPECT_EQ (std::vector<float> (buffer.getReadPointer (0), buffer.getReadPointer (0) + 200), expected);

    // So does an empty one, and any block before a prepare.
    processor.runBlock (0);
    RecordingProcessor unprepared;
    unprepared.runBlock (5000);
    // Without a prepare there is no size to split by, so the block arrives whole.
    EXPECT_EQ (unprepared.pieces, std::vector<int> { 5000 });
}

TEST (Processor, TheBypassParameterReachesBitZeroOnly)
{
    RecordingProcessor processor;
    processor.prepareToPlay (48000.0, 64);
    // Sets a neighbouring bit, which has to survive when bit zero is switched on and off.
    processor.flags = 2u;

    // The bypass counts as on only above one half: 0.5 leaves the flags at 2, and 0.51 makes them
    // 3.
    for (const auto& [value, expected] : { std::pair { 1.0f, 3u }, { 0.5f, 2u }, { 0.51f, 3u }, { 0.0f, 2u } })
    {
        processor.getBypassParameter()->setValue (value);
        processor.runBlock (16);
        EXPECT_EQ (processor.flags, expected) << value;
    }
}

TEST (Processor, ABypassedBlockIsTheInputDelayedByTheLatency)
{
    RecordingProcessor processor;
    processor.prepareToPlay (48000.0, 64);

    // Fills both channels with a ramp, so that an output value tells which input sample it came
    // from and thus how long the delay was.
    const auto bypassedRamp = [&processor] (int numSamples, int first)
    {
        juce::AudioBuffer<float> buffer (2, numSamples);
        juce::MidiBuffer midi;

        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < numSamples; ++i)
                buffer.setSample (channel, i, static_cast<float> (first + i));

        processor.processBlockBypassed (buffer, midi);
        return buffer;
    };

    // With no latency the input passes untouched; the first bypassed block jumps straight to the latency.
    EXPECT_EQ (bypassedRamp (4, 1).getSample (1, 3), 4.0f);

    // Preparing again makes the next bypassed block a first one, so that the latency of 10 applies
    // at once without a crossfade.
    processor.prepareToPlay (48000.0, 64);
    processor.setLatencySamples (10);
    const auto delayed = bypassedRamp (32, 1);

    // Input sample i has the value i + 1. Delayed by 10 it becomes i - 9, after ten samples of
    // silence.
    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < 32; ++i)
            EXPECT_EQ (delayed.getSample (channel, i), i < 10 ? 0.0f : static_cast<float> (i - 9)) << i;

    // A new latency is crossfaded in over 256 samples. On a ramp the crossfade between two delays is itself a ramp,
    // sliding from the old delay to the new.
    processor.setLatencySamples (20);
    // Starts at 33 because the previous block ended at 32. The ramp runs on across the two blocks,
    // and the first outputs come from what the delay line kept.
    const auto moving = bypassedRamp (300, 33);
    // The old delay still holds at the first sample: 33 - 10 is 23.
    EXPECT_EQ (moving.getSample (0, 0), 23.0f);
    // Halfway through the crossfade the delay is midway between 10 and 20, so the expected value
    // is 161 - 15 = 146.
    EXPECT_NEAR (moving.getSample (0, 128), 33.0f + 128.0f - 10.0f - 5.0f, 1.0e-3f);
    EXPECT_EQ (moving.getSample (0, 299), 33.0f + 299.0f - 20.0f);
}

TEST (Processor, TheVerdictOnARestoreIsHeardOnlyOnItsOwnThreadAndByTheInnermostListener)
{
    RecordingProcessor processor;
    juce::MemoryBlock saved;
    // A state saved by the processor itself is one that it must accept.
    processor.getStateInformation (saved);
    const auto restore = [&processor] (const juce::MemoryBlock& state)
    { processor.setStateInformation (state.getData(), static_cast<int> (state.getSize())); };

    // Listens from construction to destruction, on the thread that made it.
    const tarvik::RestoreVerdict outer;
    restore (saved);
    EXPECT_TRUE (outer.wasTaken());

    {
        const tarvik::RestoreVerdict inner;
        EXPECT_FALSE (inner.wasTaken()) << "nothing heard yet";

        // Seven bytes that are no saved state, so the restore is refused. Only the inner listener
        // hears of it.
        restore (juce::MemoryBlock ("damaged", 7));
        EXPECT_FALSE (inner.wasTaken());

        // One refusal among several restores stands.
        restore (saved);
        EXPECT_FALSE (inner.wasTaken());
    }

    EXPECT_TRUE (outer.wasTaken()) << "the inner listener heard the refusal";

    const tarvik::RestoreVerdict elsewhere;
    // The join makes sure that the restore has finished, so a verdict still not taken means it
    // went unheard, not that it came late.
    std::thread ([&] { restore (saved); }).join();
    EXPECT_FALSE (elsewhere.wasTaken());
}

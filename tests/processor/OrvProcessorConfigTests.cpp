/*
 * Drives a processor through prepares, mode switches, offline renders and unusual rates or block
 * sizes, then checks the latency it reports, the audio it returns, its log and its answers to
 * commands. A test makes a ProcessorFixture and sets the low-latency mode before or after the
 * prepare. That order matters: before a prepare a switch moves the estimated latency, after it the
 * engine itself is set up anew. LatencyWatcher stands in for the host and hears of a change from
 * inside the call that makes it, so it can show repeated reports as well as a wrong final figure.
 */
#include "framework/services/DevCommands.h"
#include "ProcessorFixture.h"
#include "support/Threads.h"

#include <gmock/gmock.h>

using namespace test;

namespace
{
/** Notes every latency that the host is told of, and may prepare again from inside the call, as some hosts do. */
class LatencyWatcher final : public juce::AudioProcessorListener
{
public:
    // The processor is held by reference and the destructor unregisters from it, so a watcher must
    // be declared after its processor and die first.
    explicit LatencyWatcher (juce::AudioProcessor& processorToWatch) : processor (processorToWatch)
    {
        processor.addListener (this);
    }

    ~LatencyWatcher() override { processor.removeListener (this); }

    void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override {}

    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails& details) override
    {
        // Other kinds of change arrive here too, and noting them would repeat a latency that had
        // not moved.
        if (! details.latencyChanged)
            return;

        reported.push_back (processor.getLatencySamples());

        // This nests a prepare inside the call that reported the latency. It ends there because
        // JUCE reports a latency only when the number differs from the last one.
        if (prepareAgain)
            processor.prepareToPlay (processor.getSampleRate(), processor.getBlockSize());
    }

    juce::AudioProcessor& processor;
    std::vector<int> reported;
    bool prepareAgain = false;
};

// The commands live in one shared registry and no processor is named here, so the tests that call
// this keep a single instance alive at a time.
juce::String runCommand (const juce::String& name, const juce::String& argument = {})
{
    return tarvik::e2e::DevCommands::instance().run (name, argument).message;
}

juce::String logOf (OrvProcessor& processor)
{
    return processor.diagLog.getText ({});
}
} // namespace

TEST (EngineConfiguration, EachTierReportsItsLatencyAtEveryRate)
{
    // Latencies are in samples at the host's rate, so 85 at 48 kHz is about 1.8 ms while 168 at
    // 192 kHz is about 0.9 ms.
    const struct
    {
        double rate;
        int standard, lowLatency;
    } rates[] { { 44100.0, 85, 9 }, { 48000.0, 85, 7 },    { 88200.0, 85, 9 },
                { 96000.0, 1, 1 },  { 176400.0, 155, 15 }, { 192000.0, 168, 13 } };

    for (const auto& [rate, standard, lowLatency] : rates)
    {
        ProcessorFixture instance;
        instance.prepare (rate, 512);
        EXPECT_EQ (instance.processor.getLatencySamples(), standard) << rate;

        // The switch comes after the prepare and the new figure is read on the next line, so it
        // must be in place when set() returns, with no message dispatched in between.
        instance.processor.state.resampling.set (true);
        EXPECT_EQ (instance.processor.getLatencySamples(), lowLatency) << rate;
        // Just the end is compared, because the rec and mod numbers in front may differ from rate
        // to rate. The engine's rate stays at 96000 whatever the host's is.
        EXPECT_THAT (runCommand ("engine").toStdString(), testing::EndsWith ("low-cpu rate=96000"));
    }
}

TEST (EngineConfiguration, TheHostIsToldOnceAndMayPrepareAgainFromThere)
{
    ProcessorFixture instance;
    LatencyWatcher watcher (instance.processor);
    instance.processor.state.resampling.set (true);
    EXPECT_EQ (watcher.reported, std::vector<int> { 7 });

    // A prepare in the low-latency tier does not pass through the standard tier's figure on its way.
    instance.prepare (48000.0, 256);
    // A detour through the standard tier would have left 7, 85, 7 in the list.
    EXPECT_EQ (watcher.reported, std::vector<int> { 7 });

    // Were the latency reported with the engine lock held, this would never return.
    watcher.prepareAgain = true;
    // The report of 85 makes the watcher prepare again at 48000 and 256. That inner prepare
    // arrives at 85 once more, which is no change, so the list gains one entry and not two.
    instance.processor.state.resampling.set (false);
    EXPECT_EQ (watcher.reported, (std::vector<int> { 7, 85 }));
    EXPECT_EQ (instance.processor.getLatencySamples(), 85);
}

TEST (EngineConfiguration, BeforeThePrepareASwitchOnlyChangesTheEstimate)
{
    ProcessorFixture instance;
    EXPECT_EQ (instance.processor.getLatencySamples(), 85);

    instance.processor.state.resampling.set (true);
    EXPECT_EQ (instance.processor.getLatencySamples(), 7);
    // The new figure came without the log line that a real switch of a prepared engine writes.
    EXPECT_THAT (logOf (instance.processor).toStdString(), testing::Not (testing::HasSubstr ("low latency/cpu mode")));

    // The "quality" field is a request: it switches the mode on and clears itself.
    instance.processor.state.resampling.set (false);
    instance.processor.state.quality.set (true);
    EXPECT_FALSE (instance.processor.state.quality.get());
    EXPECT_TRUE (instance.processor.state.resampling.get());
}

TEST (EngineConfiguration, GoingOfflineSwitchesAtOnceAndComingBackIsLeftToTheMessageThread)
{
    ProcessorFixture instance;
    instance.processor.state.resampling.set (true);
    instance.prepare (48000.0, 512);
    ASSERT_EQ (instance.processor.getLatencySamples(), 7);

    // Full quality for exports is the default, so an offline render takes the standard tier from its first sample.
    instance.processor.setNonRealtime (true);
    EXPECT_EQ (instance.processor.getLatencySamples(), 85);
    // The command answers with the tier in use, not with the setting: the mode was switched on
    // above and takes effect again at the end of the test.
    EXPECT_EQ (runCommand ("resampling"), "standard latency=85");

    // Off the message thread the return to real time leaves the tier alone, hence still 85 on the
    // next line. The switch to 7 happens once the pending messages run.
    runOnAnotherThread ([&] { instance.processor.setNonRealtime (false); });
    EXPECT_EQ (instance.processor.getLatencySamples(), 85);

    dispatchPendingMessages();
    EXPECT_EQ (instance.processor.getLatencySamples(), 7);
    EXPECT_EQ (runCommand ("resampling"), "low-latency latency=7");
}

TEST (EngineConfiguration, TheLogTellsOfEachConfiguration)
{
    ProcessorFixture instance;
    instance.prepare (48000.0, 512);
    instance.prepare (48000.0, 512);
    instance.processor.state.resampling.set (true);

    const auto log = logOf (instance.processor).toStdString();
    EXPECT_THAT (log, testing::HasSubstr ("instance created v1.0.0 ("));
    EXPECT_THAT (log, testing::HasSubstr ("prepare sr=48000 block=512 in=2 out=2 latency=85"));
    // In the engine lines "rate" is the engine's own, 96000 here, while in the mode line below it
    // is the host's 48000.
    EXPECT_THAT (log, testing::HasSubstr ("engine rec=0 mod=0 tier=high rate=96000 latency=85"));
    EXPECT_THAT (log, testing::HasSubstr ("engine rec=1 mod=1 tier=low-cpu rate=96000 latency=7"));
    // The time spent under the lock differs from run to run, so its form is matched and not its
    // value.
    EXPECT_THAT (log, testing::ContainsRegex ("low latency/cpu mode on rate=48000 latency=7 locked=[0-9.]+ms"));

    // The second prepare had the same rate and size, so it is not logged again.
    EXPECT_EQ (juce::String (log).indexOf ("prepare sr="), juce::String (log).lastIndexOf ("prepare sr="));
}

TEST (EngineConfiguration, ARateWithoutADesignOfItsOwnIsDesignedForItsNeighbour)
{
    for (const auto rate : { 44056.0, 88112.0, 176224.0 })
    {
        ProcessorFixture instance;
        instance.prepare (rate, 512);
        // The neighbouring rates report 85, 85 and 155. A bound of 80 lets these through but
        // neither the low-latency figures, which are 15 at most, nor the 0 of an engine without a
        // design.
        EXPECT_GT (instance.processor.getLatencySamples(), 80) << rate;

        auto signal = instance.copies (sine (4096, 1000.0, rate, 0.3f));
        const auto input = signal;
        instance.render (signal, 512);
        EXPECT_NE (signal, input) << rate;
        EXPECT_THAT (logOf (instance.processor).toStdString(), testing::HasSubstr ("designed for"));
    }
}

TEST (EngineConfiguration, WithoutAnyDesignTheAudioPassesUnprocessed)
{
    ProcessorFixture instance;
    // At one sample a second there is no neighbour near enough to borrow a design from. The sine
    // below is scaled to match, with ten samples to a cycle, and fills four blocks of 64.
    instance.prepare (1.0, 64);
    EXPECT_EQ (instance.processor.getLatencySamples(), 0);

    auto signal = instance.copies (sine (256, 0.1, 1.0, 0.3f));
    const auto input = signal;
    instance.render (signal, 64);
    // The comparison is exact, so even a delay of one sample would fail it.
    EXPECT_EQ (signal, input);
    EXPECT_THAT (logOf (instance.processor).toStdString(), testing::HasSubstr ("passes unprocessed"));
}

TEST (EngineConfiguration, APrepareForNoSamplesProcessesAsAnyOtherDoes)
{
    // Offline, so that a loaded machine's gap between blocks of one-sample pieces is not met as a stall. Full quality
    // for exports keeps the standard tier, which a live instance at 48 kHz has too.
    ProcessorFixture sized;
    sized.processor.setNonRealtime (true);
    sized.prepare (48000.0, 480);
    auto expected = sized.copies (sine (4800, 1000.0, 48000.0, 0.3f));
    const auto input = expected;
    sized.render (expected, 480);
    // Had the reference come out unchanged, an instance that merely passed its input through would
    // also match it below.
    ASSERT_NE (expected, input);

    for (const auto blockSize : { 0, -64 })
    {
        ProcessorFixture instance;
        instance.processor.setNonRealtime (true);
        instance.prepare (48000.0, blockSize);
        EXPECT_EQ (instance.processor.getLatencySamples(), 85) << blockSize;

        auto signal = input;
        // The blocks are far larger than the size of 1 that was prepared for, and the processor
        // has to split them itself.
        instance.render (signal, 480);
        auto largestDifference = 0.0f;

        for (size_t channel = 0; channel < signal.size(); ++channel)
            for (size_t i = 0; i < signal[channel].size(); ++i)
                largestDifference = std::max (largestDifference, std::abs (signal[channel][i] - expected[channel][i]));

        // It runs in pieces of one sample, which are close to blocks of 480 but not their very bits: the engine takes
        // some of its settings once a block.
        EXPECT_LT (largestDifference, 1.0e-6f) << blockSize;

        const auto log = logOf (instance.processor).toStdString();
        EXPECT_THAT (log, testing::HasSubstr ("prepare: block size " + std::to_string (blockSize) + " taken as 1"));
        EXPECT_THAT (log, testing::Not (testing::HasSubstr ("no design")));
    }
}

TEST (EngineConfiguration, OutAfterASwitchBackFromLowLatencyKeepsTheDryInTime)
{
    // Preparing in the low-latency tier and then leaving it means that the dry delay, too, has to
    // grow from 7 samples to 85.
    ProcessorFixture instance;
    instance.processor.state.resampling.set (true);
    instance.prepare (48000.0, 128);
    instance.processor.state.resampling.set (false);
    ASSERT_EQ (instance.processor.getLatencySamples(), 85);

    instance.set ("inOut", 0.0f);
    auto signal = instance.copies (sine (48000 / 4, 220.0, 48000.0, 0.5f));
    const auto input = signal;
    instance.render (signal, 128);

    // The first 4800 samples, a tenth of a second, go unchecked after the move to Out. From there
    // the dry signal must come back bit for bit, 85 samples late: output 4800 is input 4715.
    for (size_t channel = 0; channel < signal.size(); ++channel)
        for (size_t i = 4800; i < input[channel].size(); ++i)
            ASSERT_EQ (signal[channel][i], input[channel][i - 85]) << i;
}

TEST (EngineConfiguration, PreparesAndTierSwitchesFromTwoThreadsAreSerialised)
{
    ProcessorFixture instance;
    instance.prepare (44100.0, 256);

    runConcurrently ({ [&]
                       {
                           for (int i = 0; i < 4; ++i)
                               instance.prepare (i % 2 == 0 ? 48000.0 : 44100.0, 256);
                       },
                       [&]
                       {
                           for (int i = 0; i < 6; ++i)
                               runOnMessageThread ([&] { instance.processor.state.resampling.set (i % 2 == 0); });
                       } });

    // The loop's last prepare was at 44100, so this one restores the rate that the figures 7 and
    // 85 belong to. The last switch, with i at 5, turns the mode off, so 85 is the one expected.
    instance.prepare (48000.0, 256);
    EXPECT_EQ (instance.processor.getLatencySamples(), instance.processor.state.resampling.get() ? 7 : 85);
}

TEST (EngineConfiguration, TheStatusTextAndTheCommandsDescribeTheEngine)
{
    ProcessorFixture instance;
    instance.prepare (48000.0, 512);
    auto& processor = instance.processor;

    const auto status = processor.describeAudioState();
    const auto presetName = processor.presetManager.getCurrentPreset().displayName;
    EXPECT_TRUE (status.contains ("\n[Plugin]\n"));
    // The rates go through the same juce::String conversion as the status text, which keeps a
    // decimal, whereas the "engine" command below prints whole numbers.
    EXPECT_TRUE (status.contains ("audio: sr=" + juce::String (48000.0)
                                  + " block=512 in=2 out=2 latency=85 lowLatencyCpuMode=off engaged=no"
                                    " fullQualityExports=on\n"));
    EXPECT_TRUE (status.contains ("engine: rec=0 mod=0 tier=high rate=" + juce::String (96000.0) + "\n"));
    EXPECT_TRUE (status.endsWith ("preset: " + (presetName.isEmpty() ? juce::String ("(none)") : presetName) + "\n"));

    EXPECT_EQ (runCommand ("engine"), "rec=0 mod=0 high rate=96000");
    EXPECT_EQ (runCommand ("resampling"), "standard latency=85");
    // With the default mode the command evaluates the rec curve at the default drive of 0.5. After
    // the mode is set to 1 it must follow the mod curve instead.
    EXPECT_EQ (runCommand ("drivedb"), juce::String (processor.state.recDriveDb.evaluate (0.5f), 2));

    instance.set ("mode", 1.0f);
    instance.set ("drive", 1.0f);
    EXPECT_EQ (runCommand ("drivedb"), juce::String (processor.state.modDriveDb.evaluate (1.0f), 2));
}

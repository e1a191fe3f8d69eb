/*
 * Sends NaN as a parameter value and checks that the values set before it still stand. The first
 * test compares an undisturbed render with one that gets the NaNs midway, then loads the second
 * instance's state into a third. The second test waits for the host's view of the parameters to
 * show the earlier values.
 */
#include "host/FreshHome.h"
#include "host/HostedPlugin.h"
#include "host/Signals.h"
#include "support/Threads.h"

#include <gmock/gmock.h>

#include <limits>

namespace
{
using test::FreshHome;
using test::HostedPlugin;

constexpr double sampleRate = 48000.0;
constexpr int blockSize = 256;

/** Away from the defaults, so that a value that falls back on a default cannot pass for the one that was set. */
constexpr std::pair<const char*, float> settings[] { { "drive", 0.8f }, { "mix", 0.3f }, { "output", 0.75f } };

/** Offline, so that the renders of two instances are the same to the bit. */
constexpr test::HostSetup setup { .sampleRate = sampleRate, .maxBlockSize = blockSize, .offline = true };

// The values are in the normalised range 0 to 1, the same that getValue() returns, so the tests
// can compare them directly.
void applySettings (HostedPlugin& plugin)
{
    for (const auto& [id, value] : settings)
        plugin.set (id, value);
}

} // namespace

TEST (NonFiniteValues, ANanFromTheHostLeavesTheSoundAndTheSavedSessionAsTheyWere)
{
    const auto lead = static_cast<int> (sampleRate / 10);
    // 4800 samples of silence, then 9600 of tone: 14400 in all.
    const auto input = test::toneAfterSilence (2, lead, lead + static_cast<int> (sampleRate / 5), sampleRate);
    const auto length = input.getNumSamples();

    juce::AudioBuffer<float> expected;
    {
        const FreshHome home;
        HostedPlugin plugin (setup);
        applySettings (plugin);
        expected = plugin.render (input, blockSize);
    }

    // Declared outside the block, as the state must outlive the instance that wrote it.
    juce::MemoryBlock session;
    {
        const FreshHome home;
        HostedPlugin plugin (setup);
        applySettings (plugin);
        auto sent = false;
        const auto output = plugin.render (input, blockSize,
                                           [&] (int firstSample)
                                           {
                                               // A third of 14400 is 4800, where the tone begins.
                                               // With blocks of 256 samples counted from 0, the
                                               // first start at or past it is 4864, so the NaNs
                                               // arrive while the tone sounds. The flag keeps them
                                               // from being sent again.
                                               if (! sent && firstSample >= length / 3)
                                                   for (const auto& [id, value] : settings)
                                                       plugin.set (id, std::numeric_limits<float>::quiet_NaN());

                                               sent = firstSample >= length / 3;
                                           });

        EXPECT_EQ (test::largestDifference (output, expected), 0.0f);
        plugin.instance().getStateInformation (session);
    }

    const FreshHome home;
    HostedPlugin restored (setup);
    // This instance never gets applySettings(), so the values expected below can come only from
    // the session.
    restored.instance().setStateInformation (session.getData(), static_cast<int> (session.getSize()));

    for (const auto& [id, value] : settings)
        EXPECT_EQ (restored.parameter (id).getValue(), value) << id;
}

TEST (NonFiniteValues, AfterANanTheHostReadsBackTheValueSetBefore)
{
    const FreshHome home;
    HostedPlugin plugin (setup);
    const juce::AudioBuffer<float> silence (2, blockSize);
    applySettings (plugin);
    // Lets the plug-in take the settings in a block of their own. Without it, they and the NaNs
    // would wait for the same block, and there would be no earlier value to go back to.
    plugin.render (silence, blockSize);

    // The plug-in hears of it in its next block, as hosts send automation.
    for (const auto& [id, value] : settings)
        plugin.set (id, std::numeric_limits<float>::quiet_NaN());

    plugin.render (silence, blockSize);

    // NaN compares unequal to everything, so a parameter that still reads NaN keeps this false.
    const auto readBack = [&]
    {
        return std::all_of (std::begin (settings), std::end (settings),
                            [&] (const auto& setting)
                            { return plugin.parameter (setting.first).getValue() == setting.second; });
    };

    EXPECT_TRUE (test::dispatchMessagesUntil (readBack));

    // The wait tells only that some value is off; this names which.
    for (const auto& [id, value] : settings)
        EXPECT_EQ (plugin.parameter (id).getValue(), value) << id;
}

/*
 * Lets two states share settings through one XML file. Setting a value writes it at once into
 * whatever the file holds by then. A poll takes over what others wrote, calling onChange for a
 * value that differs and onAppConfigReloaded after it. Further tests damage or delete the file,
 * fill the disk, or kill the writer, and check both the file and the values in memory.
 */
#include "framework/services/Files.h"
#include "framework/services/TreeReaders.h"
#include "StateFixture.h"
#include "support/Disk.h"
#include "support/KilledWriter.h"
#include "support/Threads.h"

using namespace test;

namespace
{
class Config : public testing::Test
{
protected:
    Config()
    {
        // An interval of 0 means no polling by timer, so the tests decide when an instance notices
        // the other's writes.
        one.setAppConfigFile (file, 0);
        other.setAppConfigFile (file, 0);
    }

    const TemporaryFolder folder;
    const juce::File file = folder / "data/config.xml";
    // Declared after the folder, so both states are gone before their file is deleted.
    SampleState one, other;
};
} // namespace

TEST_F (Config, HoldsOnlyWhatWasSetAndWhatItAlreadyHeld)
{
    // Neither the tag nor the attribute is one that the state writes: the tag is replaced, the
    // attribute has to survive.
    putFile (file, R"(<SETTINGS later="x"/>)");
    one.hints.set (false);
    // This field is not kept in the file, so setting it must leave no trace there.
    one.linked.set (true);

    EXPECT_EQ (contentOf (file),
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<APPCONFIG later=\"x\" hints=\"0\"/>\r\n");
}

TEST_F (Config, AnInstanceThatHasNotPolledYetLosesNoOthersWrite)
{
    juce::String calls;
    other.hints.onChange = [&] (bool) { calls << "hints "; };
    other.onAppConfigReloaded = [&] { calls << "reloaded "; };

    one.hints.set (false);
    // At this point this state still holds the old hints, and writing out all its values would
    // undo the change just made.
    other.zoom.set (150);

    // The second poll of the same state finds nothing new and must not report again.
    for (auto* state : { &one, &other, &other })
    {
        state->pollAppConfig();
        EXPECT_FALSE (state->hints.get());
        EXPECT_EQ (state->zoom.get(), 150);
    }

    other.zoom.set (200);
    other.pollAppConfig();
    EXPECT_EQ (calls, "hints reloaded ") << "once, and not for its own write";
}

TEST_F (Config, ValuesSurviveAFileThatIsDamagedOrDeleted)
{
    one.zoom.set (150);

    // Cut off within the value, the file has to be ignored as a whole rather than read as a zoom
    // of 1.
    putFile (file, "<APPCONFIG zoom=\"1");
    one.pollAppConfig();
    EXPECT_EQ (one.zoom.get(), 150);

    file.deleteFile();
    one.pollAppConfig();
    EXPECT_EQ (one.zoom.get(), 150);
}

TEST_F (Config, AFailedWriteIsReportedAndTheValueHoldsForNow)
{
    juce::String error;
    one.onAppConfigWriteError = [&] (const juce::String& message) { error = message; };
    one.zoom.set (150);

    {
        // The 150 has reached the file and the 200 does not, so the polls below must leave 200 in
        // one state and give 150 to the other.
        const FullDisk fullDisk;
        one.zoom.set (200);
    }

    one.pollAppConfig();
    other.pollAppConfig();

    EXPECT_EQ (error, "Couldn't write " + file.getFullPathName() + " (no write access?)");
    EXPECT_EQ (one.zoom.get(), 200);
    EXPECT_EQ (other.zoom.get(), 150);
}

TEST_F (Config, ATimerDoesThePolling)
{
    other.setAppConfigFile (file, 1000);
    one.zoom.set (150);

    EXPECT_TRUE (dispatchMessagesUntil ([&] { return other.zoom.get() == 150; }));
}

TEST_F (Config, AWriterKilledAtAnyMomentLeavesAWholeFile)
{
    // Written before any kill, so that the checks find a file from the first round on.
    one.zoom.set (99);
    ASSERT_TRUE (file.existsAsFile());

    const auto kills = killAtRandomMoments (
        40, folder.root, [&] (int round) { one.zoom.set (100 + round); },
        [&]
        {
            const auto config = tarvik::readXmlTree (tarvik::readFile (file).value_or (""));
            ASSERT_TRUE (config.isValid());
            // Rounds write 100 or more, and a zoom that got lost would convert to 0.
            EXPECT_GE (static_cast<int> (config["zoom"]), 99);
        });

    EXPECT_GT (kills, 0);
    EXPECT_THAT (filesBelow (folder.root), testing::ElementsAre ("data/.lock", "data/config.xml"));
}

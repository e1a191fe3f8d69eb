/*
 * Checks that saved settings come back in a new StandaloneSettings on the same file, that
 * unreadable content yields empty settings, and that a failed save is reported without harming the
 * last good file. The tests save with one object and read with another, so that values still in
 * memory cannot pass for saved ones.
 */
#include "plugin/StandaloneSettings.h"
#include "support/Disk.h"

#include <gtest/gtest.h>

namespace
{
struct StandaloneSettingsTest : testing::Test
{
    test::TemporaryFolder folder;
    const juce::File file = folder / "app/standalone.xml";
};

// Well-formed XML of the given depth: 2 gives <a><a></a></a>. Only its depth can be a reason to
// refuse it.
juce::String nested (int depth)
{
    return juce::String::repeatedString ("<a>", depth) + juce::String::repeatedString ("</a>", depth);
}
} // namespace

TEST_F (StandaloneSettingsTest, WhatIsSavedIsThereAtTheNextStart)
{
    {
        StandaloneSettings settings (file);
        settings.setValue ("windowX", 417);
        settings.setValue ("filterState", "1043.OIkUeMUQ");
        // XML kept as a value inside an XML file. Its own escape must survive the round trip, so
        // that parsing the value turns &amp; into & just once.
        settings.setValue ("audioSetup", "<DEVICESETUP deviceType=\"ALSA\" audioOutputDeviceName=\"a &amp; b\"/>");
        ASSERT_TRUE (settings.save().wasOk());
    }

    const StandaloneSettings settings (file);
    EXPECT_EQ (settings.getIntValue ("windowX"), 417);
    EXPECT_EQ (settings.getValue ("filterState"), "1043.OIkUeMUQ");
    const auto setup = settings.getXmlValue ("audioSetup");
    ASSERT_NE (setup, nullptr);
    EXPECT_EQ (setup->getStringAttribute ("audioOutputDeviceName"), "a & b");
}

TEST_F (StandaloneSettingsTest, AFileThatMakesNoSenseGivesEmptySettings)
{
    // Nothing, plain text, a sound file with another root, and the right root left unclosed after
    // a readable value.
    for (const auto* content : { "", "not xml at all", "<OTHER_ROOT><VALUE name=\"windowX\" val=\"1\"/></OTHER_ROOT>",
                                 "<STANDALONE_SETTINGS><VALUE name=\"windowX\" val=\"1\"/>" })
    {
        test::putFile (file, content);
        EXPECT_TRUE (StandaloneSettings (file).getAllProperties().size() == 0) << content;
    }

    // The root is right and every tag is closed, but a reader that calls itself for each level
    // could run out of stack here.
    test::putFile (file, ("<STANDALONE_SETTINGS>" + nested (100000) + "</STANDALONE_SETTINGS>").toStdString());
    EXPECT_EQ (StandaloneSettings (file).getAllProperties().size(), 0);
}

TEST_F (StandaloneSettingsTest, AValueWithXmlTooDeepToReadSafelyIsDropped)
{
    {
        StandaloneSettings settings (file);
        settings.setValue ("audioSetup", nested (100000));
        settings.setValue ("windowX", 3);
        ASSERT_TRUE (settings.save().wasOk());
    }

    const StandaloneSettings settings (file);
    // Only the deep value is lost; the save succeeds and its neighbour windowX is kept.
    EXPECT_FALSE (settings.containsKey ("audioSetup"));
    EXPECT_EQ (settings.getIntValue ("windowX"), 3);
}

TEST_F (StandaloneSettingsTest, AFailedWriteIsReportedAndLeavesTheLastFileAsItWas)
{
    StandaloneSettings settings (file);
    settings.setValue ("windowX", 1);
    ASSERT_TRUE (settings.save().wasOk());
    const auto before = test::contentOf (file);

    // Makes the new content far larger than the 512 that the full disk below is given.
    settings.setValue ("filterState", juce::String::repeatedString ("x", 4096));

    {
        const test::FullDisk fullDisk (512);
        EXPECT_TRUE (settings.save().failed());
    }

    EXPECT_EQ (test::contentOf (file), before);

    // A file where its folder should be.
    test::putFile (folder / "blocked", "");
    EXPECT_TRUE (StandaloneSettings (folder / "blocked/standalone.xml").save().failed());
}

/*
 * Writes formatted messages to a log and reads them back as text: a header, a line that is blank
 * or tells how many entries were lost, then the entries. Unread entries wait in a ring of 1024,
 * and what has been read is kept up to 4000 lines, so how often a test calls getText decides which
 * limit it meets.
 */
#include "framework/services/DiagLog.h"
#include "support/Threads.h"

#include <gmock/gmock.h>

namespace
{
class DiagLog : public testing::Test
{
protected:
    /** Without the empty one after the final line break. */
    juce::StringArray getLines() { return juce::StringArray::fromLines (log.getText ("H").trimEnd()); }

    // One space separates date and time, two come before the message, so the first double space
    // ends the timestamp.
    static juce::String messageOf (const juce::String& line) { return line.fromFirstOccurrenceOf ("  ", false, false); }

    void logNumbers (int first, int count)
    {
        for (int i = first; i < first + count; ++i)
            log.log ("%d", i);
    }

    tarvik::DiagLog log;
};
} // namespace

TEST_F (DiagLog, LinesHaveTheLocalTimeAndTheMessage)
{
    const auto before = juce::Time::getCurrentTime();
    log.log ("prepare sr=%.0f %s", 48000.0, "ok");
    // Index 0 is the header and 1 the blank line, so the first entry is at 2.
    const auto line = getLines()[2];

    EXPECT_THAT (log.getText ("H").toStdString(),
                 testing::MatchesRegex ("H\n\n[0-9-]{10} [0-9:]{8}\\.[0-9]{3}  prepare sr=48000 ok\n"));

    // The timestamp is 10 characters of date, a space and 12 of time, 23 in all. With a T and the
    // UTC offset it parses as ISO 8601.
    const auto logged =
        juce::Time::fromISO8601 (line.substring (0, 23).replace (" ", "T") + before.getUTCOffsetString (true));
    EXPECT_NEAR ((logged - before).inSeconds(), 0.0, 60.0);
}

TEST_F (DiagLog, ALongMessageIsCutBetweenCharacters)
{
    log.log ("%s", std::string (300, 'x').c_str());
    // The euro sign takes three bytes in UTF-8, and 157 + 3 is one more than the 159 that fit. It
    // has to go as a whole, which leaves 157.
    log.log ("%s\u20ac", std::string (157, 'x').c_str());

    EXPECT_EQ (messageOf (getLines()[2]), juce::String::repeatedString ("x", 159));
    EXPECT_EQ (messageOf (getLines()[3]), juce::String::repeatedString ("x", 157));
}

TEST_F (DiagLog, AMessageThatCannotBeFormattedIsLeftOut)
{
    // In the "C" locale a wide character beyond ASCII has no narrow form, so the formatting fails.
    log.log ("%ls", L"\u20ac");
    log.log ("after");

    ASSERT_EQ (getLines().size(), 3);
    EXPECT_EQ (messageOf (getLines()[2]), "after");
}

TEST_F (DiagLog, AnOverrunOfTheRingIsCounted)
{
    logNumbers (0, 1030);
    const auto lines = getLines();

    // Of 1030 entries the ring holds 1024, so 0 to 5 are lost and 6 is the oldest left. The notice
    // comes before the blank line and moves the entries to index 3.
    EXPECT_EQ (lines[1], "(6 earlier entries dropped)");
    EXPECT_EQ (messageOf (lines[3]), "6");
    EXPECT_EQ (lines.size(), 3 + 1024);
}

TEST_F (DiagLog, OnlyTheNewest4000LinesAreKept)
{
    for (int first = 0; first < 4000; first += 1000)
    {
        logNumbers (first, 1000);
        // Reading after each 1000 empties the ring before its 1024 places run out, so that nothing
        // is lost there.
        getLines();
    }

    logNumbers (4000, 1);
    const auto lines = getLines();

    EXPECT_EQ (lines.size(), 2 + 4000);
    EXPECT_EQ (messageOf (lines[2]), "1");
}

TEST_F (DiagLog, EveryMessageFromSeveralThreadsIsWholeOrCountedAsLost)
{
    constexpr int numEach = 1500;
    std::atomic<int> numWriting { 2 };

    const auto write = [&]
    {
        // Both halves carry the same number, and the 121 characters fit into an entry. An entry
        // mixed from two writes would show halves that differ.
        for (int i = 0; i < numEach; ++i)
            log.log ("%060d=%060d", i, i);

        --numWriting;
    };

    const auto read = [&]
    {
        while (numWriting > 0)
            log.getText ({});
    };

    test::runConcurrently ({ write, write, read });

    const auto lines = getLines();
    // A blank line converts to 0, so the sum starts with the number of lost entries, if there are
    // any. The 3000 messages stay below the 4000 lines kept, so none may vanish uncounted.
    auto numAccountedFor = lines[1].substring (1).getIntValue();

    for (int i = lines.indexOf ("") + 1; i < lines.size(); ++i, ++numAccountedFor)
        ASSERT_EQ (messageOf (lines[i]).substring (0, 60), messageOf (lines[i]).substring (61));

    EXPECT_EQ (numAccountedFor, 2 * numEach);
}

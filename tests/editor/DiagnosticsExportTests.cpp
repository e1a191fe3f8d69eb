/*
 * Checks where a diagnostics report goes, what its file is called and what is written into it. The
 * tests work on temporary folders and on a home folder of their own, so the user's files are not
 * touched, and a simulated full disk provides the failure case.
 */
#include "EditorFixture.h"

#include "editor/DiagnosticsExport.h"
#include "framework/services/DiagLog.h"

#include <gtest/gtest.h>

TEST (DiagnosticsExport, TheReportGoesToDownloadsOrElseTheDesktop)
{
    // The new home starts without a Downloads folder, which is what selects the desktop here.
    const test::HomeFolder home;
    EXPECT_EQ (orv::diagnosticsFolder(), home / "Desktop");

    ASSERT_TRUE ((home / "Downloads").createDirectory());
    EXPECT_EQ (orv::diagnosticsFolder(), home / "Downloads");
}

TEST (DiagnosticsExport, TheFileIsNamedForTheProductAndTheLocalTimeWithoutColons)
{
    const juce::File folder ("/some/folder");
    // JUCE counts months from 0, so 9 is October and the expected name says 10.
    const juce::Time when (2026, 9, 8, 14, 5, 9, 0, true);

    EXPECT_EQ (orv::diagnosticsFile (folder, when).getFullPathName(),
               "/some/folder/Orumel Rivod diagnostics 2026-10-08 14.05.09.txt");
}

TEST (DiagnosticsExport, TheLogIsWrittenUnderItsHeaderWithLineFeedsIntoAFolderMadeForIt)
{
    const test::TemporaryFolder temporary;
    const auto target = orv::diagnosticsFile (temporary / "Downloads", juce::Time::getCurrentTime());

    tarvik::DiagLog log;
    log.log ("first %d", 1);
    log.log ("second");

    ASSERT_TRUE (orv::writeDiagnostics (target, log.getText ("head line\r\nsecond head line")).wasOk());

    const auto lines = juce::StringArray::fromLines (juce::String (test::contentOf (target)));
    // Two header lines, a blank one, two entries, and an empty sixth after the last line feed.
    ASSERT_EQ (lines.size(), 6) << test::contentOf (target);
    EXPECT_EQ (lines[0], "head line");
    EXPECT_EQ (lines[1], "second head line");
    EXPECT_EQ (lines[2], "");
    // Compares the end of the line, leaving open what log puts in front of an entry.
    EXPECT_TRUE (lines[3].endsWith ("  first 1"));
    EXPECT_TRUE (lines[4].endsWith ("  second"));
    EXPECT_EQ (test::contentOf (target).find ('\r'), std::string::npos);

    // A second export within the same second replaces the first.
    ASSERT_TRUE (orv::writeDiagnostics (target, "again\n").wasOk());
    EXPECT_EQ (test::contentOf (target), "again\n");
}

TEST (DiagnosticsExport, AShortWriteIsAFailureThatNamesTheFile)
{
    const test::TemporaryFolder temporary;
    const auto target = temporary / "report.txt";
    test::putFile (target, "earlier");

    const test::FullDisk full;
    const auto written = orv::writeDiagnostics (target, juce::String::repeatedString ("line\n", 100));

    EXPECT_FALSE (written.wasOk());
    EXPECT_EQ (written.getErrorMessage(), "Couldn't write " + target.getFullPathName() + " (no write access?)");
    // The failed write must leave the earlier report as it was.
    EXPECT_EQ (test::contentOf (target), "earlier");
}

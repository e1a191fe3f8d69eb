/*
 * Edits one XML file from several threads and processes and checks that no change gets lost. An
 * edit works on what the file holds at that moment, under a lock kept in a file beside it, so a
 * counter raised from two sides ends up too low if two edits overlap. Content that can't be parsed
 * is copied aside before it is replaced, and the edit fails if there is no room for the copy.
 */
#include "framework/services/SharedXmlFile.h"
#include "support/Disk.h"
#include "support/Threads.h"

#include <gmock/gmock.h>

#include <sys/wait.h>
#include <unistd.h>

using namespace test;

namespace
{
tarvik::SharedXmlFile share (const juce::File& file)
{
    // With this fallback an unreadable file counts as an empty tree, which is why the count starts
    // afresh after each damage below.
    return { file, juce::ValueTree ("ROOT"), tarvik::SharedXmlFile::Fallback::clearTree };
}

void increment (juce::ValueTree& tree)
{
    // A missing property converts to 0, so the first edit of a new file stores 1.
    tree.setProperty ("count", static_cast<int> (tree["count"]) + 1, nullptr);
}

constexpr int numEach = 40;

void countUp (const juce::File& file)
{
    auto shared = share (file);

    for (int i = 0; i < numEach; ++i)
        shared.edit (increment);
}

int countIn (const juce::File& file)
{
    return juce::parseXML (file)->getIntAttribute ("count");
}
} // namespace

TEST (SharedXmlFile, AChangeOfTheSameSizeAndTimeIsSeen)
{
    const TemporaryFolder folder;
    const auto file = putFile (folder / "a.xml", R"(<ROOT count="1"/>)");
    const auto time = file.getLastModificationTime();

    auto shared = share (file);
    shared.refresh();
    // Size and time are those of the content already read, so neither may serve as proof that
    // nothing changed.
    putFile (file, R"(<ROOT count="2"/>)").setLastModificationTime (time);

    EXPECT_EQ (shared.refresh()["count"].toString(), "2");
}

TEST (SharedXmlFile, ThreadsLoseNoneOfEachOthersEdits)
{
    const TemporaryFolder folder;
    // The folder does not exist yet, so both threads may try to create it at once.
    const auto file = folder / "new folder/a.xml";

    runConcurrently ({ [&] { countUp (file); }, [&] { countUp (file); } });
    EXPECT_EQ (countIn (file), 2 * numEach);
}

TEST (SharedXmlFile, ProcessesLoseNoneOfEachOthersEdits)
{
    const TemporaryFolder folder;
    const auto file = folder / "a.xml";

    // The fork comes before share is called, so each process opens the file for itself.
    const auto child = fork();
    ASSERT_NE (child, -1);
    countUp (file);

    // Leaves without running destructors. Otherwise the child would delete the folder that the
    // parent still uses, and go on with the remaining tests.
    if (child == 0)
        std::_Exit (EXIT_SUCCESS);

    waitpid (child, nullptr, 0);
    EXPECT_EQ (countIn (file), 2 * numEach);
}

TEST (SharedXmlFile, AFileThatMakesNoSenseIsCopiedBeforeItIsReplaced)
{
    const TemporaryFolder folder;
    auto shared = share (folder / "a.xml");

    for (const auto* damaged : { "<ROOT><FAV id='user:precious'/", "worse" })
    {
        putFile (folder / "a.xml", damaged);
        EXPECT_TRUE (shared.edit (increment).wasOk());
        // The file is sound again by now, so the second edit must not make another copy.
        EXPECT_TRUE (shared.edit (increment).wasOk());
    }

    EXPECT_THAT (filesBelow (folder.root),
                 testing::ElementsAre (".lock", "a (unreadable) 2.xml", "a (unreadable).xml", "a.xml"));
    EXPECT_EQ (contentOf (folder / "a (unreadable).xml"), "<ROOT><FAV id='user:precious'/");
    EXPECT_EQ (countIn (folder / "a.xml"), 2);
}

TEST (SharedXmlFile, IfThereIsNoRoomForTheCopyTheOriginalStays)
{
    const TemporaryFolder folder;
    const std::string damaged (1000, '?');
    auto shared = share (putFile (folder / "a.xml", damaged));

    {
        // The new file fits into 500 bytes, the copy of 1000 damaged ones does not. The edit has
        // to give up there, since the original is all that is left of the data.
        const FullDisk roomForTheNewFileOnly (500);
        EXPECT_TRUE (shared.edit (increment).failed());
    }

    EXPECT_EQ (contentOf (folder / "a.xml"), damaged);
}

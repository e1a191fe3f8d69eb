/*
 * Writes, copies and moves files and checks that the target holds its old content or its new one,
 * whole. New content goes to a temporary file in the target's folder, takes the target's name as
 * the last step, and then the folder is synced. The tests list the folder after successes and
 * failures to see that no temporary file stays, and plant old ones to see which of them the next
 * write clears away.
 */
#include "framework/services/Files.h"
#include "platform/FolderSync.h"
#include "support/Disk.h"

#include <gmock/gmock.h>

using namespace test;
using testing::ElementsAre, testing::StartsWith;

TEST (Files, AWriteReplacesAFileOfAnyNameAndLeavesNothingBehind)
{
    // A leading ~ must not be taken for a home folder. A name of 255 characters is as long as
    // common file systems allow, so a temporary name made by adding to the target's would be
    // refused.
    for (const auto& name : { std::string ("~root"), std::string (255, 'x') })
    {
        const TemporaryFolder folder;
        const auto file = tarvik::childFile (folder.root, name);

        // The second and third content are shorter than what they replace, so a leftover tail of
        // the old bytes would show.
        for (const auto& bytes : { std::string (100000, '\0'), std::string ("short"), std::string() })
        {
            EXPECT_TRUE (tarvik::writeFileAtomically (file, bytes).wasOk());
            EXPECT_EQ (tarvik::readFile (file), bytes);
            EXPECT_THAT (filesBelow (folder.root), ElementsAre (name));
        }
    }
}

TEST (Files, AShortWriteFailsAndLeavesTheOldFileWhole)
{
    const TemporaryFolder folder;
    const auto source = putFile (folder / "source", std::string (100, 'n'));
    const auto file = putFile (folder / "target", "old");

    // The disk is full only within the lambda. Its results are carried out, so that the checks
    // below run with a working disk again.
    const auto [written, copied] = [&]
    {
        const FullDisk fullDisk;
        return std::pair { tarvik::writeFileAtomically (file, contentOf (source)),
                           tarvik::copyFileAtomically (source, file) };
    }();

    EXPECT_THAT (written.getErrorMessage().toStdString(), StartsWith ("Couldn't write target: "));
    EXPECT_FALSE (copied);
    EXPECT_EQ (contentOf (file), "old");
    EXPECT_THAT (filesBelow (folder.root), ElementsAre ("source", "target"));
}

TEST (Files, AWriteSaysWhichStepFailed)
{
    const TemporaryFolder folder;
    (folder / "taken").createDirectory();

    EXPECT_EQ (tarvik::writeFileAtomically (folder / "absent/a", "x").getErrorMessage(),
               "Couldn't create a file in " + (folder / "absent").getFullPathName() + " (no write access?)");

    // A file can't be renamed over a folder, so this call gets past creating and writing and fails
    // at the last step.
    EXPECT_EQ (tarvik::writeFileAtomically (folder / "taken", "x").getErrorMessage(), "Couldn't replace taken");
    EXPECT_TRUE ((folder / "taken").isDirectory());
}

TEST (Files, AMoveNeverReplacesAnythingNotEvenABrokenLink)
{
    const TemporaryFolder folder;
    // The link leads nowhere, so a check that follows links would find the name free, and the move
    // would then destroy the link.
    const auto source = putFile (folder / "source", "s");
    (folder / "unplugged drive").createSymbolicLink (folder / "link", false);

    EXPECT_FALSE (tarvik::moveToFreeName (source, putFile (folder / "file", "f")));
    EXPECT_FALSE (tarvik::moveToFreeName (source, folder / "link"));
    // This also needs the two refused moves to have left the source in place.
    EXPECT_TRUE (tarvik::moveToFreeName (source, folder / "free"));

    EXPECT_EQ (contentOf (folder / "file") + contentOf (folder / "free"), "fs");
    EXPECT_TRUE ((folder / "link").isSymbolicLink());
}

TEST (Files, AWriteDeletesWhatAKilledWriterLeftAndNothingElse)
{
    const TemporaryFolder folder;
    const juce::String digits = "0123456789abcdef0123456789abcdef";
    // The age limit lies between the 50 seconds of a case that is kept and these 70. A younger
    // file may belong to a write that is still going on.
    const auto old = juce::RelativeTime::seconds (70);

    // A leftover has a dot, 32 lowercase hex digits and .tmp as its name, lies directly in the
    // target's folder and is old enough. Each case marked false breaks one of these rules: too
    // young, capital digits, no dot, 31 digits, 33 digits, a g among them, a further extension, a
    // capital .TMP, a subfolder.
    const struct
    {
        juce::String name;
        juce::RelativeTime age;
        bool isLeftOver;
    } cases[] { { "." + digits + ".tmp", old, true },
                { ".ffffffffffffffffffffffffffffffff.tmp", juce::RelativeTime::days (400), true },
                { ".00000000000000000000000000000000.tmp", juce::RelativeTime::seconds (50), false },
                { ".0123456789ABCDEF0123456789ABCDEF.tmp", old, false },
                { digits + ".tmp", old, false },
                { "." + digits.substring (1) + ".tmp", old, false },
                { "." + digits + "0.tmp", old, false },
                { ".0123456789abcdef0123456789abcdeg.tmp", old, false },
                { "." + digits + ".tmp.xml", old, false },
                { "." + digits + ".TMP", old, false },
                { "sub/." + digits + ".tmp", old, false } };

    std::vector<std::string> kept { "file" };

    for (const auto& [name, age, isLeftOver] : cases)
    {
        backdate (putFile (folder / name, "left"), age);

        if (! isLeftOver)
            kept.push_back (name.toStdString());
    }

    // A folder or a link of that name is not a file that we wrote, and what the link leads to is somebody else's.
    const auto linked = backdate (putFile (folder / "linked", "somebody else's"), old);
    linked.createSymbolicLink (folder / ".11111111111111111111111111111111.tmp", false);
    backdate (putFile (folder / ".22222222222222222222222222222222.tmp/inside", ""), old);
    // Creating the file inside renewed the folder's own time, so the folder is backdated last.
    // Otherwise it might be spared just for being young.
    backdate (folder / ".22222222222222222222222222222222.tmp", old);
    kept.insert (kept.end(),
                 { ".11111111111111111111111111111111.tmp", ".22222222222222222222222222222222.tmp/inside", "linked" });

    ASSERT_TRUE (tarvik::writeFileAtomically (folder / "file", "new").wasOk());
    // The names were gathered in the order of the cases, while filesBelow lists them sorted.
    std::ranges::sort (kept);
    EXPECT_EQ (filesBelow (folder.root), kept);
}

TEST (Files, AWriteSyncsTheFolderOnceTheNewNameIsInIt)
{
    const TemporaryFolder folder;
    const auto file = putFile (folder / "sub/file", "old");
    const auto source = putFile (folder / "source", "copied");
    std::vector<std::string> synced;

    // The syncer that was in place is returned and put back below, because this one refers to
    // locals of the test.
    const auto systemSyncer = platform::setFolderSyncer (
        [&] (const juce::File& syncedFolder)
        {
            // The content is read at the moment of the sync, so it tells whether the new bytes are
            // already under the final name. The listing shows that the temporary name is gone by
            // then.
            synced.push_back (syncedFolder.getRelativePathFrom (folder.root).toStdString() + ": " + contentOf (file));
            EXPECT_THAT (filesBelow (folder.root), ElementsAre ("source", "sub/file"));
        });

    EXPECT_TRUE (tarvik::writeFileAtomically (file, "new").wasOk());
    EXPECT_TRUE (tarvik::copyFileAtomically (source, file));
    platform::setFolderSyncer (systemSyncer);

    EXPECT_THAT (synced, ElementsAre ("sub: new", "sub: copied"));
}

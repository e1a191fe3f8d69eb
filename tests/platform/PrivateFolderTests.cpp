/*
 * Checks that ensurePrivateFolder ends with a real folder that belongs to the user and has mode
 * 0700, or else refuses. Each test prepares one state of the path, such as missing, too open, a
 * link, a file or someone else's, and looks at the result and the permissions on disk. The last
 * test does the same for the per-user folder that privateTemporaryFolder builds on top of it.
 */
#include "platform/PrivateFolder.h"
#include "support/Disk.h"
#include "support/ScopedVariable.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
// lstat reports on a link itself and does not follow it. The mask drops the file type and keeps
// the permission bits along with setuid, setgid and sticky.
mode_t modeOf (const juce::File& f)
{
    struct stat info
    {
    };
    lstat (f.getFullPathName().toRawUTF8(), &info);
    return info.st_mode & 07777;
}
} // namespace

TEST (PrivateFolder, AMissingFolderIsCreatedForTheOwnerAlone)
{
    const test::TemporaryFolder temporary;
    const auto folder = temporary / "mine";

    ASSERT_TRUE (platform::ensurePrivateFolder (folder));
    EXPECT_TRUE (folder.isDirectory());
    EXPECT_EQ (modeOf (folder), 0700u);
    EXPECT_TRUE (platform::ensurePrivateFolder (folder)) << "an existing private folder is taken as it is";
}

TEST (PrivateFolder, AnOwnFolderThatOthersMayEnterIsNarrowed)
{
    const test::TemporaryFolder temporary;
    const auto folder = temporary / "open";
    ASSERT_TRUE (folder.createDirectory());
    // Set separately because the umask may have removed bits when the folder was created.
    chmod (folder.getFullPathName().toRawUTF8(), 0777);

    ASSERT_TRUE (platform::ensurePrivateFolder (folder));
    EXPECT_EQ (modeOf (folder), 0700u);
}

TEST (PrivateFolder, ALinkOrAFileUnderTheNameIsRefusedAndLeftAlone)
{
    const test::TemporaryFolder temporary;
    const auto elsewhere = temporary / "elsewhere";
    ASSERT_TRUE (elsewhere.createDirectory());
    // 0755 is wider than 0700, so a change made through the link would be visible afterwards.
    chmod (elsewhere.getFullPathName().toRawUTF8(), 0755);

    const auto link = temporary / "link";
    ASSERT_EQ (symlink (elsewhere.getFullPathName().toRawUTF8(), link.getFullPathName().toRawUTF8()), 0);
    const auto file = test::putFile (temporary / "file", "x");

    EXPECT_FALSE (platform::ensurePrivateFolder (link));
    EXPECT_FALSE (platform::ensurePrivateFolder (file));
    // An empty File has no path to create anything at.
    EXPECT_FALSE (platform::ensurePrivateFolder (juce::File()));
    EXPECT_EQ (modeOf (elsewhere), 0755u) << "the link's target was changed";
    EXPECT_TRUE (link.isSymbolicLink());
}

TEST (PrivateFolder, AFolderOfSomeoneElseIsRefused)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can give a folder to another user";

    const test::TemporaryFolder temporary;
    const auto theirs = temporary / "theirs";
    ASSERT_TRUE (theirs.createDirectory());
    // The mode is already right, which leaves the owner as the only ground for refusal.
    chmod (theirs.getFullPathName().toRawUTF8(), 0700);
    ASSERT_EQ (chown (theirs.getFullPathName().toRawUTF8(), 65534, 65534), 0);

    EXPECT_FALSE (platform::ensurePrivateFolder (theirs));
}

TEST (PrivateFolder, TheTemporaryFolderIsPerUserAndPrivate)
{
    const test::TemporaryFolder temporary;
    // Sends the lookup of the temporary folder into the test's own one.
    const test::ScopedVariable temporaryFolder { "TMPDIR", temporary.root.getFullPathName() };

    const auto folder = platform::privateTemporaryFolder ("Maker");

    EXPECT_EQ (folder.getParentDirectory(), temporary.root);
    // The user's number is part of the name, so users who share one temporary folder do not
    // collide.
    EXPECT_EQ (folder.getFileName(), "Maker-" + juce::String (static_cast<juce::uint64> (geteuid())));
    EXPECT_EQ (modeOf (folder), 0700u);
    // Without a name there is no folder to give, and an empty File says so.
    EXPECT_EQ (platform::privateTemporaryFolder (""), juce::File());

    // Whoever got there first with a link gets nothing from it.
    ASSERT_TRUE (folder.deleteRecursively());
    // The real folder had to go first, as symlink fails on a name that is taken. The link leads to
    // a folder of the user's own, so it is refused for being a link and not for its owner.
    ASSERT_EQ (symlink (temporary.root.getFullPathName().toRawUTF8(), folder.getFullPathName().toRawUTF8()), 0);
    EXPECT_EQ (platform::privateTemporaryFolder ("Maker"), juce::File());
}

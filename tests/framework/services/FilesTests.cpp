#include "framework/services/Files.h"
#include "support/Disk.h"

#include <gmock/gmock.h>

using namespace test;
using testing::ElementsAre, testing::StartsWith;

TEST (Files, AWriteReplacesAFileOfAnyNameAndLeavesNothingBehind)
{
    for (const auto& name : { std::string ("~root"), std::string (255, 'x') })
    {
        const TemporaryFolder folder;
        const auto file = tarvik::childFile (folder.root, name);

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

    EXPECT_EQ (tarvik::writeFileAtomically (folder / "taken", "x").getErrorMessage(), "Couldn't replace taken");
    EXPECT_TRUE ((folder / "taken").isDirectory());
}

TEST (Files, AMoveNeverReplacesAnythingNotEvenABrokenLink)
{
    const TemporaryFolder folder;
    const auto source = putFile (folder / "source", "s");
    (folder / "unplugged drive").createSymbolicLink (folder / "link", false);

    EXPECT_FALSE (tarvik::moveToFreeName (source, putFile (folder / "file", "f")));
    EXPECT_FALSE (tarvik::moveToFreeName (source, folder / "link"));
    EXPECT_TRUE (tarvik::moveToFreeName (source, folder / "free"));

    EXPECT_EQ (contentOf (folder / "file") + contentOf (folder / "free"), "fs");
    EXPECT_TRUE ((folder / "link").isSymbolicLink());
}

// A process killed at any moment of a write leaves the old file or the new one, whole, never a part of either.

#include "framework/services/Files.h"
#include "support/Disk.h"
#include "support/KilledWriter.h"

#include <gmock/gmock.h>

using namespace test;

namespace
{
/** What round n writes: its number, then a body whose length goes up and down with it, so that a file cut short or
    made of two rounds cannot pass for a whole one.
*/
std::string roundContent (int round)
{
    const auto length = static_cast<size_t> (1 + round * 7919 % 200000);
    return std::to_string (round) + ":" + std::string (length, static_cast<char> ('a' + round % 26)) + "$";
}
} // namespace

TEST (KilledWrite, LeavesTheOldFileOrTheNewOneWhole)
{
    const TemporaryFolder folder;
    const auto file = putFile (folder / "file", roundContent (0));

    const auto killsWithinAWrite = killAtRandomMoments (
        60, folder.root, [&] (int round) { (void) tarvik::writeFileAtomically (file, roundContent (round)); },
        [&]
        {
            const auto content = tarvik::readFile (file).value_or ("");
            EXPECT_EQ (content, roundContent (std::atoi (content.c_str()))) << content.substr (0, 40);
        });

    EXPECT_GT (killsWithinAWrite, 0) << "no kill landed within a write";
    EXPECT_THAT (filesBelow (folder.root), testing::ElementsAre ("file"));
}

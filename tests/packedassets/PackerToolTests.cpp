/*
 * Runs the packer as a separate process and judges it by its exit status, its error output and the
 * files it leaves behind. Each test fills a temporary folder, calls pack with relative paths and
 * then reads the container or the log from that same folder. A successful pack is opened again
 * with PackedAssetSource, so the tool and the reader have to agree on key and format.
 */
#include "packedassets/PackedAssetSource.h"

#include "support/Disk.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace
{
using namespace tarvik::packedassets;
using testing::HasSubstr;

constexpr auto keyHex = "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f";

/** Runs the real executable, in a folder of the test's own. */
struct PackerTool : testing::Test
{
    bool pack (const std::string& arguments) const
    {
        // The shell changes into the folder first, so relative arguments, the output and the log
        // all land there. The redirection empties the log on every run, so log() shows the latest
        // run alone. The quotes keep paths with spaces in one piece.
        const auto command =
            "cd '" + folder.root.getFullPathName().toStdString() + "' && '" ASSET_PACKER "' " + arguments + " 2>log";
        return std::system (command.c_str()) == 0;
    }

    std::vector<std::uint8_t> output() const
    {
        const auto bytes = test::contentOf (folder / "out.assets");
        return { bytes.begin(), bytes.end() };
    }

    std::string log() const { return test::contentOf (folder / "log"); }

    const test::TemporaryFolder folder;
};

// The same key as keyHex, byte i having the value i, but built without parsing the text.
ContainerKey countingKey()
{
    ContainerKey key;

    for (std::size_t i = 0; i < key.size(); ++i)
        key[i] = static_cast<std::uint8_t> (i);

    return key;
}
} // namespace

TEST_F (PackerTool, PacksTheFilesOfEveryFolderByName)
{
    test::putFile (folder / "art/knob.png", "knob");
    test::putFile (folder / "art/frames/needle.png", "needle");
    test::putFile (folder / "layout/metadata.xml", "<LAYOUT/>");

    ASSERT_TRUE (pack (std::string ("--key ") + keyHex + " --output out.assets art layout")) << log();

    const auto container = output();
    const PackedAssetSource source (container, countingKey(), true);
    ASSERT_TRUE (source.isValid());
    EXPECT_EQ (source.getNumEntries(), 3u);

    // Entries are found by bare file name: the needle lies in art/frames, yet neither folder is
    // part of its name.
    for (const auto& [name, content] :
         { std::pair { "knob.png", "knob" }, { "needle.png", "needle" }, { "metadata.xml", "<LAYOUT/>" } })
    {
        const auto entry = source.readEntry (name);
        ASSERT_TRUE (entry.has_value()) << name;
        EXPECT_EQ (std::string (entry->begin(), entry->end()), content);
    }
}

TEST_F (PackerTool, RefusesTwoFilesOfOneNameAndWritesNothing)
{
    test::putFile (folder / "one/knob.png", "1");
    test::putFile (folder / "two/deeper/knob.png", "2");

    EXPECT_FALSE (pack (std::string ("--key ") + keyHex + " --output out.assets one two"));
    EXPECT_THAT (log(), HasSubstr ("one/knob.png and two/deeper/knob.png have the same name"));
    // The log comes from the shell's redirection, so nothing else here was written by the packer,
    // not even a partial container.
    EXPECT_THAT (test::filesBelow (folder.root),
                 testing::UnorderedElementsAre ("log", "one/knob.png", "two/deeper/knob.png"));
}

TEST_F (PackerTool, RefusesABadCommandLine)
{
    test::putFile (folder / "art/knob.png", "knob");

    const auto withKey = std::string ("--key ") + keyHex;

    // In turn: no key, a key of two bytes instead of 32, no output and an unknown option. Each one
    // must bring up the usage text.
    for (const auto& arguments :
         std::vector<std::string> { "--output out.assets art", "--key 0011 --output out.assets art", withKey + " art",
                                    withKey + " --output out.assets --verbose art" })
    {
        EXPECT_FALSE (pack (arguments)) << arguments;
        EXPECT_THAT (log(), HasSubstr ("usage: orv_pack_assets")) << arguments;
        EXPECT_FALSE ((folder / "out.assets").exists()) << arguments;
    }

    // This command line is well formed, so the message has to name the folder that could not be
    // read.
    EXPECT_FALSE (pack (withKey + " --output out.assets missing"));
    EXPECT_THAT (log(), HasSubstr ("missing"));
    EXPECT_FALSE ((folder / "out.assets").exists());
}

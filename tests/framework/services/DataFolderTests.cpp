/*
 * Resolves product data folders under throwaway base folders and checks both the returned path and
 * what became of files kept under the older "Tarvik Labs" name. The tests lay out a legacy tree, a
 * current tree or both, call resolveDataFolder and then look at the disk.
 */
#include "framework/services/DataFolder.h"
#include "support/Disk.h"

#include <gmock/gmock.h>

using namespace test;
using testing::ElementsAre;

TEST (DataFolder, IsNotCreatedWhenThereIsNothingToMerge)
{
    const TemporaryFolder base;

    // The colon is dropped from the name, and working out the path must not create even its
    // parent.
    EXPECT_EQ (tarvik::resolveDataFolder (base.root, "Pro:duct"), base / "Tarvik/Product");
    EXPECT_FALSE ((base / "Tarvik").exists());
}

TEST (DataFolder, TakesOverALegacyFolderOncePerProcess)
{
    const TemporaryFolder base;
    putFile (base / "Tarvik Labs/Product/config.xml", "old");
    putFile (base / "Tarvik Labs/Product/Sub/~a", "a");
    putFile (base / "Tarvik Labs/Product/Sub/.DS_Store", "");
    // Both trees hold this file, yet the legacy folder has to be gone afterwards, so a clash over
    // it doesn't stop the takeover as one over config.xml does.
    putFile (base / "Tarvik/Product/Sub/.DS_Store", "");

    const auto folder = tarvik::resolveDataFolder (base.root, "Product");
    EXPECT_THAT (filesBelow (folder), ElementsAre ("Sub/.DS_Store", "Sub/~a", "config.xml"));
    EXPECT_FALSE ((base / "Tarvik Labs/Product").exists());

    // This base and product have been merged in this process already, so a file that turns up
    // later stays where it is.
    const auto latecomer = putFile (base / "Tarvik Labs/Product/late", "");
    tarvik::resolveDataFolder (base.root, "Product");
    EXPECT_TRUE (latecomer.exists());
}

TEST (DataFolder, AFileThatBothFoldersHaveStaysInBoth)
{
    const TemporaryFolder base;
    const auto legacy = putFile (base / "Tarvik Labs/Product/config.xml", "old");
    const auto current = putFile (base / "Tarvik/Product/config.xml", "new");

    tarvik::resolveDataFolder (base.root, "Product");

    EXPECT_EQ (contentOf (legacy), "old");
    EXPECT_EQ (contentOf (current), "new");
}

TEST (DataFolder, ALegacyNameThatLinksToTheFolderIsLeftAlone)
{
    const TemporaryFolder base;
    // An empty folder is the witness here: a merge of the folder into itself, through the link,
    // could clear it away as an emptied leftover.
    const auto emptyFolder = base / "Tarvik/Product/Empty";
    emptyFolder.createDirectory();
    (base / "Tarvik").createSymbolicLink (base / "Tarvik Labs", false);

    tarvik::resolveDataFolder (base.root, "Product");
    EXPECT_TRUE (emptyFolder.isDirectory());
}

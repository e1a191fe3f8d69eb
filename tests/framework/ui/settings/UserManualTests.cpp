#include "framework/ui/settings/UserManual.h"
#include "platform/Launcher.h"
#include "support/Disk.h"
#include "support/ScopedVariable.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace
{
const juce::String product { "Test Product" };
const std::string manual = "%PDF-1.4 the manual's bytes %%EOF";

/** A temporary folder of the test's own in place of the system's, and a launcher that opens nothing. */
class UserManualTest : public ::testing::Test
{
protected:
    UserManualTest()
    {
        platform::setLauncher (
            [this] (const platform::LaunchRequest& request)
            {
                requests.push_back (request);
                return true;
            });
    }

    ~UserManualTest() override { platform::setLauncher ({}); }

    bool open (const juce::File& module = thisProgram())
    {
        return tarvik::openUserManual (product, manual.data(), manual.size(), module);
    }

    /** A module outside any install, as this test program is. */
    static juce::File thisProgram() { return juce::File::getSpecialLocation (juce::File::currentExecutableFile); }

    juce::File privateFolder() const
    {
        return shared / ("Tarvik-" + juce::String (static_cast<juce::uint64> (geteuid())));
    }

    juce::File privateCopy() const { return privateFolder().getChildFile (tarvik::userManualFileName (product)); }

    test::TemporaryFolder shared;
    const test::ScopedVariable temporaryFolder { "TMPDIR", shared.root.getFullPathName() };
    std::vector<platform::LaunchRequest> requests;
};
} // namespace

TEST (UserManualNames, TheFileIsNamedAfterTheProductInTheMakersProgramFolder)
{
    EXPECT_EQ (tarvik::userManualFileName (product), "Test Product - User Manual.pdf");
    EXPECT_EQ (tarvik::userManualFile (product, juce::File ("/opt/elsewhere/Test Product")).getFullPathName(),
               juce::File::getSpecialLocation (juce::File::globalApplicationsDirectory).getFullPathName()
                   + "/Tarvik/Test Product/Test Product - User Manual.pdf");
}

TEST_F (UserManualTest, AnInstalledManualBesideTheInstalledModuleOpensInPlaceOfTheBuiltInOne)
{
    // What "cmake --install" makes under its prefix.
    const test::TemporaryFolder prefix;
    const auto installed = test::putFile (prefix / "share/doc/test-product/Test Product - User Manual.pdf", "%PDF");
    const auto application = test::putFile (prefix / "bin/Test Product", "");
    const auto plugin = test::putFile (prefix / "lib/vst3/Test Product.vst3/Contents/x86_64-linux/Test Product.so", "");

    for (const auto& module : { application, plugin })
    {
        EXPECT_EQ (tarvik::userManualFile (product, module), installed) << module.getFullPathName();
        ASSERT_TRUE (open (module));
        ASSERT_FALSE (requests.empty());
        EXPECT_EQ (requests.back().kind, platform::LaunchKind::document);
        EXPECT_EQ (requests.back().target, installed.getFullPathName());
    }

    EXPECT_FALSE (privateFolder().exists()) << "no copy of the built-in manual";

    // A bundle in the user's own plug-in folder, a program outside "bin", a shared object outside its bundle.
    for (const auto* elsewhere :
         { ".vst3/Test Product.vst3/Contents/x86_64-linux/Test Product.so", "share/Test Product",
           "lib/vst3/Test Product.so", "lib/Test Product.vst3/Contents/x86_64-linux/Test Product.so" })
        EXPECT_NE (tarvik::userManualFile (product, prefix / elsewhere), installed) << elsewhere;

    // Without the installed copy, the built-in one opens.
    ASSERT_TRUE (installed.deleteFile());
    ASSERT_TRUE (open (plugin));
    EXPECT_EQ (requests.back().target, privateCopy().getFullPathName());
}

TEST_F (UserManualTest, TheBuiltInManualIsCopiedToAPrivateFolderAndOpenedAsADocument)
{
    ASSERT_FALSE (tarvik::userManualFile (product, thisProgram()).exists())
        << "an installed manual would be opened instead";

    ASSERT_TRUE (open());

    struct stat info
    {
    };
    ASSERT_EQ (lstat (privateFolder().getFullPathName().toRawUTF8(), &info), 0);
    EXPECT_EQ (info.st_mode & 0777, 0700u);
    EXPECT_EQ (test::contentOf (privateCopy()), manual);
    ASSERT_EQ (requests.size(), 1u);
    EXPECT_EQ (requests[0].kind, platform::LaunchKind::document);
    EXPECT_EQ (requests[0].target, privateCopy().getFullPathName());
}

TEST_F (UserManualTest, AFilePlantedUnderTheManualsNameIsNeverOpenedOrTrusted)
{
    // Another user's program, of just the manual's size, where the shared temporary folder would hold the manual.
    const auto planted =
        test::putFile (shared / tarvik::userManualFileName (product), std::string (manual.size(), 'x'));
    chmod (planted.getFullPathName().toRawUTF8(), 0755);

    ASSERT_TRUE (open());
    EXPECT_EQ (test::contentOf (planted), std::string (manual.size(), 'x'));
    ASSERT_EQ (requests.size(), 1u);
    EXPECT_EQ (requests[0].target, privateCopy().getFullPathName());

    // A stale copy of the same size in the private folder, from another version, is replaced before it opens.
    test::putFile (privateCopy(), std::string (manual.size(), 'y'));
    ASSERT_TRUE (open());
    EXPECT_EQ (test::contentOf (privateCopy()), manual);
}

TEST_F (UserManualTest, NothingOpensWhenNoPrivateCopyCanBeMade)
{
    // Someone else got there first with a link to a folder of their choosing.
    const auto theirs = shared / "theirs";
    ASSERT_TRUE (theirs.createDirectory());
    ASSERT_EQ (symlink (theirs.getFullPathName().toRawUTF8(), privateFolder().getFullPathName().toRawUTF8()), 0);

    EXPECT_FALSE (open());
    EXPECT_EQ (test::filesBelow (theirs).size(), 0u);

    ASSERT_TRUE (privateFolder().deleteFile());
    {
        const test::FullDisk full;
        EXPECT_FALSE (open()) << "a short write passed for a copy";
    }

    EXPECT_FALSE (tarvik::openUserManual (product, nullptr, 0));
    EXPECT_FALSE (tarvik::openUserManual (product, manual.data(), 0));
    EXPECT_TRUE (requests.empty());
}

#include "platform/ModuleFile.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <stdlib.h>

#include <string>

namespace
{
/** A new folder in the temporary folder, gone with everything in it at the end. */
struct TemporaryFolder
{
    TemporaryFolder()
    {
        auto pattern = (std::filesystem::temp_directory_path() / "module-file-XXXXXX").string();
        path = mkdtemp (pattern.data()) != nullptr ? pattern : std::string();
    }

    ~TemporaryFolder() { std::filesystem::remove_all (path); }

    std::filesystem::path path;
};
} // namespace

TEST (ModuleFile, IsTheProgramOrTheLibraryThatHoldsTheCodeWithItsLinksResolved)
{
    EXPECT_EQ (platform::moduleFile(), std::filesystem::canonical ("/proc/self/exe"));

    // Opened through a link, as a user's plug-in folder may lead to an installed bundle.
    const TemporaryFolder folder;
    ASSERT_FALSE (folder.path.empty());
    const auto link = folder.path / "probe.so";
    std::filesystem::create_symlink (MODULE_FILE_PROBE, link);

    auto* const library = dlopen (link.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE (library, nullptr) << dlerror();
    using Probe = const char* (*) ();
    const auto probe = reinterpret_cast<Probe> (dlsym (library, "moduleFileOfTheProbe"));
    ASSERT_NE (probe, nullptr);
    EXPECT_EQ (std::filesystem::path (probe()), std::filesystem::canonical (MODULE_FILE_PROBE));
    dlclose (library);
}

#include "framework/ui/settings/UserManual.h"

#include "framework/services/Files.h"
#include "framework/ui/settings/Slug.h"
#include "platform/Launcher.h"
#include "platform/PrivateFolder.h"

#include <string_view>

namespace tarvik
{
namespace
{
/** The maker's folder, in the program-files folder and in the temporary folder alike. */
const juce::String makerFolderName { "Tarvik" };

bool holdsExactly (const juce::File& file, std::string_view bytes)
{
    if (file.getSize() != static_cast<juce::int64> (bytes.size()))
        return false;

    const auto content = readFile (file);
    return content.has_value() && *content == bytes;
}

/** The folder that an install put the module in, or an empty File: the application goes in "bin", and the VST3 bundle
    in "lib/vst3", where its shared object lies in "Contents" and a folder named after the processor.
*/
juce::File installPrefixOf (const juce::File& module)
{
    const auto folder = module.getParentDirectory();

    if (folder.getFileName() == "bin")
        return folder.getParentDirectory();

    const auto contents = folder.getParentDirectory();
    const auto bundle = contents.getParentDirectory();
    const auto plugins = bundle.getParentDirectory();

    if (contents.getFileName() == "Contents" && bundle.hasFileExtension ("vst3") && plugins.getFileName() == "vst3"
        && plugins.getParentDirectory().getFileName() == "lib")
        return plugins.getParentDirectory().getParentDirectory();

    return {};
}
} // namespace

juce::String userManualFileName (const juce::String& productName)
{
    return productName + " - User Manual.pdf";
}

juce::File userManualFile (const juce::String& productName, const juce::File& module)
{
    // The install names the folder as packages are named, which is just what a slug is.
    if (const auto prefix = installPrefixOf (module); prefix != juce::File())
        return childFile (childFile (childFile (childFile (prefix, "share"), "doc"), slug (productName)),
                          userManualFileName (productName));

    const auto programs = juce::File::getSpecialLocation (juce::File::globalApplicationsDirectory);

    if (programs == juce::File())
        return {};

    return childFile (childFile (childFile (programs, makerFolderName), productName), userManualFileName (productName));
}

bool openUserManual (const juce::String& productName, const void* data, size_t size, const juce::File& module)
{
    if (const auto installed = userManualFile (productName, module); installed.existsAsFile())
        return platform::openDocument (installed);

    if (data == nullptr || size == 0)
        return false;

    // A shared temporary folder lets anyone put a file under the manual's name first; only a folder that nobody else
    // can enter holds a copy that is surely ours.
    const auto folder = platform::privateTemporaryFolder (makerFolderName);

    if (folder == juce::File())
        return false;

    const std::string_view bytes { static_cast<const char*> (data), size };
    const auto copy = childFile (folder, userManualFileName (productName));

    if (! holdsExactly (copy, bytes) && ! writeFileAtomically (copy, bytes).wasOk())
        return false;

    return platform::openDocument (copy);
}
} // namespace tarvik

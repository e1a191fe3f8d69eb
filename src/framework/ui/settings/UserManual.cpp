#include "framework/ui/settings/UserManual.h"

#include "framework/services/Files.h"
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
} // namespace

juce::String userManualFileName (const juce::String& productName)
{
    return productName + " - User Manual.pdf";
}

juce::File userManualFile (const juce::String& productName)
{
    const auto programs = juce::File::getSpecialLocation (juce::File::globalApplicationsDirectory);

    if (programs == juce::File())
        return {};

    return childFile (childFile (childFile (programs, makerFolderName), productName), userManualFileName (productName));
}

bool openUserManual (const juce::String& productName, const void* data, size_t size)
{
    if (const auto installed = userManualFile (productName); installed.existsAsFile())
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

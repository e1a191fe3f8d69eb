#include "platform/PrivateFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform
{
namespace
{
constexpr mode_t ownerOnly = S_IRWXU;
constexpr mode_t othersAccess = S_IRWXG | S_IRWXO;
} // namespace

bool ensurePrivateFolder (const juce::File& folder)
{
    if (folder == juce::File())
        return false;

    const auto path = folder.getFullPathName().toStdString();

    if (mkdir (path.c_str(), ownerOnly) != 0 && errno != EEXIST)
        return false;

    // Opened without following a link, so that what is checked is the very folder that the name leads to, and what
    // is narrowed stays that folder even if the name is changed meanwhile.
    const auto descriptor = open (path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);

    if (descriptor < 0)
        return false;

    struct stat info
    {
    };

    auto isPrivate = fstat (descriptor, &info) == 0 && S_ISDIR (info.st_mode) && info.st_uid == geteuid();

    if (isPrivate && (info.st_mode & othersAccess) != 0)
        isPrivate = fchmod (descriptor, ownerOnly) == 0;

    close (descriptor);
    return isPrivate;
}

juce::File privateTemporaryFolder (const juce::String& stem)
{
    const auto temporary = juce::File::getSpecialLocation (juce::File::tempDirectory);

    if (stem.isEmpty() || ! temporary.isDirectory())
        return {};

    // The user's id in the name lets every user of a shared temporary folder have a folder of their own.
    const auto folder = temporary.getChildFile (juce::File::createLegalFileName (stem) + "-"
                                                + juce::String (static_cast<juce::uint64> (geteuid())));

    return ensurePrivateFolder (folder) ? folder : juce::File();
}
} // namespace platform

#include "platform/Launcher.h"

#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace platform
{
namespace
{
/** Starts the desktop's opener on one argument, detached: the opener is a grandchild that the system adopts, so that
    the host is left with no process to reap. Nothing between fork and exec allocates or takes a lock.
*/
bool launchDetached (const juce::String& argument)
{
    const std::string opener { "xdg-open" };
    const std::string target { argument.toStdString() };
    std::vector<char*> arguments { const_cast<char*> (opener.c_str()), const_cast<char*> (target.c_str()), nullptr };

    const auto child = fork();

    if (child < 0)
        return false;

    if (child == 0)
    {
        setsid();

        if (fork() == 0)
        {
            execvp (arguments[0], arguments.data());
            _exit (127);
        }

        _exit (0);
    }

    int status = 0;
    while (waitpid (child, &status, 0) < 0 && errno == EINTR)
    {
    }

    return WIFEXITED (status) && WEXITSTATUS (status) == 0;
}

bool launchOnDesktop (const LaunchRequest& request)
{
    switch (request.kind)
    {
        case LaunchKind::document:
        case LaunchKind::folder:
        case LaunchKind::webPage: return launchDetached (request.target);

        case LaunchKind::reveal:
            // The common file browsers cannot be told to select a file; its folder is the nearest thing.
            return launchDetached (juce::File (request.target).getParentDirectory().getFullPathName());
    }

    return false;
}

Launcher& installedLauncher()
{
    static Launcher launcher;
    return launcher;
}

bool launch (LaunchKind kind, const juce::String& target)
{
    if (target.isEmpty())
        return false;

    const LaunchRequest request { kind, target };
    const auto& launcher = installedLauncher();
    return launcher ? launcher (request) : launchOnDesktop (request);
}
} // namespace

bool openDocument (const juce::File& file)
{
    return file.existsAsFile() && launch (LaunchKind::document, file.getFullPathName());
}

bool openFolder (const juce::File& folder)
{
    return folder.isDirectory() && launch (LaunchKind::folder, folder.getFullPathName());
}

bool revealInFileBrowser (const juce::File& file)
{
    return file.exists() && launch (LaunchKind::reveal, file.getFullPathName());
}

bool openWebPage (const juce::String& address)
{
    const auto isWebAddress = address.startsWithIgnoreCase ("https://") || address.startsWithIgnoreCase ("http://");
    return isWebAddress && launch (LaunchKind::webPage, address);
}

Launcher setLauncher (Launcher launcher)
{
    return std::exchange (installedLauncher(), std::move (launcher));
}
} // namespace platform

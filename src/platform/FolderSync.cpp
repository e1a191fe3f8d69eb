#include "platform/FolderSync.h"

#include <fcntl.h>
#include <unistd.h>

namespace platform
{
namespace
{
void syncOnDisk (const juce::File& folder)
{
    const auto descriptor = open (folder.getFullPathName().toRawUTF8(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);

    if (descriptor < 0)
        return;

    fsync (descriptor);
    close (descriptor);
}

FolderSyncer& installedSyncer()
{
    static FolderSyncer syncer;
    return syncer;
}
} // namespace

void syncFolder (const juce::File& folder)
{
    if (const auto& syncer = installedSyncer(); syncer)
        syncer (folder);
    else
        syncOnDisk (folder);
}

FolderSyncer setFolderSyncer (FolderSyncer syncer)
{
    return std::exchange (installedSyncer(), std::move (syncer));
}
} // namespace platform

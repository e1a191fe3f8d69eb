#pragma once

#include <juce_core/juce_core.h>

#include <functional>

namespace platform
{
/** Asks the system to put the folder's list of names on the disk, as a file's own sync does for its bytes: after a
    rename within the folder, a power cut then leaves the new name and never the old one. Waits until the disk has it.
    Nothing can be done about a folder that the system cannot sync, so that goes unreported. Any thread but the
    audio thread.
*/
void syncFolder (const juce::File& folder);

/** Called with every folder in place of the system's sync. Tests and the bench install their own. */
using FolderSyncer = std::function<void (const juce::File& folder)>;

/** Replaces the syncer, or restores the system's with an empty one; returns the one it replaced. Only while nothing
    is being written.
*/
FolderSyncer setFolderSyncer (FolderSyncer);
} // namespace platform

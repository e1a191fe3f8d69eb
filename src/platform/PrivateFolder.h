#pragma once

#include <juce_core/juce_core.h>

namespace platform
{
/** Makes sure that the folder exists and that nobody but this user can enter it: it is created with mode 0700 when
    missing, and a folder of this user's that others may enter is narrowed to 0700. A link, anything that is not a
    folder, or a folder that belongs to someone else is refused, and left as it is. The parent must exist. True when
    the folder is private now. Any thread.
*/
bool ensurePrivateFolder (const juce::File& folder);

/** This user's own folder inside the system's temporary folder, named after the stem and the user's id, made private
    as ensurePrivateFolder() does; an empty File when it cannot be. Any thread.
*/
juce::File privateTemporaryFolder (const juce::String& stem);
} // namespace platform

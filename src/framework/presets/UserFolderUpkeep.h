#pragma once

#include "framework/presets/PresetSpec.h"
#include "framework/services/SharedXmlFile.h"

// Brings the user's preset folder up to date when an instance is created. A preset of the user folder that gets another
// name takes the default and the favourites that name it along in the library, as a rename by the user does. Whatever
// cannot be moved, or cannot be followed in the library, stays where it is, and the next instance tries again. Any
// thread but the audio thread.

namespace tarvik
{
/** Moves what older versions kept in "Presets" into the user folder. Where both have a file of the same name but
    different content, the newer keeps the name and the other becomes "name (older)".
*/
void migrateLegacyPresetFolder (const PresetSpec&, SharedXmlFile& library);

/** Renames the presets and folders that have a character in their name which some file system would refuse. */
void normaliseFileNames (const PresetSpec&, SharedXmlFile& library);
} // namespace tarvik

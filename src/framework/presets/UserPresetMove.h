#pragma once

#include "framework/presets/PresetSpec.h"
#include "framework/services/SharedXmlFile.h"

namespace tarvik
{
/** The names in the library file that all instances share. */
namespace libraryFile
{
inline constexpr auto defaultProperty = "default";
inline constexpr auto favouriteType = "FAV";
inline constexpr auto idProperty = "id";
} // namespace libraryFile

/** Moves a user's preset, or a folder of them, to a name that must be free, and takes the user's default and the
    favourites along in the library: those that name the preset, or for a folder any preset inside it. A favourite
    whose new name is already a favourite goes. It is all done under the library's lock, so that no other instance can
    change the library between the move and the change to it. A move that the library cannot follow is undone, or the
    next instance would look for its default in vain. A failed Result holds a sentence for the user.

    Any thread but the audio thread.
*/
juce::Result
moveUserPreset (SharedXmlFile& library, const PresetSpec&, const juce::File& entry, const juce::File& target);
} // namespace tarvik

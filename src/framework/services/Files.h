#pragma once

#include <juce_core/juce_core.h>

#include <optional>
#include <string>
#include <string_view>

// File operations that neither lose data nor stray from their folder, for use wherever their namesakes in juce::File
// would. Any thread but the audio thread.

namespace tarvik
{
/** The entry of exactly this name. File::getChildFile() would take "~name" for somebody's home folder. */
juce::File childFile (const juce::File& folder, const juce::String& name);

/** Whether anything has this name, be it only a link that leads nowhere. */
bool isNameTaken (const juce::File&);

/** The first of "stem.ext", "stem 2.ext", "stem 3.ext" and so on that is free in the folder. */
juce::File firstFreeFile (const juce::File& folder, const juce::String& stem, const juce::String& extension);

/** firstFreeFile() beside a file, for its own name with a suffix before the extension. */
juce::File firstFreeSibling (const juce::File&, const juce::String& suffix);

/** Whether both names lead to the same thing on disk, through whatever links. */
bool isSameFile (const juce::File&, const juce::File&);

/** Whether the folders are the same or one lies inside the other, through whatever links. */
bool foldersOverlap (const juce::File&, const juce::File&);

/** The files and folders directly inside a folder, hidden ones included. */
juce::Array<juce::File> listEntries (const juce::File& folder);

/** All of a file's bytes, or nothing if it is not a regular file or cannot be read. */
std::optional<std::string> readFile (const juce::File&);

/** Writes a temporary file beside the target, checks that every byte reached the disk, and only then puts it in the
    target's place, and syncs the folder so that the new name is on the disk too. On failure the target is as it was.
    The folder must exist. Abandoned temporary files in it are deleted first.

    Every file that we write goes through here: File::replaceWithText() and its like report a full disk as a success.
*/
[[nodiscard]] juce::Result writeFileAtomically (const juce::File& target, std::string_view bytes);

/** writeFileAtomically() with the content of another file. */
[[nodiscard]] bool copyFileAtomically (const juce::File& source, const juce::File& target);

/** Deletes what writeFileAtomically() leaves behind when it is killed within a write: the hidden temporary files of
    exactly its own naming that nobody has written to for a minute. Nothing else is touched. Subfolders are searched
    too, down to the depth given, without following links.
*/
void deleteAbandonedTemporaryFiles (const juce::File& folder, int subfolderDepth = 0);

/** Moves a file or a folder, unless the new name is taken. File::moveFileTo() would delete what is in the way. */
bool moveToFreeName (const juce::File& source, const juce::File& target);

/** Deletes a folder that holds nothing, or nothing but the Finder's view settings. */
void deleteFolderIfEmpty (const juce::File& folder);
} // namespace tarvik

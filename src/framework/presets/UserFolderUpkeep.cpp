#include "framework/presets/UserFolderUpkeep.h"

#include "framework/presets/PresetNames.h"
#include "framework/services/Files.h"

namespace tarvik
{
namespace
{
juce::File olderSiblingFile (const juce::File& file)
{
    return firstFreeSibling (file, " (older)");
}

void mergeFiles (const juce::File& source, const juce::File& target)
{
    // Through a link a file is "identical" to itself, and deleting the one would delete the other.
    if (isSameFile (source, target))
        return;

    if (source.hasIdenticalContentTo (target))
        source.deleteFile();
    else if (source.getLastModificationTime() <= target.getLastModificationTime())
        moveToFreeName (source, olderSiblingFile (target));
    else if (moveToFreeName (target, olderSiblingFile (target)))
        moveToFreeName (source, target);
}

void mergeFolderInto (const juce::File& source, const juce::File& target)
{
    if (foldersOverlap (source, target) || moveToFreeName (source, target))
        return;

    if (target.existsAsFile() || target.createDirectory().failed())
        return;

    for (const auto& entry : listEntries (source))
    {
        const auto targetEntry = childFile (target, entry.getFileName());

        if (entry.isDirectory())
            mergeFolderInto (entry, targetEntry);
        else if (targetEntry.existsAsFile())
            mergeFiles (entry, targetEntry);
        else
            moveToFreeName (entry, targetEntry);
    }

    deleteFolderIfEmpty (source);
}

/** Returns the entry under the name that it ends up with. */
juce::File moveToEncodedName (const juce::File& entry)
{
    const auto name = entry.getFileName();
    const auto encodedName = encodeFileName (name);

    if (encodedName == name)
        return entry;

    const auto target = childFile (entry.getParentDirectory(), encodedName);
    return moveToFreeName (entry, target) ? target : entry;
}

void normaliseFolder (const juce::File& folder, const juce::String& extension, int depth)
{
    if (depth > PresetSpec::maxFolderDepth)
        return;

    for (const auto& entry : listEntries (folder))
    {
        if (entry.getFileName().startsWithChar ('.'))
            continue;

        if (entry.isDirectory())
        {
            // What a link leads to is not ours to rename.
            if (const auto subfolder = moveToEncodedName (entry); ! subfolder.isSymbolicLink())
                normaliseFolder (subfolder, extension, depth + 1);
        }
        else if (entry.hasFileExtension (extension))
        {
            moveToEncodedName (entry);
        }
    }
}
} // namespace

void migrateLegacyPresetFolder (const PresetSpec& spec)
{
    if (const auto legacyFolder = childFile (spec.dataDirectory(), "Presets"); legacyFolder.isDirectory())
        mergeFolderInto (legacyFolder, spec.userPresetFolder());
}

void normaliseFileNames (const PresetSpec& spec)
{
    normaliseFolder (spec.userPresetFolder(), spec.extension, 0);
}
} // namespace tarvik

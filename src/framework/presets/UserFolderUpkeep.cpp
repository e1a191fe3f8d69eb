#include "framework/presets/UserFolderUpkeep.h"

#include "framework/presets/PresetNames.h"
#include "framework/presets/UserPresetMove.h"
#include "framework/services/Files.h"

namespace tarvik
{
namespace
{
/** What a rename in the user folder needs: the library names presets there, and follows them. */
struct UserFolder
{
    const PresetSpec& spec;
    SharedXmlFile& library;

    bool move (const juce::File& entry, const juce::File& target) const
    {
        return moveUserPreset (library, spec, entry, target).wasOk();
    }
};

juce::File olderSiblingFile (const juce::File& file)
{
    return firstFreeSibling (file, " (older)");
}

/** The source is in the legacy folder, which the library does not name, and the target in the user folder. */
void mergeFiles (const UserFolder& userFolder, const juce::File& source, const juce::File& target)
{
    // Through a link a file is "identical" to itself, and deleting the one would delete the other.
    if (isSameFile (source, target))
        return;

    if (source.hasIdenticalContentTo (target))
        source.deleteFile();
    else if (source.getLastModificationTime() <= target.getLastModificationTime())
        moveToFreeName (source, olderSiblingFile (target));
    else if (userFolder.move (target, olderSiblingFile (target)))
        moveToFreeName (source, target);
}

void mergeFolderInto (const UserFolder& userFolder, const juce::File& source, const juce::File& target)
{
    if (foldersOverlap (source, target) || moveToFreeName (source, target))
        return;

    if (target.existsAsFile() || target.createDirectory().failed())
        return;

    for (const auto& entry : listEntries (source))
    {
        const auto targetEntry = childFile (target, entry.getFileName());

        if (entry.isDirectory())
            mergeFolderInto (userFolder, entry, targetEntry);
        else if (targetEntry.existsAsFile())
            mergeFiles (userFolder, entry, targetEntry);
        else
            moveToFreeName (entry, targetEntry);
    }

    deleteFolderIfEmpty (source);
}

/** Returns the entry under the name that it ends up with. */
juce::File moveToEncodedName (const UserFolder& userFolder, const juce::File& entry)
{
    const auto name = entry.getFileName();
    const auto encodedName = encodeFileName (name);

    if (encodedName == name)
        return entry;

    const auto target = childFile (entry.getParentDirectory(), encodedName);
    return userFolder.move (entry, target) ? target : entry;
}

void normaliseFolder (const UserFolder& userFolder, const juce::File& folder, int depth)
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
            if (const auto subfolder = moveToEncodedName (userFolder, entry); ! subfolder.isSymbolicLink())
                normaliseFolder (userFolder, subfolder, depth + 1);
        }
        else if (entry.hasFileExtension (userFolder.spec.extension))
        {
            moveToEncodedName (userFolder, entry);
        }
    }
}
} // namespace

void migrateLegacyPresetFolder (const PresetSpec& spec, SharedXmlFile& library)
{
    if (const auto legacyFolder = childFile (spec.dataDirectory(), "Presets"); legacyFolder.isDirectory())
        mergeFolderInto ({ spec, library }, legacyFolder, spec.userPresetFolder());
}

void normaliseFileNames (const PresetSpec& spec, SharedXmlFile& library)
{
    normaliseFolder ({ spec, library }, spec.userPresetFolder(), 0);
}
} // namespace tarvik

/*
 * Finds a product's data folder below the maker's and, once per process and folder, moves into it
 * what lies under older spellings of the maker's name. Folders that exist on both sides are merged
 * entry by entry.
 */
#include "framework/services/DataFolder.h"

#include "framework/services/Files.h"

#include <mutex>
#include <set>

namespace tarvik
{
namespace
{
constexpr const char* legacyMakerNames[] { "Tarvik Labs", "tarvik", "tarvik labs" };

juce::File productFolder (const juce::File& base, const juce::String& maker, const juce::String& product)
{
    return childFile (childFile (base, maker), juce::File::createLegalFileName (product));
}

/** An entry whose name is taken in the target stays where it is, and so then does its folder. */
void moveFolderContents (const juce::File& source, const juce::File& target)
{
    // Where the file system ignores case, "tarvik" is the target's own parent, and the overlap
    // check keeps the folder from being merged into itself.
    if (! source.isDirectory() || foldersOverlap (source, target) || target.createDirectory().failed())
        return;

    for (const auto& entry : listEntries (source))
    {
        const auto destination = childFile (target, entry.getFileName());

        if (! moveToFreeName (entry, destination) && destination.isDirectory())
            moveFolderContents (entry, destination);
    }

    deleteFolderIfEmpty (source);
}
} // namespace

juce::File resolveDataFolder (const juce::File& base, const juce::String& product)
{
    static std::mutex mutex;
    static std::set<juce::File> resolved;

    const auto folder = productFolder (base, makerFolderName, product);
    const std::scoped_lock lock (mutex);

    // Noted before the move, so what could not be moved is not tried again in this process. Other
    // callers wait at the lock until the move ends.
    if (resolved.insert (folder).second)
        for (const auto* maker : legacyMakerNames)
            moveFolderContents (productFolder (base, maker, product), folder);

    return folder;
}
} // namespace tarvik

/*
 * Renames a preset or folder on disk and rewrites the library entries that name it, within one
 * edit of the shared library. moveUserPreset() works out the old and new paths, moves the entry
 * inside the edit callback and, if that worked, has followInLibrary() rewrite the default and the
 * favourites through PathChange. If the library can't be written, the move is reversed.
 */
#include "framework/presets/UserPresetMove.h"

#include "framework/presets/PresetId.h"
#include "framework/services/Files.h"

namespace tarvik
{
namespace
{
using namespace libraryFile;

/** The paths of the user's presets that a move of one entry changes, and what they become. */
struct PathChange
{
    juce::String from, to;
    bool isFolder = false;

    std::optional<PresetId> apply (const PresetId& id) const
    {
        if (id.source != PresetId::Source::user || from.isEmpty())
            return std::nullopt;

        // The slash keeps neighbours out: moving the folder "Bass" to "Low" turns "Bass/Sub" into
        // "Low/Sub" but leaves "Bassline/Sub" alone.
        if (isFolder ? id.path.startsWith (from + "/") : id.path == from)
            return PresetId { PresetId::Source::user, to + id.path.substring (from.length()) };

        return std::nullopt;
    }
};

void followInLibrary (juce::ValueTree& tree, const PathChange& change, juce::UndoManager& undoManager)
{
    if (const auto moved = change.apply (PresetId::fromString (tree[defaultProperty])))
        tree.setProperty (defaultProperty, moved->toString(), &undoManager);

    // Backwards, for a favourite may go.
    for (auto i = tree.getNumChildren(); --i >= 0;)
    {
        auto favourite = tree.getChild (i);

        if (! favourite.hasType (favouriteType))
            continue;

        if (const auto moved = change.apply (PresetId::fromString (favourite[idProperty])))
        {
            // Left over from a preset of the new name, which the user has made a favourite already.
            if (tree.getChildWithProperty (idProperty, moved->toString()).isValid())
                tree.removeChild (favourite, &undoManager);
            else
                favourite.setProperty (idProperty, moved->toString(), &undoManager);
        }
    }
}
} // namespace

juce::Result
moveUserPreset (SharedXmlFile& library, const PresetSpec& spec, const juce::File& entry, const juce::File& target)
{
    // Worked out before the move, for afterwards isDirectory() would be false for the old name.
    const PathChange change { spec.relativeUserPath (entry), spec.relativeUserPath (target), entry.isDirectory() };

    auto moved = false;
    juce::UndoManager libraryChange;
    const auto written = library.edit (
        [&] (juce::ValueTree& tree)
        {
            moved = moveToFreeName (entry, target);

            if (moved)
                followInLibrary (tree, change, libraryChange);
        });

    // Checked before the edit's own result, since without a move there is nothing to put back.
    if (! moved)
        return juce::Result::fail ("Couldn't rename " + entry.getFileName() + " (no write access?)");

    if (written.failed())
    {
        moveToFreeName (target, entry);
        libraryChange.undo();
    }

    return written;
}
} // namespace tarvik

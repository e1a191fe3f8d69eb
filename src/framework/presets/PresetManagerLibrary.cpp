/*
 * Keeps the favourites and the default preset as ids in one XML tree. Each query calls refresh()
 * on the library instead of relying on a list held here, and each change goes through
 * editLibrary(), which notifies listeners afterwards. The slots' records are never altered.
 */
#include "framework/presets/PresetManager.h"
#include "framework/presets/UserPresetMove.h"

namespace tarvik
{
namespace
{
using namespace libraryFile;

juce::ValueTree findFavourite (const juce::ValueTree& library, const PresetId& id)
{
    return library.getChildWithProperty (idProperty, id.toString());
}
} // namespace

std::vector<PresetId> PresetManager::favourites()
{
    std::vector<PresetId> ids;

    // Children of another type are passed over, as are ids without a path. Whether the preset
    // still exists is not checked.
    for (const auto& child : library.refresh())
        if (auto id = PresetId::fromString (child[idProperty]); child.hasType (favouriteType) && id.path.isNotEmpty())
            ids.push_back (std::move (id));

    return ids;
}

bool PresetManager::isFavourite (const PresetId& id)
{
    return findFavourite (library.refresh(), id).isValid();
}

juce::Result PresetManager::setFavourite (const PresetId& id, bool shouldBeFavourite)
{
    return editLibrary (
        [&] (juce::ValueTree& tree)
        {
            // Looked up in the tree being edited, not in an earlier reading, so adding a favourite
            // twice leaves one entry and removing an absent one does nothing.
            const auto existing = findFavourite (tree, id);

            if (shouldBeFavourite && ! existing.isValid())
                tree.appendChild ({ favouriteType, { { idProperty, id.toString() } } }, nullptr);
            else if (! shouldBeFavourite && existing.isValid())
                tree.removeChild (existing, nullptr);
        });
}

PresetId PresetManager::defaultPresetId()
{
    return PresetId::fromString (library.refresh()[defaultProperty]);
}

juce::Result PresetManager::setAsDefault()
{
    const auto current = getCurrentPreset();

    if (! current.isNamed())
        return juce::Result::fail ("Save the preset first");

    return editLibrary ([&] (juce::ValueTree& tree)
                        { tree.setProperty (defaultProperty, current.id.toString(), nullptr); });
}

juce::Result PresetManager::editLibrary (const std::function<void (juce::ValueTree&)>& change)
{
    const auto result = library.edit (change);
    // Listeners are called even if the edit failed, so they can show what the library really
    // holds.
    notifyChange();
    return result;
}
} // namespace tarvik

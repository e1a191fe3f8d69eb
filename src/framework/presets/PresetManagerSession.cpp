// The slots' records in the host's project. All of this runs under the state's lock.

#include "framework/presets/PresetManager.h"
#include "framework/presets/PresetNames.h"

namespace tarvik
{
namespace
{
constexpr auto idProperty = "id";
constexpr auto nameProperty = "name";
constexpr auto originProperty = "origin";

/** In the order of PresetOrigin. */
constexpr std::array originNames { "none", "user", "factory", "orphan", "default" };

PresetOrigin parseOrigin (const juce::String& name)
{
    // The position in originNames is the enum's value: "orphan" is at 3 and becomes
    // PresetOrigin::orphan. Reordering either list alone would give records the wrong origin.
    // Unknown or missing text becomes none.
    for (size_t i = 0; i < originNames.size(); ++i)
        if (name == originNames[i])
            return static_cast<PresetOrigin> (i);

    return PresetOrigin::none;
}
} // namespace

void PresetManager::connectToState()
{
    const juce::ScopedLock sl (state.getLock());

    state.registerSessionSection ({ "PRESETS", [this] (juce::ValueTree& section) { writeSlots (section); },
                                    [this] (const juce::ValueTree& section) { readSlots (section); } });

    // The whole record is copied, and both slots then share one baseline tree.
    state.slotCopiedListeners.emplace_back (
        [this] (int from, int to)
        { currentPresets[static_cast<size_t> (to)] = currentPresets[static_cast<size_t> (from)]; });

    // The records may be read on any thread, but this is called on the message thread.
    state.stateRestoredListeners.emplace_back (
        [this]
        {
            // The flag is cleared as it is read, so several reads before this call lead to one
            // notification, and a restore that did not reach readSlots() leads to none.
            if (std::exchange (restoreIsUnannounced, false))
                notifyChange();
        });
}

void PresetManager::writeSlots (juce::ValueTree& section) const
{
    // Slots without a preset are written too, because readSlots() matches records to slots by
    // position alone.
    for (const auto& record : currentPresets)
    {
        juce::ValueTree slot ("SLOT", { { idProperty, record.id.toString() },
                                        { nameProperty, record.displayName },
                                        { originProperty, originNames[static_cast<size_t> (record.origin)] } });

        // A copy, since a ValueTree can have only one parent and the record keeps using its own.
        if (record.baseline.isValid())
            slot.appendChild (record.baseline.createCopy(), nullptr);

        section.appendChild (slot, nullptr);
    }
}

void PresetManager::readSlots (const juce::ValueTree& section)
{
    // The project may hold more or fewer slots than there are now. Surplus records are ignored,
    // and slots without one keep what they had.
    for (int i = 0; i < std::min (section.getNumChildren(), state.getSlotCount()); ++i)
    {
        const auto slot = section.getChild (i);
        auto& record = currentPresets[static_cast<size_t> (i)];

        // Child 0 is the baseline, and if there is none the copy is an invalid tree. Extras are
        // not in the project, so they are captured afresh.
        record = { PresetId::fromString (slot[idProperty]), slot[nameProperty], parseOrigin (slot[originProperty]),
                   slot.getChild (0).createCopy(), captureExtras() };

        // Only a user's preset is checked against the disk. The encoded name is tried first, and
        // the record becomes an orphan if that leads nowhere either.
        if (record.origin == PresetOrigin::user && ! fileOf (record.id).existsAsFile()
            && ! relocateToEncodedName (record))
            record.origin = PresetOrigin::orphan;
    }

    restoreIsUnannounced = true;
}

// The project may be older than the renaming that normaliseFileNames() does.
bool PresetManager::relocateToEncodedName (CurrentPreset& record) const
{
    // Split before encoding, or the slashes between folders would be replaced as well.
    // "Bass/What?" keeps its slash, and only the question mark changes.
    auto segments = juce::StringArray::fromTokens (record.id.path, "/", {});

    for (auto& segment : segments)
        segment = encodeFileName (segment);

    const PresetId encodedId { PresetId::Source::user, segments.joinIntoString ("/") };

    // False leaves the record untouched, so the caller can still mark it as an orphan under its
    // old id.
    if (encodedId.path == record.id.path || ! fileOf (encodedId).existsAsFile())
        return false;

    record.id = encodedId;
    record.displayName = displayNameOf (encodedId);
    return true;
}
} // namespace tarvik

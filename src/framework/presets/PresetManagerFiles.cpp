// Those of these that act on the current preset hold the state's lock from start to finish. Otherwise a restore on
// another thread could change the slot half-way, and one preset's settings would go into another's file.

#include "framework/presets/PresetManager.h"
#include "framework/presets/PresetNames.h"
#include "framework/presets/UserPresetMove.h"
#include "framework/services/Files.h"

namespace tarvik
{
namespace
{
juce::Result accessFailure (const juce::String& action)
{
    return juce::Result::fail ("Couldn't " + action + " (no write access?)");
}

// An orphan with the same id does not count, so a rename or save of the preset leaves such a
// record alone.
bool showsUserPreset (const PresetManager::CurrentPreset& record, const PresetId& id)
{
    return record.origin == PresetOrigin::user && record.id == id;
}

juce::String folderOf (const PresetId& id)
{
    // "Bass/Sub" gives "Bass". With no slash the index is -1, which substring() turns into an
    // empty string, meaning the user folder itself.
    return id.path.substring (0, id.path.lastIndexOfChar ('/'));
}
} // namespace

bool PresetManager::canSave() const
{
    // The lock is re-entrant, so saveCurrent() can call this while holding it.
    const juce::ScopedLock sl (state.getLock());
    const auto& record = activeRecord();

    // An orphan needs no changes to be worth saving, since the save is what brings its file back.
    // It only needs a path that leads to a file.
    if (record.origin == PresetOrigin::orphan)
        return fileOf (record.id) != juce::File();

    // A user's preset whose file has gone, but which is not yet marked as an orphan, cannot be
    // saved here.
    return record.origin == PresetOrigin::user && isModified() && fileOf (record.id).existsAsFile();
}

juce::Result PresetManager::saveCurrent()
{
    const juce::ScopedLock sl (state.getLock());

    if (! canSave())
        return juce::Result::fail ("Nothing to save");

    return saveUserPreset (activeRecord().id, activeRecord().displayName);
}

juce::Result PresetManager::saveAs (const juce::String& name, const juce::String& folder)
{
    if (const auto result = spec.validatePresetName (name, folder); result.failed())
        return result;

    // The id comes from the file and not from the typed text, so it holds the trimmed and encoded
    // spelling. The display name is derived from that id in turn.
    const auto id = idOf (spec.userFileFor (name, folder));
    return saveUserPreset (id, displayNameOf (id));
}

// By value: saveCurrent() hands in the active record's own fields, which setCurrent replaces.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
juce::Result PresetManager::saveUserPreset (PresetId id, juce::String displayName)
{
    const juce::ScopedLock sl (state.getLock());
    const auto file = fileOf (id);

    // If this fails, so will the write, and with a better message.
    file.getParentDirectory().createDirectory();

    // Nothing in the manager has changed yet, so a failed write leaves the slot with its old
    // preset and baseline.
    if (const auto result = spec.writePresetFile (file, buildPresetTree()); result.failed())
        return result;

    missingPresets.removeFirstMatchingValue (id);
    // This has to come before propagateBaseline(), which takes the new baseline from the active
    // record. Listeners are told last, when all slots agree.
    setCurrent (id, displayName, PresetOrigin::user);
    propagateBaseline();
    notifyChange();
    return juce::Result::ok();
}

// Another slot that shows the same preset now has to be compared with what the file holds.
void PresetManager::propagateBaseline()
{
    const auto saved = activeRecord();

    for (auto& record : currentPresets)
        if (showsUserPreset (record, saved.id))
            record.baseline = saved.baseline;
}

juce::Result PresetManager::renameCurrent (const juce::String& newName)
{
    const juce::ScopedLock sl (state.getLock());

    if (activeRecord().origin != PresetOrigin::user)
        return juce::Result::fail ("Only saved user presets can be renamed");

    // A copy, because the loop below overwrites the active record's id. Through a reference, the
    // slots after it would be compared with the new id and be left behind.
    const auto oldId = activeRecord().id;

    if (const auto result = spec.validatePresetName (newName, folderOf (oldId)); result.failed())
        return result;

    const auto oldFile = fileOf (oldId);
    const auto newFile = spec.userFileFor (newName, folderOf (oldId));
    const auto newId = idOf (newFile);

    // On many disks these would be one and the same file.
    if (newFile.getFullPathName().equalsIgnoreCase (oldFile.getFullPathName()))
        return juce::Result::ok();

    if (isNameTaken (newFile))
        return juce::Result::fail ("A preset named \"" + displayNameOf (newId) + "\" already exists");

    // The move is given the library as well as the two files. The records follow only once it has
    // succeeded, so on failure they still name the old file.
    if (const auto moved = moveUserPreset (library, spec, oldFile, newFile); moved.failed())
        return moved;

    for (auto& record : currentPresets)
    {
        // Each slot that shows the preset is renamed, not just the active one. Baselines stay as
        // they are, for a rename does not save unsaved changes.
        if (showsUserPreset (record, oldId))
        {
            record.id = newId;
            record.displayName = displayNameOf (newId);
        }
    }

    // An earlier attempt to load the new name may have failed while no such file existed. Now
    // there is one.
    missingPresets.removeFirstMatchingValue (newId);
    notifyChange();
    return juce::Result::ok();
}

juce::Result PresetManager::deleteCurrent()
{
    const juce::ScopedLock sl (state.getLock());
    auto& record = activeRecord();

    if (record.origin != PresetOrigin::user)
        return juce::Result::fail ("Only saved user presets can be deleted");

    // deleteFile() also returns true if there was no file, so a preset that has already gone from
    // the disk can still be cleared from the slot.
    if (! fileOf (record.id).deleteFile())
        return accessFailure ("delete " + record.displayName);

    // Id, name and origin return to their defaults, so the slot no longer names a preset and
    // canSave() is false. The sound stays, and with the baseline kept, isModified() still has
    // something to compare it with.
    record = { .baseline = record.baseline, .extras = record.extras };
    notifyChange();
    return juce::Result::ok();
}

juce::Result PresetManager::importFile (const juce::File& source)
{
    const auto folder = spec.userPresetFolder();
    // The source's name may hold anything, so it is made usable first. A free name is then sought,
    // so that an import does not replace a preset as saveAs() would.
    const auto target = firstFreeFile (folder, safeFileStem (source.getFileNameWithoutExtension()), spec.extension);

    if (folder.createDirectory().failed() || ! copyFileAtomically (source, target))
        return accessFailure ("copy " + source.getFileName() + " into the preset library");

    // From here on it is an ordinary load, and its status becomes the Result. The copy is not
    // removed if that fails.
    return toResult (loadPresetById (idOf (target)));
}

juce::ValueTree PresetManager::buildPresetTree() const
{
    auto preset = state.createPresetState();

    for (const auto& provider : providers)
    {
        // The child is added even if the provider has no write function. Its apply function can
        // thus tell an empty child from a preset that never had one.
        juce::ValueTree child (provider.id);

        if (provider.write != nullptr)
            provider.write (child);

        preset.appendChild (child, nullptr);
    }

    return preset;
}

PresetId PresetManager::idOf (const juce::File& userFile) const
{
    // The path is relative and has no extension. It is empty for a file outside the user folder.
    return { PresetId::Source::user, spec.relativeUserPath (userFile) };
}
} // namespace tarvik

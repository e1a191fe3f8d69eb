/*
 * Loads presets into the plug-in's state and remembers, for each slot of that state, which preset
 * is current. A load runs from loadPresetById() through readAndApply() to setCurrent(), which also
 * records the state just reached as the baseline; isModified() compares the live state with it.
 * The records are read and changed under the state's lock. Stepping, the default preset and
 * reverting all build on the same load, with initPatch() or the baseline where no preset can be
 * loaded.
 */
#include "framework/presets/PresetManager.h"

#include "framework/presets/PresetNames.h"
#include "framework/presets/UserFolderUpkeep.h"
#include "framework/services/Files.h"

#include <algorithm>

namespace tarvik
{
namespace
{
/** Where a step starts from, in a ring whose last position, after all the entries, is the built-in default. */
int startPosition (const std::vector<PresetEntry>& entries, const PresetManager::CurrentPreset& current, int delta)
{
    // With three entries the ring has positions 0 to 3. From the default at 3, one step forwards
    // wraps to 0 and one backwards leads to 2, the last entry.
    if (current.origin == PresetOrigin::defaultState)
        return static_cast<int> (entries.size());

    if (const auto found = std::ranges::find (entries, current.id, &PresetEntry::id); found != entries.end())
        return static_cast<int> (found - entries.begin());

    // From a preset that is not listed, forwards leads to the first entry and backwards to the default.
    return delta > 0 ? -1 : 0;
}
} // namespace

PresetManager::PresetManager (State& stateToUse, PresetSpec specToUse)
    : spec (std::move (specToUse)),
      state (stateToUse),
      library (childFile (spec.dataDirectory(), "library.xml"),
               juce::ValueTree ("TARVIK_LIBRARY"),
               SharedXmlFile::Fallback::clearTree),
      currentPresets (static_cast<size_t> (state.getSlotCount()))
{
    deleteAbandonedTemporaryFiles (spec.dataDirectory());
    deleteAbandonedTemporaryFiles (spec.userPresetFolder(), PresetSpec::maxFolderDepth);
    migrateLegacyPresetFolder (spec, library);
    normaliseFileNames (spec, library);
    connectToState();
}

PresetManager::~PresetManager()
{
    // Stops the state from calling into this object while its members are being destroyed.
    state.stopCallbacks();
}

void PresetManager::addExtraStateProvider (ExtraStateProvider provider)
{
    // Extras are compared by position, so a provider added after a preset was recorded makes the
    // lists differ in length, and isModified() then reports a change. Add providers before
    // loading.
    const juce::ScopedLock sl (state.getLock());
    providers.push_back (std::move (provider));
}

PresetManager::CurrentPreset PresetManager::getCurrentPreset() const
{
    // Returns a copy made under the lock, which the caller can keep while the active record moves
    // on.
    const juce::ScopedLock sl (state.getLock());
    return activeRecord();
}

bool PresetManager::isModified() const
{
    const juce::ScopedLock sl (state.getLock());
    const auto& record = activeRecord();

    // An invalid baseline means that nothing has been recorded for this slot yet, which counts as
    // unmodified.
    return record.baseline.isValid()
           && (! state.createPresetState().isEquivalentTo (record.baseline) || captureExtras() != record.extras);
}

bool PresetManager::checkCurrentFile()
{
    const juce::ScopedLock sl (state.getLock());
    auto& record = activeRecord();

    if (record.origin != PresetOrigin::user && record.origin != PresetOrigin::orphan)
        return false;

    // Works both ways: a user preset whose file has gone becomes an orphan, and an orphan whose
    // file is back becomes a user preset again. The result is true only if the origin changed.
    const auto origin = fileOf (record.id).existsAsFile() ? PresetOrigin::user : PresetOrigin::orphan;

    if (std::exchange (record.origin, origin) == origin)
        return false;

    notifyChange();
    return true;
}

PresetStatus PresetManager::loadPresetById (const PresetId& id)
{
    const auto status = readAndApply (id);

    // Ids are added only once, so removing the first match clears the mark. A later successful
    // load thus makes a failed preset available to step() again.
    if (status == PresetStatus::ok)
        missingPresets.removeFirstMatchingValue (id);
    else
        missingPresets.addIfNotAlreadyThere (id);

    notifyChange();
    return status;
}

PresetStatus PresetManager::readAndApply (const PresetId& id)
{
    // Embedded presets are tried first. Reading and parsing happen before the lock is taken, so
    // slow disk access does not hold it, and a failure up to there leaves the state untouched.
    const auto* embedded = catalog.findFactoryPreset (id);
    const auto document =
        embedded != nullptr ? spec.parsePresetData (embedded->xml) : spec.readPresetFile (fileOf (id));

    if (document.status != PresetStatus::ok)
        return document.status;

    // Held throughout, so that the host never saves one preset's settings under another's name.
    const juce::ScopedLock sl (state.getLock());

    if (! state.applyPresetState (document.preset))
        return PresetStatus::invalid;

    // A provider whose part is absent from the preset receives an invalid tree. This has to come
    // before setCurrent(), which captures the extras for the baseline.
    for (const auto& provider : providers)
        if (provider.apply != nullptr)
            provider.apply (document.preset.getChildWithName (provider.id));

    if (embedded != nullptr)
        setCurrent (id, embedded->name, PresetOrigin::factory);
    else
        setCurrent (id, displayNameOf (id), PresetOrigin::user);

    return PresetStatus::ok;
}

bool PresetManager::loadDefaultPreset()
{
    // False tells the caller that no default was set or that it failed to load, and that the
    // built-in state is in use.
    if (const auto id = defaultPresetId(); id.path.isNotEmpty() && loadPresetById (id) == PresetStatus::ok)
        return true;

    initPatch();
    return false;
}

void PresetManager::initPatch()
{
    // Held from the reset to the new record, so that no other thread holding the lock sees default
    // settings under the former preset's name.
    const juce::ScopedLock sl (state.getLock());

    state.beginTransaction ({});
    state.resetToDefaults (State::ResetMode::presetOnly);
    state.endTransaction();

    setCurrent ({}, "Default", PresetOrigin::defaultState);
    notifyChange();
}

void PresetManager::revertToSaved()
{
    // The copy is needed because a successful load replaces the record. The stored preset is
    // preferred; if it cannot be loaded, the baseline in memory takes its place.
    const auto current = getCurrentPreset();

    if (current.isNamed() && loadPresetById (current.id) == PresetStatus::ok)
        return;

    if (state.applyPresetState (current.baseline))
        notifyChange();
}

PresetStatus PresetManager::step (int delta)
{
    const auto entries = catalog.listPresets();
    const auto numPositions = static_cast<int> (entries.size()) + 1;
    auto position = startPosition (entries, getCurrentPreset(), delta);

    // One try per position. With a delta of 1 or -1 this covers the whole ring, and the default
    // position ends the search even if every entry fails.
    for (int numTried = 0; numTried < numPositions; ++numTried)
    {
        position = juce::negativeAwareModulo (position + delta, numPositions);

        // Not the user's default: that is an entry as well, and the next step would start from there.
        if (position == numPositions - 1)
        {
            initPatch();
            return PresetStatus::ok;
        }

        const auto& id = entries[static_cast<size_t> (position)].id;

        // Presets already marked as missing are passed over without another read; one that fails
        // now is marked by loadPresetById(), and the search goes on.
        if (! isMissing (id) && loadPresetById (id) == PresetStatus::ok)
            return PresetStatus::ok;
    }

    return PresetStatus::invalid;
}

bool PresetManager::isMissing (const PresetId& id) const
{
    return missingPresets.contains (id);
}

PresetManager::CurrentPreset& PresetManager::activeRecord()
{
    return currentPresets[static_cast<size_t> (state.getActiveSlot())];
}

const PresetManager::CurrentPreset& PresetManager::activeRecord() const
{
    return currentPresets[static_cast<size_t> (state.getActiveSlot())];
}

void PresetManager::setCurrent (const PresetId& id, const juce::String& displayName, PresetOrigin origin)
{
    // Takes the live state as the baseline, so call it only after the preset has been applied in
    // full, and with the lock held.
    activeRecord() = { id, displayName, origin, state.createPresetState(), captureExtras() };
}

juce::Array<juce::var> PresetManager::captureExtras() const
{
    juce::Array<juce::var> extras;

    // A provider without a capture function adds an empty value, which keeps the positions aligned
    // with the providers.
    for (const auto& provider : providers)
        extras.add (provider.capture != nullptr ? provider.capture() : juce::var());

    return extras;
}

juce::File PresetManager::fileOf (const PresetId& id) const
{
    // Factory ids and the empty id have no file on disk and give an empty File.
    return id.source == PresetId::Source::user && id.path.isNotEmpty() ? spec.userPresetFile (id.path) : juce::File();
}

juce::String PresetManager::displayNameOf (const PresetId& userPreset)
{
    // "Bass/Deep" gives "Deep", which is then decoded from its spelling on disk.
    const auto lastSegment = userPreset.path.fromLastOccurrenceOf ("/", false, false);
    return decodeFileName (lastSegment.isNotEmpty() ? lastSegment : userPreset.path);
}

void PresetManager::notifyChange()
{
    if (onChange != nullptr)
        onChange();
}
} // namespace tarvik

#pragma once

#include "framework/presets/PresetCatalog.h"
#include "framework/state/State.h"

namespace tarvik
{
/** How a slot came by its current preset. */
enum class PresetOrigin
{
    none,
    user,
    factory,
    orphan, ///< A user's preset whose file has gone. The settings are still here, and saving brings the file back.
    defaultState
};

/** An instance's preset library. It loads and saves presets, remembers which one each slot shows and whether it has
    been changed since, and keeps the user's favourites and default.

    Message thread only. But the host saves and restores the slots' records along with the state, on any thread, so
    those are guarded by the state's lock and handed out as copies. A failed Result holds a sentence for the user.
*/
class PresetManager
{
public:
    struct CurrentPreset
    {
        PresetId id {};
        juce::String displayName {};
        PresetOrigin origin = PresetOrigin::none;

        /** The state as it was loaded or last saved, if it ever was. Copies share the tree, so never change it. */
        juce::ValueTree baseline {};

        /** What the providers captured at that same moment. */
        juce::Array<juce::var> extras {};

        /** Whether the id leads to a preset, which could be loaded again or made a favourite. */
        bool isNamed() const noexcept { return origin == PresetOrigin::user || origin == PresetOrigin::factory; }
    };

    /** Puts something into presets that the state does not hold. Any of the functions may be left empty. */
    struct ExtraStateProvider
    {
        juce::Identifier id; ///< The type of its child in a preset.
        std::function<void (juce::ValueTree&)> write;
        std::function<void (const juce::ValueTree&)> apply; ///< The tree is invalid if the preset has no such child.
        std::function<juce::var()> capture; ///< A value that differs when its state does. A restore calls it too.
    };

    /** Tidies the user's folder, deletes what killed writers left in the data folder, and loads nothing. The manager
        becomes part of the state for good: once it has been destroyed, all that may be done with the state is to
        destroy that too.
    */
    PresetManager (State&, PresetSpec);
    ~PresetManager();

    void addExtraStateProvider (ExtraStateProvider);

    const PresetSpec spec;
    PresetCatalog catalog { spec };

    /** Called on the message thread when a slot's record or the library may have changed, and after a failed load. */
    std::function<void()> onChange;

    //==============================================================================
    /** @name The active slot's preset */

    CurrentPreset getCurrentPreset() const;

    /** Whether the state differs from the current preset's baseline. */
    bool isModified() const;

    /** Makes a user's preset an orphan if its file has gone, or the reverse. Returns whether it did. */
    bool checkCurrentFile();

    //==============================================================================
    /** @name Loading
        Each of these makes one step in the history at most.
    */

    /** A failure changes nothing, except that the preset counts as missing from then on. */
    PresetStatus loadPresetById (const PresetId&);

    /** Loads the user's default and returns true, or failing that resets to the built-in default. */
    bool loadDefaultPreset();

    /** Resets to the built-in default, whatever the user's default is. */
    void initPatch();

    /** Loads the current preset again, or failing that goes back to its baseline. */
    void revertToSaved();

    /** Moves through the list, which the built-in default joins into a ring, passing over whatever does not load. */
    PresetStatus step (int delta);

    /** Whether the last attempt to load this preset failed, and it has not been written since. */
    bool isMissing (const PresetId&) const;

    //==============================================================================
    /** @name The user's files */

    /** Whether saveCurrent() has anything to do. */
    bool canSave() const;

    juce::Result saveCurrent();

    /** Replaces a preset of that name without asking. The folder is a path below the user folder. */
    juce::Result saveAs (const juce::String& name, const juce::String& folder = {});

    juce::Result renameCurrent (const juce::String& newName);
    juce::Result deleteCurrent();

    /** Copies a file into the user folder under a free name, and loads it. The copy stays even if it does not load. */
    juce::Result importFile (const juce::File& source);

    /** The current state, as PresetSpec::writePresetFile() takes it. */
    juce::ValueTree buildPresetTree() const;

    //==============================================================================
    /** @name The library file, which all instances share */

    /** In the order they were added. Some may no longer exist. */
    std::vector<PresetId> favourites();

    bool isFavourite (const PresetId&);
    juce::Result setFavourite (const PresetId&, bool shouldBeFavourite);

    /** Its path is empty if the user has not chosen one. */
    PresetId defaultPresetId();

    /** Makes the current preset the user's default. */
    juce::Result setAsDefault();

private:
    // PresetManager.cpp
    CurrentPreset& activeRecord();
    const CurrentPreset& activeRecord() const;
    void setCurrent (const PresetId&, const juce::String& displayName, PresetOrigin);
    juce::Array<juce::var> captureExtras() const;
    juce::File fileOf (const PresetId&) const;
    static juce::String displayNameOf (const PresetId& userPreset);
    PresetStatus readAndApply (const PresetId&);
    void notifyChange();

    // PresetManagerFiles.cpp
    PresetId idOf (const juce::File& userFile) const;
    juce::Result saveUserPreset (PresetId, juce::String displayName);
    void propagateBaseline();

    // PresetManagerLibrary.cpp
    juce::Result editLibrary (const std::function<void (juce::ValueTree&)>&);

    // PresetManagerSession.cpp
    void connectToState();
    void writeSlots (juce::ValueTree& section) const;
    void readSlots (const juce::ValueTree& section);
    bool relocateToEncodedName (CurrentPreset&) const;

    State& state;
    std::vector<ExtraStateProvider> providers;
    juce::Array<PresetId> missingPresets;
    SharedXmlFile library;

    // Guarded by the state's lock.
    std::vector<CurrentPreset> currentPresets;
    bool restoreIsUnannounced = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetManager)
};
} // namespace tarvik

#pragma once

#include "framework/services/GuardedTimer.h"
#include "framework/services/SharedXmlFile.h"
#include "framework/state/Field.h"
#include "framework/state/LiveParameters.h"

#include <map>
#include <mutex>

namespace tarvik
{
/** Everything that an instance remembers: its fields and host parameters, a copy of them for each A/B slot, and the
    undo history. It saves and restores them for the host, and shares the application-wide fields with other instances.

    A product derives from this and declares its fields and tuning values as members.

    Nothing here is for the audio thread. Saving, restoring and parameter gestures may come from any other thread; the
    rest is meant for the message thread, because that is where the hooks expect to be called. One re-entrant lock
    guards it all. Hooks and listeners run with that lock held, and may call back in.
*/
class State : private juce::AudioProcessorParameter::Listener
{
public:
    enum class HistoryMode
    {
        perSlot, ///< Each slot has a history of its own, and switching slots is not a step in it.
        allSlots ///< One history covers all slots, and the switches between them.
    };

    enum class ResetMode
    {
        full,      ///< All that belongs to the project, except what has keepOnReset.
        presetOnly ///< All that a preset would set.
    };

    /** The product code names the saved trees. There may be from 1 to 31 slots. */
    State (juce::String productCode, int schemaVersion, int slotCount, HistoryMode);
    ~State() override;

    /** Binds the host parameters, which must outlive the state, and does a full reset. */
    void attachParameters (juce::AudioProcessorValueTreeState&);

    void setParameterTraits (const juce::String& parameterId, Traits);

    /** Returns the value, having noted that its key belongs to a constant, and so must never be saved or restored. */
    template <typename T>
    T registerTuningValue (const juce::String& key, T value)
    {
        tuningKeys.emplace_back (key);
        return value;
    }

    /** Ends all that reaches the state unasked: the config poll, posted notifications and gestures. Waits for any of
        them that is running on another thread, so the lock must not be held.

        The destructor of whatever the hooks and fields refer to has to call this first, and that includes the
        destructor of the class that declares the fields.
    */
    void stopCallbacks();

    /** Stores the factory defaults. This is not a step in the history unless it is done inside a transaction. */
    void resetToDefaults (ResetMode);

    /** For those whose own data is saved along with the state's, or who need several calls to act as one. */
    const juce::CriticalSection& getLock() const noexcept { return lock; }

    //==============================================================================
    /** @name Slots */

    int getSlotCount() const noexcept { return slotCount; }
    int getActiveSlot() const;

    /** "A" to "Z", and from there on "27", "28" and so on. */
    static juce::String slotName (int slot);

    /** A slot that has never been used starts as a copy of the one that was active. */
    void selectSlot (int slot);

    /** Copies one slot over another, as a step in the history of the one that is overwritten. */
    void copySlot (int from, int to, const juce::String& undoLabel);

    //==============================================================================
    /** @name History
        It is never saved and has no limit. A step holds the fields that are not per slot as well as those that are.
    */

    /** Makes the changes up to endTransaction() one step, or none if they come to nothing. These do not nest: a second
        begin takes the place of the first.
    */
    void beginTransaction (const juce::String& label);
    void endTransaction();

    /** The number of steps that can be undone. */
    int historyIndex();

    /** The names of the steps, oldest first, those that have been undone included. */
    juce::StringArray getHistoryLabels();

    bool canUndo();
    bool canRedo();

    /** Undoes or redoes steps until historyIndex() is this. An index that cannot be reached is ignored. */
    void goToHistory (int index);

    /** Forgets every step of every slot, for what an instance sets up before it is anybody's to edit. */
    void clearHistory();

    //==============================================================================
    /** @name The host's project */

    /** A further child of the saved tree. Both functions run under the lock, on whichever thread the host chose. */
    struct SessionSection
    {
        juce::Identifier name;
        std::function<void (juce::ValueTree&)> write;
        std::function<void (const juce::ValueTree&)> read;
    };

    void registerSessionSection (SessionSection);

    void writeSession (juce::MemoryBlock& destination);

    /** The longest session that readSession() takes; a host's stream is read no further. A real session is a few
        kilobytes, and one with every slot's preset set is still far below this.
    */
    static constexpr int maxSessionBytes = 1024 * 1024;

    /** Restores what writeSession() wrote, leaving the history as it is. Returns false, having changed nothing, if the
        data is longer than maxSessionBytes, is damaged or is not this product's.

        On any thread the state is whole when this returns. Away from the message thread, the fields' callbacks and
        the stateRestoredListeners are left for the message thread to call.
    */
    bool readSession (const void* data, int sizeInBytes);

    //==============================================================================
    /** @name Presets */

    /** The fields and parameters that have inPreset. */
    juce::ValueTree createPresetState() const;

    /** Sets what the preset has values for, as one step in the history. Returns false, having changed nothing, if the
        tree is not a preset of this product.
    */
    bool applyPresetState (const juce::ValueTree& preset);

    //==============================================================================
    /** @name The config file */

    /** Reads the application-wide fields from this file, and writes each change to it. If the rate is above 0, a timer
        calls pollAppConfig(). The lock must not be held.
    */
    void setAppConfigFile (const juce::File&, int pollRateHz);

    /** Takes over whatever another instance has written. */
    void pollAppConfig();

    //==============================================================================
    /** @name Hooks
        Set these before any other thread can reach the state, or under its lock.
    */

    std::function<void (int from, int to)> onSlotCopied;
    std::function<void (int slot)> onActiveSlotChanged; ///< Also when the active slot has had its content replaced.
    std::function<void()> onHistoryChanged;
    std::function<void()> onAppConfigReloaded;
    std::function<void (const juce::String& message)> onAppConfigWriteError;

    /** May rewrite a tree that was saved with an older schema version, before it is read. */
    using Migration = std::function<void (int fromVersion, juce::ValueTree&)>;
    Migration migrateSession, migratePreset;

    std::vector<std::function<void (int from, int to)>> slotCopiedListeners;
    std::vector<std::function<void()>> historyListeners;

    /** Called after the fields' own callbacks, whenever fields may have changed other than by Field::set(). */
    std::vector<std::function<void()>> stateRestoredListeners;

private:
    friend class FieldRegistration;

    template <typename T>
    friend class Field;

    struct Slot
    {
        juce::ValueTree fields { "SLOT_FIELDS" };

        /** Replaced, never changed in place, so copies share it. For the active slot it may lag behind the host. */
        juce::ValueTree params;

        bool initialized = false;

        Slot createCopy() const { return { fields.createCopy(), params, initialized }; }
    };

    /** On an undo stack, the state before the step that the label names; on a redo stack, the state after it. */
    struct Snapshot
    {
        juce::ValueTree global;
        std::vector<Slot> slots; ///< The one slot whose history this is, or all of them.
        int activeSlot = 0;
        juce::String label;

        bool isEquivalentTo (const Snapshot&) const;
    };

    /** The start or the end of a gesture, with the parameters as they were at that moment. */
    struct Gesture
    {
        bool starting = false;
        juce::String parameterName;
        juce::ValueTree liveValues;
    };

    /** Takes the lock for something that a gesture must not be recorded after, if that gesture came first. */
    class EditLock
    {
    public:
        explicit EditLock (State& state) : scopedLock (state.lock) { state.recordGestures(); }

    private:
        const juce::ScopedLock scopedLock;
    };

    // State.cpp
    void registerField (FieldRegistration&);
    const juce::ValueTree& treeFor (Traits) const;
    juce::var getValue (const FieldRegistration&) const;
    void setValue (const FieldRegistration&, const juce::var&);
    void noteFieldChanges();
    void refreshFields();
    Traits traitsOf (const juce::String& parameterId) const;
    LiveParameters::Filter parametersWith (bool Traits::*flag) const;
    void listenToUndoableParameters();
    juce::ValueTree migrated (const juce::ValueTree& saved, const Migration&) const;

    // StateSlots.cpp
    bool isSlot (int slot) const noexcept;
    Slot& slotAt (int slot);
    const Slot& slotAt (int slot) const;
    void storeLiveParameters();
    void loadLiveParameters();
    void copySlotData (int from, int to);
    void notifyActiveSlotChanged();

    // StateHistory.cpp
    void parameterValueChanged (int, float) override {}
    void parameterGestureChanged (int parameterIndex, bool starting) override;
    void recordGestures();
    void openTransaction (const juce::String& label, const juce::ValueTree& liveValues);
    void closeTransaction (const juce::ValueTree& liveValues);
    void recordUndo (const juce::String& label);
    Snapshot captureSnapshot (int slot, const juce::String& label, const juce::ValueTree& liveValues) const;
    void applySnapshot (const Snapshot&);
    size_t stackIndexFor (int slot) const;
    void pushUndo (int slot, Snapshot);
    void notifyHistoryChanged();

    // StateSession.cpp
    juce::ValueTree createSessionTree() const;
    juce::ValueTree withoutTuningKeys (const juce::ValueTree&) const;
    void addKeepOnResetDefaults (juce::ValueTree& tree, bool perSlot) const;
    void restoreSlots (const juce::ValueTree& session);
    void restoreSessionTree (const juce::ValueTree& session);
    void announceRestore();

    // StateConfig.cpp
    void writeAppConfig (const juce::Identifier& key, const juce::var& value);
    bool readAppConfig();

    static constexpr auto schemaVersionProperty = "schemaVersion";

    const juce::String productCode;
    const int schemaVersion;
    const int slotCount;
    const HistoryMode historyMode;

    std::vector<FieldRegistration*> fields;
    std::vector<juce::Identifier> tuningKeys;
    std::vector<SessionSection> sessionSections;

    LiveParameters parameters;
    std::map<juce::String, Traits> parameterTraits;

    juce::ValueTree globalTree { "GLOBAL" }, transientTree { "TRANSIENT" }, appConfigTree { "APPCONFIG" };
    std::vector<Slot> slots;
    int activeSlot = 0;

    std::vector<std::vector<Snapshot>> undoStacks, redoStacks;
    std::optional<Snapshot> pendingTransaction;
    bool loading = false; ///< A step is being undone or redone, so nothing that the callbacks do is recorded.

    std::mutex gestureMutex; ///< Guards the member below alone, and no other lock is taken under it.
    std::vector<Gesture> unrecordedGestures;

    std::optional<SharedXmlFile> appConfigFile;
    int announcedConfigRevision = 0;
    std::optional<GuardedTimer> appConfigPoll;

    juce::CriticalSection lock;
    LifetimeToken lifetimeToken;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (State)
};
} // namespace tarvik

/*
 * Checks the undo history and the slots of a sample state by changing its parameters and fields
 * and comparing the labels that history() joins with "|". A history position counts steps: 0 lies
 * before the first one, and goToHistory() moves to a position directly. With a history per slot,
 * these calls act on the active slot; the SharedHistory test builds a state whose slots share one
 * list instead. A plain set() of a parameter makes no step, so it serves to prepare values, while
 * drag() and a labelled set() of voices make the steps.
 */
#include "StateFixture.h"
#include "support/Threads.h"

#include <latch>
#include <thread>

using History = test::StateFixture;
using Slots = test::StateFixture;

TEST_F (History, AGestureIsOneStepIfItChangesAnUndoableParameter)
{
    // None of these three makes a step: gain already rests at 0.5, flip lacks the undoable trait,
    // and the last change happens outside a gesture.
    drag ("gain", 0.5f);
    drag ("flip", 1.0f);
    set ("gain", 0.6f);
    EXPECT_FALSE (state.canUndo());

    parameter ("gain").beginChangeGesture();
    set ("gain", 0.7f);
    // An undoable field set during a gesture joins the gesture's step. Its own label never shows
    // up, and undoing the step takes voices back to 2 as well.
    state.voices.set (4, "Inside the gesture");
    set ("gain", 0.8f);
    parameter ("gain").endChangeGesture();
    EXPECT_EQ (history(), "Gain");

    // Returns to the value from just before the gesture, 0.6, and not to the default of 0.5.
    state.goToHistory (0);
    EXPECT_EQ (get ("gain"), 0.6f);
    EXPECT_EQ (state.voices.get(), 2);
}

TEST_F (History, AnyPositionCanBeReachedUntilANewStepCutsOffTheRest)
{
    drag ("gain", 0.1f);
    state.voices.set (3, "Voices");
    drag ("gain", 0.3f);

    // The three steps give four positions. Position 2, for example, has the first drag and the
    // voices change behind it, hence gain 0.1 and voices 3. The positions are visited out of order
    // to show that jumps work both ways.
    for (const auto& [index, gain, voices] :
         { std::tuple { 0, 0.5f, 2 }, { 3, 0.3f, 3 }, { 2, 0.1f, 3 }, { 1, 0.1f, 2 } })
    {
        state.goToHistory (index);
        // Positions outside 0 to 3 are ignored rather than limited, so the index stays where it
        // was.
        state.goToHistory (-1);
        state.goToHistory (4);

        EXPECT_EQ (state.historyIndex(), index);
        EXPECT_EQ (state.canRedo(), index < 3);
        EXPECT_EQ (get ("gain"), gain);
        EXPECT_EQ (state.voices.get(), voices);
        EXPECT_EQ (history(), "Gain|Voices|Gain");
    }

    // The loop ended at position 1, so the new step replaces both "Voices" and the second "Gain".
    state.voices.set (8, "Other");
    EXPECT_EQ (history(), "Gain|Other");
}

TEST_F (History, UndoRestoresSharedFieldsButNotGlobalParametersAndRecordsNothing)
{
    drag ("gain", 0.1f);
    state.linked.set (true);
    set ("flip", 1.0f);
    set ("mute", 1.0f);

    // Writes an undoable field while the undo is still announcing its changes. If that were
    // recorded at position 0, it would cut off "Gain", and the last check would fail.
    state.linked.onChange = [&] (bool) { state.voices.set (7, "From a callback"); };
    state.goToHistory (0);

    EXPECT_FALSE (state.linked.get());
    // flip makes no steps of its own, but it belongs to the slot and so goes back with it. mute is
    // global and keeps its value.
    EXPECT_EQ (get ("flip"), 0.0f);
    EXPECT_EQ (get ("mute"), 1.0f);
    EXPECT_EQ (history(), "Gain");
}

TEST_F (History, AGestureDoesNotWaitForTheLockAndIsRecordedAllTheSame)
{
    int numNotifications = 0;
    state.onHistoryChanged = [&] { ++numNotifications; };
    std::latch locked (1), dragged (1);

    // Holds the state's lock until both drags are done. If a drag waited for the lock, dragged
    // would never be counted down and the test would hang.
    std::thread host (
        [&]
        {
            const juce::ScopedLock sl (state.getLock());
            locked.count_down();
            dragged.wait();
        });

    // Without this wait the drags could run before the other thread has the lock, and the test
    // would prove nothing.
    locked.wait();
    drag ("gain", 0.1f);
    drag ("gain", 0.2f);
    dragged.count_down();
    host.join();

    test::dispatchPendingMessages();
    EXPECT_EQ (numNotifications, 2);

    // The two drags stay separate steps with their own values, although both were made while the
    // lock was taken.
    state.goToHistory (1);
    EXPECT_EQ (get ("gain"), 0.1f);
}

TEST_F (History, AGestureThatOutlastsItsSlotIsNotAStepOfTheNext)
{
    parameter ("gain").beginChangeGesture();
    set ("gain", 0.1f);
    // Switches slots in the middle of the gesture. The step goes to slot 0, where the gesture
    // began, and slot 1 gets none when it ends there.
    state.selectSlot (1);
    parameter ("gain").endChangeGesture();
    EXPECT_EQ (history(), "");

    state.selectSlot (0);
    EXPECT_EQ (history(), "Gain");
}

TEST_F (Slots, EachStartsAsACopyAndThenKeepsItsOwnValuesAndHistory)
{
    juce::String calls;
    state.onSlotCopied = [&] (int from, int to) { calls << "copied " << from << to << ", "; };
    state.onActiveSlotChanged = [&] (int slot) { calls << "active " << slot; };

    drag ("gain", 0.1f);
    // Added after the drag, so the log holds only what the switches cause.
    state.historyListeners.emplace_back ([&] { calls << "history, "; });

    // Only the last of these has an effect: -1 and 3 are out of range with three slots, and 0 is
    // already active.
    for (const auto slot : { -1, 3, 0, 1 })
        state.selectSlot (slot);

    // The order matters to listeners: the unused slot is filled first, then the history changes,
    // and the new active slot is announced last.
    EXPECT_EQ (calls, "copied 01, history, active 1");
    EXPECT_EQ (get ("gain"), 0.1f);
    EXPECT_EQ (history(), "");

    set ("gain", 0.9f);
    set ("mute", 1.0f);
    state.voices.set (5, "Voices");
    state.linked.set (true);

    // gain and voices differ by slot, while mute and linked are shared and keep their values in
    // both. Slot 1 lists only "Voices", as its gain was set without a gesture.
    for (const auto& [slot, gain, voices, steps] : { std::tuple { 0, 0.1f, 2, "Gain" }, { 1, 0.9f, 5, "Voices" } })
    {
        state.selectSlot (slot);
        EXPECT_EQ (get ("gain"), gain);
        EXPECT_EQ (state.voices.get(), voices);
        EXPECT_EQ (history(), steps);
        EXPECT_EQ (get ("mute"), 1.0f);
        EXPECT_TRUE (state.linked.get());
    }
}

TEST_F (Slots, ACopyCanBeUndoneInTheSlotThatItOverwrote)
{
    set ("gain", 0.1f);
    // The first copy only fills an unused slot and leaves no step. The second overwrites values
    // and can be undone, which brings back the 0.1 from the first.
    state.copySlot (0, 1, "Onto an unused slot");
    set ("gain", 0.2f);
    state.copySlot (0, 1, "Copy A to B");
    state.copySlot (0, 0, "Onto itself");
    EXPECT_EQ (history(), "");

    state.selectSlot (1);
    EXPECT_EQ (history(), "Copy A to B");
    EXPECT_EQ (get ("gain"), 0.2f);
    state.goToHistory (0);
    EXPECT_EQ (get ("gain"), 0.1f);

    set ("mute", 1.0f);
    // Copying onto the active slot changes the live values at once, but leaves the global mute
    // alone.
    state.copySlot (0, 1, "Onto the active slot");
    EXPECT_EQ (get ("gain"), 0.2f);
    EXPECT_EQ (get ("mute"), 1.0f);
}

TEST (SharedHistory, SwitchesAndCopiesAreStepsToo)
{
    test::SampleInstance instance (tarvik::State::HistoryMode::allSlots);
    auto& state = instance.state;

    instance.drag ("gain", 0.1f);
    state.selectSlot (1);
    instance.drag ("gain", 0.9f);
    state.copySlot (1, 0, {});
    state.selectSlot (0);
    EXPECT_EQ (instance.history(), "Gain|Slot B|Gain|Copy B to A|Slot A");

    // Position 2 is just after the switch, when B was still a copy of A with 0.1. At 5 the copy
    // and the switch back have both happened, so A is active with B's 0.9.
    for (const auto& [index, slot, gain] :
         { std::tuple { 3, 1, 0.9f }, { 1, 0, 0.1f }, { 5, 0, 0.9f }, { 2, 1, 0.1f } })
    {
        state.goToHistory (index);
        EXPECT_EQ (state.getActiveSlot(), slot) << index;
        EXPECT_EQ (instance.get ("gain"), gain) << index;
    }

    // Before the switch B was unused, so it starts as a copy once more.
    state.goToHistory (0);
    state.selectSlot (1);
    EXPECT_EQ (instance.get ("gain"), 0.5f);
}

TEST (SlotNames, AreLettersWhileThoseLast)
{
    // Slots count from 0. After "Z" the name is the number counted from 1, so 26 becomes "27".
    for (const auto& [slot, name] : { std::pair { 0, "A" }, { 25, "Z" }, { 26, "27" } })
        EXPECT_EQ (tarvik::State::slotName (slot), name);
}

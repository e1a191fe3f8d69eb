/*
 * Builds undo and redo out of whole snapshots rather than single changes. recordUndo() stores the
 * present state at once, while a transaction keeps its opening snapshot aside until closing shows
 * that something differs. goToHistory() moves snapshots between the undo and redo stacks and
 * applies the one it ends at. Parameter gestures become transactions too, but pass through a list
 * first, which every EditLock empties before its owner goes on.
 */
#include "framework/state/State.h"

#include <algorithm>

namespace tarvik
{
void State::beginTransaction (const juce::String& label)
{
    const EditLock editLock (*this);
    openTransaction (label, parameters.capture());
}

void State::endTransaction()
{
    const EditLock editLock (*this);
    closeTransaction (parameters.capture());
}

void State::openTransaction (const juce::String& label, const juce::ValueTree& liveValues)
{
    if (! loading)
        pendingTransaction = captureSnapshot (activeSlot, label, liveValues);
}

void State::closeTransaction (const juce::ValueTree& liveValues)
{
    // Emptied before anything else, so an end without a begin does nothing, and the hooks find no
    // transaction open.
    auto before = std::exchange (pendingTransaction, {});

    if (! before.has_value() || before->isEquivalentTo (captureSnapshot (activeSlot, {}, liveValues)))
        return;

    // The slot may have been switched in the middle of a gesture, and one slot's past must not become another's.
    const auto slot = before->activeSlot;
    pushUndo (slot, std::move (*before));
    notifyHistoryChanged();
}

void State::recordUndo (const juce::String& label)
{
    // This has to be called before the change, as it stores the present state. Inside a
    // transaction, the opening snapshot already covers the change.
    if (loading || pendingTransaction.has_value())
        return;

    pushUndo (activeSlot, captureSnapshot (activeSlot, label, parameters.capture()));
    notifyHistoryChanged();
}

/*  JUCE calls this with the parameter's own lock held, which a restore on another thread needs while it holds ours.
    Waiting for our lock here could deadlock the host. So the gesture is put on a list with the values of this moment,
    and whoever gets the lock next records it. Nearly always that is this very call.
*/
void State::parameterGestureChanged (int parameterIndex, bool starting)
{
    constexpr int maxLabelLength = 64;
    Gesture gesture { starting, {}, parameters.capture() };

    for (const auto* parameter : parameters.getAll())
        if (parameter->getParameterIndex() == parameterIndex)
            gesture.parameterName = parameter->getName (maxLabelLength);

    {
        const std::scoped_lock listLock (gestureMutex);
        unrecordedGestures.push_back (std::move (gesture));
    }

    // If another thread has the lock, the posted call records the gesture, in case no other
    // EditLock has done so by then.
    if (const juce::ScopedTryLock tryLock (lock); tryLock.isLocked())
        recordGestures();
    else
        lifetimeToken.post ([this] { const EditLock recordsTheGesture (*this); });
}

void State::recordGestures()
{
    std::vector<Gesture> gestures;

    {
        const std::scoped_lock listLock (gestureMutex);
        // Swapped out so that the list's mutex is free again before closeTransaction() runs hooks.
        // A hook that takes an EditLock then finds these gestures gone from the list, and none is
        // recorded twice.
        gestures.swap (unrecordedGestures);
    }

    for (const auto& gesture : gestures)
    {
        if (gesture.starting)
            openTransaction (gesture.parameterName, gesture.liveValues);
        else
            closeTransaction (gesture.liveValues);
    }
}

int State::historyIndex()
{
    // Recording a waiting gesture can add a step, which is why this and the other queries are not
    // const.
    const EditLock editLock (*this);
    return static_cast<int> (undoStacks[stackIndexFor (activeSlot)].size());
}

juce::StringArray State::getHistoryLabels()
{
    const EditLock editLock (*this);
    juce::StringArray labels;

    for (const auto& step : undoStacks[stackIndexFor (activeSlot)])
        labels.add (step.label);

    const auto& redoStack = redoStacks[stackIndexFor (activeSlot)];

    // The back of the redo stack is the next step to redo, so it is read backwards. Undo [a, b]
    // and redo [d, c] give a, b, c, d.
    for (auto step = redoStack.rbegin(); step != redoStack.rend(); ++step)
        labels.add (step->label);

    return labels;
}

bool State::canUndo()
{
    return historyIndex() > 0;
}

bool State::canRedo()
{
    const EditLock editLock (*this);
    return ! redoStacks[stackIndexFor (activeSlot)].empty();
}

void State::goToHistory (int index)
{
    const EditLock editLock (*this);

    auto& undoStack = undoStacks[stackIndexFor (activeSlot)];
    auto& redoStack = redoStacks[stackIndexFor (activeSlot)];

    // With two steps to undo and one to redo, 0, 1 and 3 lead somewhere, and 2 is the present
    // position.
    if (index < 0 || index == std::ssize (undoStack) || index > std::ssize (undoStack) + std::ssize (redoStack))
        return;

    auto& from = index < std::ssize (undoStack) ? undoStack : redoStack;
    auto& to = index < std::ssize (undoStack) ? redoStack : undoStack;
    auto current = captureSnapshot (activeSlot, {}, parameters.capture());

    // From state S2 with undo [a: S0, b: S1], going to 0 first puts S2 on the redo stack as b,
    // then S1 as a, and ends holding S0. The label is copied before the move takes it away. The
    // states in between are never applied.
    while (index != std::ssize (undoStack))
    {
        current.label = from.back().label;
        to.push_back (std::exchange (current, std::move (from.back())));
        from.pop_back();
    }

    applySnapshot (current);
    notifyActiveSlotChanged();
    notifyHistoryChanged();
}

void State::clearHistory()
{
    const EditLock editLock (*this);

    for (auto* stacks : { &undoStacks, &redoStacks })
        for (auto& stack : *stacks)
            stack.clear();

    notifyHistoryChanged();
}

State::Snapshot State::captureSnapshot (int slot, const juce::String& label, const juce::ValueTree& liveValues) const
{
    Snapshot snapshot { globalTree.createCopy(), {}, activeSlot, label };

    for (int i = 0; i < slotCount; ++i)
    {
        if (i != slot && historyMode == HistoryMode::perSlot)
            continue;

        auto& copy = snapshot.slots.emplace_back (slotAt (i).createCopy());

        // The active slot's stored parameters may be out of date, so the live ones replace them,
        // and just the entries that name no known parameter are carried over.
        if (i == activeSlot)
            copy.params = parameters.withUnknownEntries (liveValues, copy.params);
    }

    return snapshot;
}

void State::applySnapshot (const Snapshot& snapshot)
{
    // Keeps callbacks that run during the restore from opening transactions or recording steps.
    const juce::ScopedValueSetter<bool> applying (loading, true);
    globalTree = snapshot.global.createCopy();

    if (historyMode == HistoryMode::allSlots)
    {
        std::ranges::transform (snapshot.slots, slots.begin(), &Slot::createCopy);
        activeSlot = snapshot.activeSlot;
    }
    else
    {
        slotAt (activeSlot) = snapshot.slots.front().createCopy();
    }

    loadLiveParameters();
    refreshFields();
}

// Labels and `initialized` are left out, so a difference in those alone does not make a step.
bool State::Snapshot::isEquivalentTo (const Snapshot& other) const
{
    const auto haveSameValues = [] (const Slot& a, const Slot& b)
    { return a.fields.isEquivalentTo (b.fields) && a.params.isEquivalentTo (b.params); };

    return activeSlot == other.activeSlot && global.isEquivalentTo (other.global)
           && std::ranges::equal (slots, other.slots, haveSameValues);
}

size_t State::stackIndexFor (int slot) const
{
    return historyMode == HistoryMode::allSlots ? 0 : static_cast<size_t> (slot);
}

void State::pushUndo (int slot, Snapshot snapshot)
{
    undoStacks[stackIndexFor (slot)].push_back (std::move (snapshot));
    // A new step leads away from the undone ones, which no longer follow from the present state.
    redoStacks[stackIndexFor (slot)].clear();
}

void State::notifyHistoryChanged()
{
    if (onHistoryChanged != nullptr)
        onHistoryChanged();

    for (const auto& listener : historyListeners)
        listener();
}
} // namespace tarvik

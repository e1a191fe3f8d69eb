#include "framework/state/State.h"

namespace tarvik
{
int State::getActiveSlot() const
{
    const juce::ScopedLock sl (lock);
    return activeSlot;
}

juce::String State::slotName (int slot)
{
    constexpr int numLetters = 26;

    return juce::isPositiveAndBelow (slot, numLetters)
               ? juce::String::charToString (static_cast<juce::juce_wchar> ('A' + slot))
               : juce::String (slot + 1);
}

void State::selectSlot (int slot)
{
    const EditLock editLock (*this);

    if (! isSlot (slot) || slot == activeSlot)
        return;

    if (historyMode == HistoryMode::allSlots && ! loading)
        pushUndo (activeSlot, captureSnapshot (activeSlot, "Slot " + slotName (slot), parameters.capture()));

    storeLiveParameters();

    if (! slotAt (slot).initialized)
        copySlotData (activeSlot, slot);

    activeSlot = slot;
    loadLiveParameters();
    refreshFields();
    notifyHistoryChanged();
    notifyActiveSlotChanged();
}

void State::copySlot (int from, int to, const juce::String& undoLabel)
{
    const EditLock editLock (*this);

    if (! isSlot (from) || ! isSlot (to) || from == to)
        return;

    const auto sharesHistory = historyMode == HistoryMode::allSlots;

    // A slot that was never used has nothing to go back to in a history of its own.
    if (! loading && (sharesHistory || slotAt (to).initialized))
    {
        const auto label =
            sharesHistory && undoLabel.isEmpty() ? "Copy " + slotName (from) + " to " + slotName (to) : undoLabel;

        pushUndo (to, captureSnapshot (to, label, parameters.capture()));
        notifyHistoryChanged();
    }

    storeLiveParameters();
    copySlotData (from, to);

    if (to == activeSlot)
        loadLiveParameters();

    refreshFields();
    notifyActiveSlotChanged();
}

void State::copySlotData (int from, int to)
{
    slotAt (to) = slotAt (from).createCopy();
    slotAt (to).initialized = true;

    if (onSlotCopied != nullptr)
        onSlotCopied (from, to);

    for (const auto& listener : slotCopiedListeners)
        listener (from, to);
}

void State::storeLiveParameters()
{
    auto& stored = slotAt (activeSlot).params;
    stored = parameters.withUnknownEntries (parameters.capture(), stored);
}

void State::loadLiveParameters()
{
    parameters.apply (slotAt (activeSlot).params, parametersWith (&Traits::perSlot));
}

void State::notifyActiveSlotChanged()
{
    if (onActiveSlotChanged != nullptr)
        onActiveSlotChanged (activeSlot);
}

bool State::isSlot (int slot) const noexcept
{
    return juce::isPositiveAndBelow (slot, slotCount);
}

State::Slot& State::slotAt (int slot)
{
    return slots[static_cast<size_t> (slot)];
}

const State::Slot& State::slotAt (int slot) const
{
    return slots[static_cast<size_t> (slot)];
}
} // namespace tarvik

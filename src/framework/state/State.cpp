/*
 * Sets up the slots, binds the host parameters and moves field values in and out of the trees that
 * hold them. treeFor() picks the tree from a field's traits, for reading and writing alike.
 * setValue() does not run the fields' callbacks, so a bulk change such as resetToDefaults() ends
 * with refreshFields(). Traits also decide which parameters can be undone and what a reset
 * touches.
 */
#include "framework/state/State.h"

#include "framework/state/StoredValues.h"

namespace tarvik
{
namespace
{
bool resetsField (State::ResetMode mode, Traits traits)
{
    return mode == State::ResetMode::presetOnly ? traits.inPreset
                                                : traits.scope == Scope::Session && ! traits.keepOnReset;
}

// A parameter with inPreset is reset in either mode, one with just perSlot in a full reset, and
// one with neither keeps its value.
bool resetsParameter (State::ResetMode mode, Traits traits)
{
    return traits.inPreset || (mode == State::ResetMode::full && traits.perSlot);
}
} // namespace

// The slots are constructed one by one, so each gets its own field tree; copies of a single Slot
// would share it, as a ValueTree is a reference to its data. The stacks take their size from
// `slots`, which is declared, and so initialised, before them.
State::State (juce::String code, int version, int numSlots, HistoryMode mode)
    : productCode (std::move (code)),
      schemaVersion (version),
      slotCount (numSlots),
      historyMode (mode),
      slots (static_cast<size_t> (numSlots)),
      undoStacks (slots.size()),
      redoStacks (slots.size())
{
    // Which slots are in use is saved as the bits of one int.
    jassert (slotCount >= 1 && slotCount <= 31);

    slots.front().initialized = true;
}

State::~State()
{
    stopCallbacks();
}

void State::stopCallbacks()
{
    appConfigPoll.reset();
    lifetimeToken.revoke();

    for (auto* parameter : parameters.getAll())
        parameter->removeListener (this);
}

void State::attachParameters (juce::AudioProcessorValueTreeState& source)
{
    const juce::ScopedLock sl (lock);

    parameters = LiveParameters (source);
    // Comes before the capture below, so that the slots store the values after the reset and not
    // those before it.
    resetToDefaults (ResetMode::full);

    for (auto& slot : slots)
        slot.params = parameters.capture();

    listenToUndoableParameters();
}

void State::setParameterTraits (const juce::String& parameterId, Traits traits)
{
    const juce::ScopedLock sl (lock);

    parameterTraits[parameterId] = traits;
    listenToUndoableParameters();
}

void State::listenToUndoableParameters()
{
    for (auto* parameter : parameters.getAll())
    {
        // JUCE adds a listener only if it is not there yet, so this can run again after each
        // change of traits.
        if (traitsOf (parameter->paramID).undoable)
            parameter->addListener (this);
        else
            parameter->removeListener (this);
    }
}

Traits State::traitsOf (const juce::String& parameterId) const
{
    const auto found = parameterTraits.find (parameterId);
    return found != parameterTraits.end() ? found->second : defaultParameterTraits;
}

LiveParameters::Filter State::parametersWith (bool Traits::*flag) const
{
    return [this, flag] (const juce::String& id) { return traitsOf (id).*flag; };
}

void State::resetToDefaults (ResetMode mode)
{
    const EditLock editLock (*this);

    for (const auto* field : fields)
        if (resetsField (mode, field->traits))
            setValue (*field, field->factoryVariant);

    parameters.resetToFactoryDefaults ([&] (const juce::String& id) { return resetsParameter (mode, traitsOf (id)); });
    refreshFields();
}

void State::registerField (FieldRegistration& field)
{
    fields.push_back (&field);
}

const juce::ValueTree& State::treeFor (Traits traits) const
{
    switch (traits.scope)
    {
        case Scope::AppConfig: return appConfigTree;
        case Scope::Transient: return transientTree;
        case Scope::Session: break;
    }

    // A per-slot field resolves to another tree once activeSlot changes, so the reference must not
    // be kept.
    return traits.perSlot ? slotAt (activeSlot).fields : globalTree;
}

juce::var State::getValue (const FieldRegistration& field) const
{
    const juce::ScopedLock sl (lock);
    return treeFor (field.traits).getProperty (field.key, field.defaultVariant);
}

void State::setValue (const FieldRegistration& field, const juce::var& value)
{
    // In the else branch, the temporary ValueTree is a second handle on the same data, which
    // allows a write through treeFor()'s const reference.
    if (field.traits.scope == Scope::AppConfig && appConfigFile.has_value())
        writeAppConfig (field.key, value);
    else
        juce::ValueTree (treeFor (field.traits)).setProperty (field.key, value, nullptr);
}

void State::noteFieldChanges()
{
    for (auto* field : fields)
        field->noteChange();
}

void State::refreshFields()
{
    noteFieldChanges();

    for (auto* field : fields)
        field->announceChange();

    for (const auto& listener : stateRestoredListeners)
        listener();
}

juce::ValueTree State::migrated (const juce::ValueTree& saved, const Migration& migrate) const
{
    const auto version = toInt (saved[schemaVersionProperty], schemaVersion);

    // A tree from a newer schema is left as it is. With schema 4, a tree of version 2 gets a
    // single call with 2, so the migration itself must cover the whole way to 4. It works on a
    // copy, because `saved` shares its data with the caller's tree.
    if (version >= schemaVersion || migrate == nullptr)
        return saved;

    auto copy = saved.createCopy();
    migrate (version, copy);
    return copy;
}
} // namespace tarvik

/*
 * Reads and writes a setting through its owning state, and keeps an atomic copy for readers that
 * cannot lock. A change is handled in two steps: noteChange() updates the copy and raises a flag,
 * and announceChange() lowers the flag and calls onChange. That lets set() do the first under the
 * edit lock and the second after releasing it.
 */
#include "framework/state/Field.h"

#include "framework/state/State.h"
#include "framework/state/StoredValues.h"

namespace tarvik
{
FieldRegistration::FieldRegistration (State& state,
                                      const juce::Identifier& fieldKey,
                                      Traits fieldTraits,
                                      juce::var defaultValue,
                                      juce::var factoryDefault)
    : key (fieldKey),
      traits (fieldTraits),
      owner (state),
      defaultVariant (std::move (defaultValue)),
      factoryVariant (std::move (factoryDefault))
{
    // The derived Field is not constructed yet, so registering must not call noteChange() or
    // announceChange().
    owner.registerField (*this);
}

template <typename T>
Field<T>::Field (State& state,
                 const juce::Identifier& fieldKey,
                 T fieldDefault,
                 Traits fieldTraits,
                 std::optional<T> factoryDefault,
                 std::optional<Range> fieldRange)
    : FieldRegistration (state, fieldKey, fieldTraits, fieldDefault, factoryDefault.value_or (fieldDefault)),
      defaultValue (fieldDefault),
      range (fieldRange),
      cached (fieldDefault)
{
}

template <typename T>
T Field<T>::get() const
{
    const auto stored = owner.getValue (*this);

    if constexpr (std::is_same_v<T, int>)
        return limit (toInt (stored, defaultValue));
    else
        return limit (static_cast<T> (stored));
}

template <typename T>
void Field<T>::set (T value, const juce::String& undoLabel)
{
    {
        const State::EditLock editLock (owner);

        // Compares the clamped value: with a range of 0 to 10 and 10 stored, setting 15 changes
        // nothing and records no undo step.
        if (limit (value) == get())
            return;

        if (traits.undoable)
            owner.recordUndo (undoLabel);

        owner.setValue (*this, limit (value));
        noteChange();
    }

    announceChange();
}

template <typename T>
T Field<T>::getLockFree() const noexcept
{
    jassert (traits.atomic);
    return cached.load();
}

template <typename T>
void Field<T>::noteChange()
{
    // The flag is only ever raised here, so a change that is undone before it was announced is
    // still announced, with the latest value.
    if (const auto value = get(); cached.exchange (value) != value)
        changeIsUnannounced = true;
}

template <typename T>
void Field<T>::announceChange()
{
    // The exchange lets just one caller announce a change, even if two threads get here together.
    if (changeIsUnannounced.exchange (false) && onChange != nullptr)
        onChange (cached.load());
}

template <typename T>
T Field<T>::limit (T value) const
{
    return range.has_value() ? std::clamp (value, range->minimum, range->maximum) : value;
}

// The member functions are defined in this file alone, so another type needs a line here and its
// extern counterpart in the header.
template class Field<bool>;
template class Field<int>;
} // namespace tarvik

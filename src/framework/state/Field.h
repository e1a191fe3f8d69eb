#pragma once

#include "framework/state/Traits.h"

#include <juce_core/juce_core.h>

#include <atomic>
#include <functional>
#include <optional>

namespace tarvik
{
class State;

/** What the state knows of a field, whatever its type. */
class FieldRegistration
{
public:
    const juce::Identifier key;
    const Traits traits;

protected:
    FieldRegistration (State&, const juce::Identifier& key, Traits, juce::var defaultValue, juce::var factoryDefault);
    virtual ~FieldRegistration() = default;

    State& owner;

private:
    friend class State;

    /** Looks at the stored value and notes whether it has changed. The state's lock is held. */
    virtual void noteChange() = 0;

    /** Tells the field's user of a change that has been noted. */
    virtual void announceChange() = 0;

    const juce::var defaultVariant, factoryVariant;

    JUCE_DECLARE_NON_COPYABLE (FieldRegistration)
};

/** A setting that is not a host parameter: an int or a bool, kept in one of the state's trees.

    Declare it as a member of the product's state. get() and set() take the state's lock, so they are for any thread
    but the audio thread.
*/
template <typename T>
class Field final : public FieldRegistration
{
public:
    struct Range
    {
        T minimum, maximum;
    };

    /** @param defaultValue    what the field reads as until something is stored
        @param factoryDefault  what a reset stores, if not the default
        @param range           clamps what is written and what is read
    */
    Field (State&,
           const juce::Identifier& key,
           T defaultValue,
           Traits,
           std::optional<T> factoryDefault = {},
           std::optional<Range> range = {});

    T get() const;

    /** Does nothing if the field has this value. The label names the step in the history, if the field is undoable. */
    void set (T value, const juce::String& undoLabel = {});

    /** For a field with the atomic trait. Any thread, the audio thread included. */
    T getLockFree() const noexcept;

    /** Called when the value has changed: by set() on its caller's thread, without the state's lock; and for every
        other cause on the message thread, with it.
    */
    std::function<void (T)> onChange;

    const T defaultValue;

private:
    void noteChange() override;
    void announceChange() override;
    T limit (T) const;

    const std::optional<Range> range;
    std::atomic<T> cached;
    std::atomic<bool> changeIsUnannounced { false };
};

extern template class Field<bool>;
extern template class Field<int>;
} // namespace tarvik

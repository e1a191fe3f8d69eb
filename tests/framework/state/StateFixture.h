/*
 * Provides the state that the history and session tests work on, alone or attached to three
 * parameters. Its fields and parameters differ in their traits, so that each rule about slots,
 * undo and saving has something to act on. SampleInstance sets the traits when it is built, and
 * StateFixture turns it into a GoogleTest fixture.
 */
#pragma once

#include "framework/processor/ParameterMakers.h"
#include "framework/state/State.h"
#include "support/ParameterHost.h"

#include <gmock/gmock.h>

namespace test
{
/** A state at schema version 2, with three slots and a field of every kind. */
struct SampleState final : tarvik::State
{
    explicit SampleState (HistoryMode mode = HistoryMode::perSlot) : State ("TST", 2, 3, mode) {}
    // The fields are destroyed before the base class, so callbacks have to end here, while the
    // fields still exist.
    ~SampleState() override { stopCallbacks(); }

    // A new instance reads 2 here. Values are limited to 1 to 8.
    tarvik::Field<int> voices { *this, "voices",    1, { .perSlot = true, .inPreset = true, .undoable = true },
                                2,     { { 1, 8 } } };
    // Not per slot, so all slots share it.
    tarvik::Field<bool> linked { *this, "linked", false, { .atomic = true } };
    tarvik::Field<int> seed { *this, "seed", 7, { .keepOnReset = true } };
    tarvik::Field<int> page { *this, "page", 0, { tarvik::Scope::Transient } };
    tarvik::Field<bool> hints { *this, "hints", true, { tarvik::Scope::AppConfig } };
    tarvik::Field<int> zoom { *this, "zoom", 100, { tarvik::Scope::AppConfig } };

    // Registering the name also keeps it out of sessions: a stored "knee" is dropped.
    const float knee = registerTuningValue ("knee", 0.5f);
};

/** That state with three parameters: a knob, a switch that is not undoable, and a global one. */
struct SampleInstance : ParameterHost
{
    explicit SampleInstance (tarvik::State::HistoryMode mode = tarvik::State::HistoryMode::perSlot)
        : ParameterHost ({ tarvik::params::percent ("gain", "Gain", 0.25f, 0.5f),
                           tarvik::params::toggle ("flip", "Flip", false, "Off", "On"),
                           tarvik::params::toggle ("mute", "Mute", false, "Off", "On") }),
          state (mode)
    {
        state.attachParameters (parameters);
        state.setParameterTraits ("flip", { .perSlot = true, .inPreset = true });
        // Without any trait, mute is shared by all slots and left alone by undo.
        state.setParameterTraits ("mute", {});
    }

    juce::String history() { return state.getHistoryLabels().joinIntoString ("|"); }

    // As a member it is destroyed before the base class, which holds the parameters it is attached
    // to.
    SampleState state;
};

// GoogleTest builds a new one for each test, so each begins with gain 0.5, voices 2 and no
// history.
class StateFixture : public testing::Test, public SampleInstance
{
};
} // namespace test

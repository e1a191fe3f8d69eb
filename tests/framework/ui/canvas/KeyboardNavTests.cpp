/*
 * Drives the timer callback that gives an editor its first keyboard focus, calling it by hand so
 * that no test waits for a real timer. It must keep polling while the editor is not showing, and
 * stop once a control has the focus, whether it set that focus or found it there.
 */
#include "../theme/ThemeFixture.h"

#include "framework/ui/canvas/KeyboardNav.h"

#include <gtest/gtest.h>

namespace
{
/** An editor with two controls that take the keyboard focus, the second first in the focus order. */
struct TwoControls final : juce::Component
{
    TwoControls()
    {
        for (auto* control : { &first, &second })
        {
            control->setWantsKeyboardFocus (true);
            addAndMakeVisible (*control);
        }

        // The focus order is the reverse of the order of adding, so a choice by child order would
        // pick the wrong control.
        second.setExplicitFocusOrder (1);
        first.setExplicitFocusOrder (2);
        setSize (200, 100);
    }

    juce::TextButton first { "first" }, second { "second" };
};
} // namespace

TEST (KeyboardNav, WaitsForTheEditorToShowThenFocusesItsFirstControlOnce)
{
    test::HeadlessWindow window;
    TwoControls editor;
    tarvik::KeyboardNav nav { editor };
    nav.startTimer (tarvik::KeyboardNav::intervalMs);

    // The editor has no window yet, so it cannot be showing and the timer has to go on.
    nav.timerCallback();
    EXPECT_TRUE (nav.isTimerRunning()) << "it gave up before the editor showed";

    window.addAndMakeVisible (editor);
    nav.timerCallback();
    EXPECT_TRUE (editor.second.hasKeyboardFocus (false));
    EXPECT_FALSE (nav.isTimerRunning());
}

TEST (KeyboardNav, LeavesTheFocusWhereItIsAlready)
{
    test::HeadlessWindow window;
    TwoControls editor;
    window.addAndMakeVisible (editor);
    // This control comes last in the focus order, so a callback that took the focus regardless
    // would move it to the second.
    editor.first.grabKeyboardFocus();
    tarvik::KeyboardNav nav { editor };
    nav.startTimer (tarvik::KeyboardNav::intervalMs);

    nav.timerCallback();
    EXPECT_TRUE (editor.first.hasKeyboardFocus (false));
    EXPECT_FALSE (nav.isTimerRunning());
}

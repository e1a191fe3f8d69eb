/*
 * Drives a button through a headless window, with simulated mouse, keys and Windows key, and
 * through its accessibility handler, then reads back its state. The button's onClick raises a
 * counter in the fixture, which the tests compare after each step. Clicks from keys and from the
 * screen reader's press action are delivered as messages, so those tests dispatch pending messages
 * before they count.
 */
#include "WidgetFixture.h"

#include "support/Threads.h"

#include "framework/ui/widgets/Button.h"

#include <gtest/gtest.h>

namespace
{
using Mods = juce::ModifierKeys;

// Paints nothing, as no test looks at its pixels. The name matters: the title test expects it
// back.
class PlainButton final : public tarvik::Button
{
public:
    PlainButton() : tarvik::Button ("Button1") { setBounds (0, 0, 80, 30); }
    void paintButton (juce::Graphics&, bool, bool) override {}
};

struct ButtonTest : ::testing::Test
{
    ButtonTest()
    {
        button.onClick = [this] { ++clicks; };
    }

    PlainButton button;
    // Declared after the button, so it is destroyed first and takes the button out of its window
    // while the button still exists.
    test::WidgetWindow pointer { button };
    const juce::Point<float> centre { 40.0f, 15.0f };
    int clicks = 0;
};
} // namespace

TEST_F (ButtonTest, TheHostsChordNeitherPressesNorClicks)
{
    pointer.holdWindowsKey (true);
    pointer.press (centre, Mods (Mods::ctrlModifier));
    EXPECT_FALSE (button.isDown());
    pointer.release (Mods (Mods::ctrlModifier));
    EXPECT_EQ (clicks, 0);

    // Either half of the chord alone is an ordinary click.
    pointer.click (centre);
    // The plain click above came with the Windows key still held, so it tests that half; from here
    // on Ctrl is held alone. One click each makes 2.
    pointer.holdWindowsKey (false);
    pointer.press (centre, Mods (Mods::ctrlModifier));
    EXPECT_TRUE (button.isDown());
    pointer.release (Mods (Mods::ctrlModifier));
    EXPECT_EQ (clicks, 2);
}

TEST_F (ButtonTest, ReturnAndSpaceClickItOtherKeysDoNot)
{
    button.setWantsKeyboardFocus (true);
    button.grabKeyboardFocus();

    EXPECT_TRUE (pointer.pressKey (juce::KeyPress (juce::KeyPress::returnKey)));
    EXPECT_TRUE (pointer.pressKey (juce::KeyPress (juce::KeyPress::spaceKey)));
    EXPECT_FALSE (button.keyPressed (juce::KeyPress ('x')));
    EXPECT_FALSE (button.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));

    // The click comes asynchronously, as the graphics library's own do.
    EXPECT_EQ (clicks, 0);
    test::dispatchPendingMessages();
    EXPECT_EQ (clicks, 2);

    button.setEnabled (false);
    EXPECT_FALSE (button.keyPressed (juce::KeyPress (juce::KeyPress::returnKey)));
    test::dispatchPendingMessages();
    EXPECT_EQ (clicks, 2);
}

TEST_F (ButtonTest, ScreenReadersSeeARadioButtonAToggleButtonOrAButton)
{
    using Role = juce::AccessibilityRole;

    // Asks for the handler afresh each time: a handler's role is fixed when it is made, so a new
    // role means a new handler and a kept reference could dangle.
    const auto roleNow = [this] { return button.getAccessibilityHandler()->getRole(); };
    const auto valueNow = [this]
    {
        auto* value = button.getAccessibilityHandler()->getValueInterface();
        return value != nullptr ? value->getCurrentValueAsString() : juce::String ("none");
    };

    EXPECT_EQ (roleNow(), Role::button);
    EXPECT_EQ (valueNow(), "none");

    button.setToggleable (true);
    EXPECT_EQ (roleNow(), Role::toggleButton);
    EXPECT_EQ (valueNow(), "Off");

    // Switched off again so that toggling on click alone has to account for the toggle role.
    button.setToggleable (false);
    button.setClickingTogglesState (true);
    button.setToggleState (true, juce::dontSendNotification);
    EXPECT_EQ (roleNow(), Role::toggleButton);
    EXPECT_EQ (valueNow(), "On");
    EXPECT_TRUE (button.getAccessibilityHandler()->getCurrentState().isChecked());

    // The button still toggles on click here, so this also shows that a radio group takes
    // precedence.
    button.setRadioGroupId (222);
    EXPECT_EQ (roleNow(), Role::radioButton);
}

TEST_F (ButtonTest, ItsTitleIsItsOwnElseItsNameAndItsHelpIsItsTooltip)
{
    auto& handler = *button.getAccessibilityHandler();
    EXPECT_EQ (handler.getTitle(), "Button1");

    button.setTitle ("In/Out");
    button.setTooltip ("Switch the effect in or out");
    EXPECT_EQ (handler.getTitle(), "In/Out");
    EXPECT_EQ (handler.getHelp(), "Switch the effect in or out");
}

TEST_F (ButtonTest, PressingItFromAScreenReaderClicksIt)
{
    button.setClickingTogglesState (true);
    auto& handler = *button.getAccessibilityHandler();

    EXPECT_TRUE (handler.getActions().invoke (juce::AccessibilityActionType::press));
    // The press is only queued until this runs. The toggle action below needs no dispatch: its
    // click is counted by the time invoke returns.
    test::dispatchPendingMessages();
    EXPECT_EQ (clicks, 1);
    EXPECT_TRUE (button.getToggleState());

    EXPECT_TRUE (button.getAccessibilityHandler()->getActions().invoke (juce::AccessibilityActionType::toggle));
    EXPECT_EQ (clicks, 2);
    EXPECT_FALSE (button.getToggleState());
}

/*
 * Checks how a shown dialog takes the keyboard: where the focus starts, how Tab moves it, which
 * keys give an answer and what assistive technology is told. Most tests show a dialog through the
 * fixture, send keys through the window's peer, run the pending messages and then read the
 * collected answers. The messages have to run first, because an answer is not expected to be there
 * as soon as the key returns. The last test looks at rendered pixels instead.
 */
#include "DialogFixture.h"

#include "support/Threads.h"

#include <gtest/gtest.h>

using tarvik::ButtonRole;
using tarvik::Dialog;

class DialogKeyboard : public test::DialogTest
{
};

TEST_F (DialogKeyboard, OpensWithTheFocusOnTheFieldElseTheFirstPrimaryButton)
{
    auto& withField = show (test::makeEveryRoleDialog());
    EXPECT_TRUE (withField.getTextField()->hasKeyboardFocus (false));

    // The earlier dialog is still open, so this one also has to take the focus away from it. Of
    // its two primary buttons, at indices 1 and 2, the first is expected to win.
    auto& withoutField = show (tarvik::makeDialog (
        "Replace?", "",
        { { "Cancel", ButtonRole::cancel }, { "Replace", ButtonRole::primary }, { "Keep", ButtonRole::primary } }));
    EXPECT_TRUE (withoutField.getButton (1)->hasKeyboardFocus (false));

    auto& withNeither = show (tarvik::makeDialog ("Note", "Nothing to choose.", {}));
    EXPECT_TRUE (withNeither.hasKeyboardFocus (true)) << "the focus stayed outside the dialog";
}

TEST_F (DialogKeyboard, TabGoesRoundTheFieldAndTheButtonsOnlyAndReturnPressesTheFocusedOne)
{
    // A focusable button under the overlay: if Tab could leave the dialog, the focus might land
    // here and the checks below would fail.
    juce::TextButton behind ("Behind");
    host->addAndMakeVisible (behind);
    behind.setBounds (0, 0, 50, 20);

    auto& dialog = show (test::makeEveryRoleDialog());
    // The field stands at both ends of the list, so the fifth Tab has to wrap from the last button
    // back to it.
    const std::vector<juce::Component*> order { dialog.getTextField(), dialog.getButton (0), dialog.getButton (1),
                                                dialog.getButton (2),  dialog.getButton (3), dialog.getTextField() };

    for (size_t i = 1; i < order.size(); ++i)
    {
        press (juce::KeyPress (juce::KeyPress::tabKey));
        EXPECT_TRUE (order[i]->hasKeyboardFocus (false)) << "after " << i << " Tabs";
    }

    // The loop ended on the field, so the first Shift-Tab wraps back to button 3 and the second
    // reaches button 2.
    press (juce::KeyPress (juce::KeyPress::tabKey, juce::ModifierKeys::shiftModifier, 0));
    press (juce::KeyPress (juce::KeyPress::tabKey, juce::ModifierKeys::shiftModifier, 0));
    ASSERT_TRUE (dialog.getButton (2)->hasKeyboardFocus (false)) << "Shift-Tab goes back";

    // The focus is on "Delete" while "Save" is the primary button, so the answer shows that Return
    // follows the focus and not the role.
    press (juce::KeyPress (juce::KeyPress::returnKey));
    test::dispatchPendingMessages();
    ASSERT_EQ (answers.size(), 1u);
    EXPECT_EQ (answers[0].buttonLabel, "Delete");
    EXPECT_TRUE (answers[0].accepted);
}

TEST_F (DialogKeyboard, TabFromTheDialogItselfGoesToItsButtons)
{
    juce::TextButton behind ("Behind");
    host->addAndMakeVisible (behind);
    behind.setBounds (0, 0, 50, 20);

    auto& dialog =
        show (tarvik::makeDialog ("Leave?", "", { { "Stay", ButtonRole::cancel }, { "Later", ButtonRole::plain } }));
    // With neither a field nor a primary button, the dialog itself holds the focus, which is the
    // starting point this test needs.
    ASSERT_TRUE (dialog.hasKeyboardFocus (false));

    press (juce::KeyPress (juce::KeyPress::tabKey));
    EXPECT_TRUE (dialog.getButton (0)->hasKeyboardFocus (false));
    press (juce::KeyPress (juce::KeyPress::tabKey));
    EXPECT_TRUE (dialog.getButton (1)->hasKeyboardFocus (false));
    press (juce::KeyPress (juce::KeyPress::tabKey));
    EXPECT_TRUE (dialog.getButton (0)->hasKeyboardFocus (false));

    press (juce::KeyPress (juce::KeyPress::escapeKey));
    test::dispatchPendingMessages();
    ASSERT_EQ (answers.size(), 1u);
    EXPECT_EQ (answers[0].buttonLabel, "Stay");
}

TEST_F (DialogKeyboard, AKeyWithAModifierIsNotTheDialogs)
{
    // The keys go straight to keyPressed below, so its return value shows whether the dialog
    // itself claims them. The focus is moved off the text field first.
    auto& dialog = show (test::makeEveryRoleDialog());
    dialog.grabKeyboardFocus();

    for (const auto mods :
         { juce::ModifierKeys::shiftModifier, juce::ModifierKeys::ctrlModifier, juce::ModifierKeys::altModifier })
        for (const auto code : { juce::KeyPress::returnKey, juce::KeyPress::escapeKey })
            EXPECT_FALSE (dialog.keyPressed (juce::KeyPress (code, mods, 0))) << code << " with " << mods;

    EXPECT_FALSE (dialog.keyPressed (juce::KeyPress ('a')));
    // An answer that was merely posted would show up only after this, so the check for no answers
    // comes later.
    test::dispatchPendingMessages();
    EXPECT_TRUE (answers.empty());
}

TEST_F (DialogKeyboard, ScreenReadersSeeADialogWithItsTitleAndButtonsThatPress)
{
    auto& dialog = show (test::makeEveryRoleDialog());

    auto* handler = dialog.getAccessibilityHandler();
    ASSERT_NE (handler, nullptr);
    EXPECT_EQ (handler->getRole(), juce::AccessibilityRole::dialogWindow);
    EXPECT_EQ (handler->getTitle(), "Save changes?");
    EXPECT_EQ (handler->getDescription(), "The preset has changes that are not saved.");

    auto* close = dialog.getCloseButton().getAccessibilityHandler();
    ASSERT_NE (close, nullptr);
    EXPECT_EQ (close->getRole(), juce::AccessibilityRole::button);
    EXPECT_EQ (close->getTitle(), "Close");
    EXPECT_FALSE (dialog.getCloseButton().getWantsKeyboardFocus());

    // Pressing the close button through its accessibility action is expected to give the answer of
    // the button with the cancel role.
    EXPECT_TRUE (close->getActions().invoke (juce::AccessibilityActionType::press));
    test::dispatchPendingMessages();
    ASSERT_EQ (answers.size(), 1u);
    EXPECT_EQ (answers[0].buttonLabel, "Cancel");
}

TEST_F (DialogKeyboard, TheFocusedButtonShowsARing)
{
    auto& dialog = show (
        tarvik::makeDialog ("Replace?", "", { { "Cancel", ButtonRole::cancel }, { "Replace", ButtonRole::primary } }));
    // Reads the brightness one pixel inside the button's left edge at half its height, where a
    // focus ring shows but the label does not reach. A fresh snapshot is taken on each call, so
    // the result follows the current focus.
    const auto ringAt = [&dialog] (juce::TextButton& b)
    {
        const auto image = dialog.createComponentSnapshot (dialog.getLocalBounds(), true, 1.0f);
        const auto edge = b.getBounds().getCentre().withX (b.getX() + 1);
        return image.getPixelAt (edge.x, edge.y).getBrightness();
    };

    const auto focusedBefore = ringAt (*dialog.getButton (1));
    const auto unfocusedBefore = ringAt (*dialog.getButton (0));
    EXPECT_GT (focusedBefore, unfocusedBefore + 0.2f);

    // Tab wraps from the last button to the first. Measuring again with the focus swapped proves
    // that the brighter edge comes from the focus and not from the colour of the primary role.
    press (juce::KeyPress (juce::KeyPress::tabKey));
    ASSERT_TRUE (dialog.getButton (0)->hasKeyboardFocus (false));
    EXPECT_GT (ringAt (*dialog.getButton (0)), ringAt (*dialog.getButton (1)) + 0.2f);
}

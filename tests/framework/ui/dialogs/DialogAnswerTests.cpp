/*
 * Checks what a dialog reports when it is answered by click, key, close glyph or a click beside
 * it, and that it reports once at most. Results collect in a list shared through the fixture,
 * which the loops clear before each new dialog. Clicks are queued as messages, so an answer is
 * expected only after the pending ones have been dispatched. The later tests use that gap to have
 * clicks outlive the dialog or its host.
 */
#include "DialogFixture.h"

#include "support/Threads.h"

#include <gtest/gtest.h>

using tarvik::ButtonRole;
using tarvik::Dialog;

namespace
{
// One row's worth of a result, without the text, which is passed separately because it depends on
// the dialog and not on the button.
struct Expected
{
    int index;
    const char* label;
    int role;
    bool accepted;
};

void expectAnswer (const std::vector<Dialog::Result>& answers, Expected expected, const char* text, const char* route)
{
    // A fatal failure leaves only this helper, not the calling test, but it does keep front() from
    // being called on an empty list.
    ASSERT_EQ (answers.size(), 1u) << route;
    const auto& a = answers.front();
    EXPECT_EQ (a.buttonIndex, expected.index) << route;
    EXPECT_EQ (a.buttonLabel, juce::String (expected.label)) << route;
    EXPECT_EQ (a.role, expected.role) << route;
    EXPECT_EQ (a.accepted, expected.accepted) << route;
    EXPECT_EQ (a.text, juce::String (text)) << route;
}

// The indices are the positions of the buttons in the every-role dialog. Only the destructive and
// primary roles count as accepted; plain and cancel do not.
constexpr Expected later { 0, "Later", ButtonRole::plain, false };
constexpr Expected cancelled { 1, "Cancel", ButtonRole::cancel, false };
constexpr Expected deleted { 2, "Delete", ButtonRole::destructive, true };
constexpr Expected saved { 3, "Save", ButtonRole::primary, true };
// The answer when a dialog is left without a button to stand for it: index -1, an empty label and
// the plain role.
constexpr Expected noButton { -1, "", ButtonRole::plain, false };
} // namespace

class DialogAnswer : public test::DialogTest
{
};

TEST_F (DialogAnswer, EveryRouteAnswersAsItsRoleSaysAndThenTheOverlayCloses)
{
    using Route = std::function<void (Dialog&)>;
    const auto key = [this] (int code) { return [this, code] (Dialog&) { press (juce::KeyPress (code)); }; };
    const auto clickButton = [this] (size_t i) { return [this, i] (Dialog& d) { click (*d.getButton (i)); }; };
    // Moves the focus off the text field first, because a key reaches the focused component and
    // the field handles Return and Escape on a path of its own.
    const auto focusDialog = [this, key] (int code)
    {
        return [key, code] (Dialog& d)
        {
            d.grabKeyboardFocus();
            key (code) (d);
        };
    };

    const struct
    {
        const char* route;
        Route act;
        Expected expected;
    } cases[] = {
        { "click Later", clickButton (0), later },
        { "click Cancel", clickButton (1), cancelled },
        { "click Delete", clickButton (2), deleted },
        { "click Save", clickButton (3), saved },
        { "click the close glyph", [this] (Dialog& d) { click (d.getCloseButton()); }, cancelled },
        { "Return in the field", key (juce::KeyPress::returnKey), saved },
        { "Escape in the field", key (juce::KeyPress::escapeKey), cancelled },
        { "Return on the dialog", focusDialog (juce::KeyPress::returnKey), saved },
        { "Escape on the dialog", focusDialog (juce::KeyPress::escapeKey), cancelled },
    };

    for (const auto& c : cases)
    {
        answers.clear();
        auto& dialog = show (test::makeEveryRoleDialog());
        const juce::Component::SafePointer<Dialog> alive (&dialog);
        ASSERT_TRUE (dialog.isShowing()) << c.route;

        c.act (dialog);
        test::dispatchPendingMessages();

        // The text is reported on every route, cancelled ones included, so a caller has to look at
        // accepted before using it.
        expectAnswer (answers, c.expected, "draft", c.route);
        EXPECT_EQ (alive, nullptr) << c.route << ": the dialog is still there";
        EXPECT_EQ (topOverlay(), nullptr) << c.route;
    }
}

TEST_F (DialogAnswer, AClickOnTheDimmedAreaCancelsOnlyWhenTheOptionsAllowIt)
{
    for (const auto allowed : { false, true })
    {
        answers.clear();
        // Only a SafePointer is kept, since the dialog is deleted during the round in which clicks
        // outside are allowed.
        const juce::Component::SafePointer<Dialog> alive (&show (test::makeEveryRoleDialog(), { 0.65f, allowed }));

        clickAt ({ 5.0f, 5.0f });
        test::dispatchPendingMessages();

        if (allowed)
        {
            expectAnswer (answers, cancelled, "draft", "a click outside");
        }
        else
        {
            EXPECT_TRUE (answers.empty());
        }

        EXPECT_EQ (alive == nullptr, allowed);
        // When the click was ignored the dialog is still open, and it has to go before the next
        // round shows another.
        host->deleteAllChildren();
    }
}

TEST_F (DialogAnswer, WithoutAButtonOfTheRoleTheKeysAnswerWithNoButtonOrNothing)
{
    for (const auto withButton : { false, true })
    {
        answers.clear();
        std::vector<Dialog::ButtonSpec> specs;

        if (withButton)
            specs.push_back ({ "Keep", ButtonRole::plain });

        auto& dialog = show (tarvik::makeDialog ("No way out", "", specs));
        dialog.grabKeyboardFocus();

        // The key is consumed although nothing comes of it, so it does not travel on to whatever
        // lies behind the dialog.
        EXPECT_TRUE (press (juce::KeyPress (juce::KeyPress::returnKey))) << "Return is consumed";
        test::dispatchPendingMessages();
        EXPECT_TRUE (answers.empty()) << "Return answered without a primary button";

        EXPECT_TRUE (press (juce::KeyPress (juce::KeyPress::escapeKey)));
        test::dispatchPendingMessages();
        expectAnswer (answers, noButton, "", withButton ? "Escape, one plain button" : "Escape, no buttons");
    }
}

TEST_F (DialogAnswer, ReturnInAFieldWithoutAPrimaryButtonDoesNothing)
{
    auto& dialog = show (std::make_unique<Dialog> ("Rename", "",
                                                   std::vector<Dialog::ButtonSpec> { { "Close", ButtonRole::cancel } },
                                                   true, "Vox", 12, tarvik::DialogMetrics {}));
    ASSERT_TRUE (dialog.getTextField()->hasKeyboardFocus (false));

    // The one button has the cancel role, and Return must not fall back on it.
    press (juce::KeyPress (juce::KeyPress::returnKey));
    test::dispatchPendingMessages();
    EXPECT_TRUE (answers.empty());

    click (*dialog.getButton (0));
    test::dispatchPendingMessages();
    expectAnswer (answers, { 0, "Close", ButtonRole::cancel, false }, "Vox", "the cancel button");
}

TEST_F (DialogAnswer, AnswersOnceWhenClicksAreQueuedBeforeTheLoopRuns)
{
    auto& dialog = show (test::makeEveryRoleDialog());
    // All four are queued while the dialog is open. The first one handled decides, so the later
    // Cancel and close glyph cannot change or repeat the answer.
    dialog.getButton (3)->triggerClick();
    dialog.getButton (3)->triggerClick();
    dialog.getButton (1)->triggerClick();
    dialog.getCloseButton().triggerClick();

    test::dispatchPendingMessages();
    expectAnswer (answers, saved, "draft", "four queued clicks");
}

TEST_F (DialogAnswer, ACallbackMayDeleteTheHost)
{
    for (const auto viaKey : { false, true })
    {
        answers.clear();
        // The callback of the previous round has deleted the host, so each round builds its own.
        host = std::make_unique<juce::Component>();
        window.addAndMakeVisible (*host);
        host->setBounds (window.getLocalBounds());

        auto& dialog = show (test::makeEveryRoleDialog());
        // Replaces the callback that show() installed. The reset stays last, because deleting the
        // host deletes the dialog, which holds this callback.
        dialog.onResult = [this] (Dialog::Result r)
        {
            answers.push_back (r);
            host.reset();
        };
        // Escape in the field answers as a click does, through a message, so both reach the dialog queued.
        if (viaKey)
            press (juce::KeyPress (juce::KeyPress::escapeKey));
        else
            dialog.getButton (3)->triggerClick();

        // The dialog still exists here, as the first answer is only queued. This second click is
        // due after the host has gone, and must neither answer nor touch the deleted dialog.
        dialog.getButton (3)->triggerClick();
        test::dispatchPendingMessages();
        expectAnswer (answers, viaKey ? cancelled : saved, "draft", viaKey ? "Escape, then a click" : "two clicks");
        EXPECT_EQ (window.getNumChildComponents(), 0);
    }
}

TEST_F (DialogAnswer, ADialogWhoseHostGoesFirstGoesWithoutAnswering)
{
    auto& dialog = show (test::makeEveryRoleDialog());
    const juce::Component::SafePointer<Dialog> alive (&dialog);
    // Leaves a click waiting when the host goes, so the dispatch below proves that a late message
    // finds no dialog to answer for.
    dialog.getButton (3)->triggerClick();

    host.reset();
    EXPECT_EQ (alive, nullptr);

    test::dispatchPendingMessages();
    EXPECT_TRUE (answers.empty());
    EXPECT_EQ (juce::Component::getNumCurrentlyModalComponents(), 0);
}

TEST_F (DialogAnswer, WithoutAHostNothingIsShownAndTheCallbackIsDropped)
{
    // Both callbacks capture a copy of this pointer. Once the local one is released, the weak
    // pointer expires only if neither callback is still stored somewhere.
    auto owned = std::make_shared<int> (0);
    const std::weak_ptr<int> watch = owned;

    Dialog::showOverlay (nullptr, test::makeEveryRoleDialog(), [owned] (Dialog::Result) { ++*owned; }, {});
    Dialog::showContentOverlay (nullptr, "Audio", std::make_unique<juce::Component>(), [owned] { ++*owned; }, {});
    owned.reset();

    test::dispatchPendingMessages();
    EXPECT_TRUE (watch.expired()) << "a callback was kept";
    EXPECT_EQ (juce::Component::getNumCurrentlyModalComponents(), 0);
}

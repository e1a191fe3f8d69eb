/*
 * Shows a content panel over a host component and checks its size, its focus order and the ways it
 * can close. A panel is opened through the dialog's overlay call and then looked up as the content
 * of the topmost overlay. Closing works through queued messages, so the tests act, dispatch what
 * is pending, and only then look at the result. A counter raised by the close callback shows that
 * it ran exactly once, however the panel went.
 */
#include "DialogFixture.h"

#include "framework/ui/dialogs/ContentPanel.h"
#include "support/Threads.h"

#include <gtest/gtest.h>

using tarvik::ContentPanel;
using tarvik::Dialog;

namespace
{
std::unique_ptr<juce::Component> block (int width, int height)
{
    auto c = std::make_unique<juce::Component>();
    c->setSize (width, height);
    return c;
}
} // namespace

class Panel : public test::DialogTest
{
public:
    // The host belongs to the base class and would otherwise be destroyed after the counter below.
    // Deleting an open panel runs its close callback, which would then write to a member that is
    // gone.
    ~Panel() override { host.reset(); }

protected:
    /** Shows a panel around the content over the host, counting the calls of its close callback. */
    ContentPanel& showPanel (std::unique_ptr<juce::Component> content, bool dismissOnClickOutside = true)
    {
        Dialog::showContentOverlay (host.get(), "Audio", std::move (content), [this] { ++closes; },
                                    { 0.65f, dismissOnClickOutside });
        // The reference is good only while the panel is open, so tests that close it keep a
        // SafePointer. The cast has to succeed, as its result is dereferenced unchecked.
        return *dynamic_cast<ContentPanel*> (topOverlay()->getContent());
    }

    int closes = 0;
};

TEST_F (Panel, TakesTheSizeOfItsContentAsFarAsTheOverlayAllows)
{
    const struct
    {
        const char* name;
        int hostHeight;
        int contentWidth, contentHeight;
        int width, height;
        // The expected sizes follow from the first row: the panel adds 44 to the content's width
        // and 122 to its height. So 50 wide content is given 200, a 400 high host leaves 352, and
        // the tiny host still gets 60 of visible content, 60 + 122 = 182, though that is taller
        // than the host.
        bool scrolls;
    } cases[] = {
        { "fits", 600, 300, 100, 344, 222, false },
        { "narrow", 600, 50, 100, 244, 222, false },
        { "tall", 400, 300, 1000, 344, 352, true },
        { "tall in a tiny host", 100, 300, 1000, 344, 182, true },
    };

    for (const auto& c : cases)
    {
        host->setSize (972, c.hostHeight);
        auto& panel = showPanel (block (c.contentWidth, c.contentHeight));
        // A vertical scroll bar widens the panel by its own thickness, so the content keeps its
        // width and no horizontal bar is needed.
        const auto bar = c.scrolls ? panel.getViewport().getScrollBarThickness() : 0;

        EXPECT_EQ (panel.getWidth(), c.width + bar) << c.name;
        EXPECT_EQ (panel.getHeight(), c.height) << c.name;
        EXPECT_EQ (panel.getBounds().getCentre(), host->getLocalBounds().getCentre()) << c.name;
        EXPECT_EQ (panel.getViewport().getVerticalScrollBar().isVisible(), c.scrolls) << c.name;
        EXPECT_FALSE (panel.getViewport().getHorizontalScrollBar().isVisible()) << c.name;
        EXPECT_EQ (panel.getContent()->getWidth(), panel.getViewport().getMaximumVisibleWidth()) << c.name;
        EXPECT_EQ (panel.getContent()->getHeight(), c.contentHeight) << c.name;

        // Deleting the overlay from outside counts as closing too, so the callback is expected
        // here without a button or key.
        host->deleteAllChildren();
        test::dispatchPendingMessages();
        EXPECT_EQ (closes, 1) << c.name;
        closes = 0;
    }
}

TEST_F (Panel, FollowsItsContentWhenItIsResized)
{
    auto& panel = showPanel (block (300, 100));
    panel.getContent()->setSize (300, 200);
    // The 100 more in the content's height reach the panel in full: 222 + 100 = 322.
    EXPECT_EQ (panel.getHeight(), 322);

    panel.getContent()->setTopLeftPosition (5, 5);
    EXPECT_EQ (panel.getHeight(), 322) << "a move alone";
    host->deleteAllChildren();
}

TEST_F (Panel, EachWayOfClosingRunsTheCloseCallbackOnceWhenThePanelGoes)
{
    const struct
    {
        const char* name;
        std::function<void (Panel&, ContentPanel&)> act;
    } cases[] = {
        { "Done", [] (Panel& t, ContentPanel& p) { t.click (p.getDoneButton()); } },
        { "the close glyph", [] (Panel& t, ContentPanel& p) { t.click (p.getCloseButton()); } },
        { "Escape", [] (Panel& t, ContentPanel&) { t.press (juce::KeyPress (juce::KeyPress::escapeKey)); } },
        { "a click outside",
          [] (Panel& t, ContentPanel&) {
              t.clickAt ({ 3.0f, 3.0f });
          } },
        { "Done clicked twice",
          [] (Panel&, ContentPanel& p)
          {
              // Both clicks are queued before either is handled, so the second arrives when the
              // panel is already closing and must not run the callback again.
              p.getDoneButton().triggerClick();
              p.getDoneButton().triggerClick();
          } },
        { "the host deleted", [] (Panel& t, ContentPanel&) { t.host.reset(); } },
    };

    for (const auto& c : cases)
    {
        closes = 0;

        // A case may delete the host, so whichever case follows needs a new one, placed and made
        // visible like the first.
        if (host == nullptr)
        {
            host = std::make_unique<juce::Component>();
            host->setBounds (window.getLocalBounds());
            window.addAndMakeVisible (*host);
        }

        auto& panel = showPanel (block (300, 100));
        const juce::Component::SafePointer<ContentPanel> alive (&panel);
        // The focus may be on the panel or on a child; without it the Escape case would have
        // nowhere to send its key.
        ASSERT_TRUE (panel.hasKeyboardFocus (true)) << c.name;

        c.act (*this, panel);
        test::dispatchPendingMessages();

        EXPECT_EQ (alive, nullptr) << c.name;
        EXPECT_EQ (closes, 1) << c.name;
    }
}

TEST_F (Panel, TabGoesRoundTheViewportAndDoneOnlyAndReturnPressesDone)
{
    juce::TextButton behind ("Behind");
    // A focusable button outside the panel, so a Tab that escaped from the overlay would have
    // somewhere to land.
    host->addAndMakeVisible (behind);
    behind.setBounds (0, 0, 50, 20);

    auto& panel = showPanel (block (300, 100), false);
    ASSERT_TRUE (panel.hasKeyboardFocus (false));

    // The viewport takes the focus so that the arrow and page keys scroll a tall content.
    const std::vector<juce::Component*> order { &panel.getViewport(), &panel.getDoneButton(), &panel.getViewport(),
                                                &panel.getDoneButton() };

    for (size_t i = 0; i < order.size(); ++i)
    {
        press (juce::KeyPress (juce::KeyPress::tabKey));
        EXPECT_TRUE (order[i]->hasKeyboardFocus (false)) << "after " << i + 1 << " Tabs";
    }

    // After four Tabs the focus is on Done, which is where Return arrives.
    press (juce::KeyPress (juce::KeyPress::returnKey));
    test::dispatchPendingMessages();
    EXPECT_EQ (closes, 1);
}

TEST_F (Panel, AClickOutsideDoesNothingUnlessAllowed)
{
    auto& panel = showPanel (block (300, 100), false);
    const juce::Component::SafePointer<ContentPanel> alive (&panel);

    clickAt ({ 3.0f, 3.0f });
    test::dispatchPendingMessages();
    EXPECT_NE (alive, nullptr);
    EXPECT_EQ (closes, 0);

    // The click lands on the panel's own area, which must not count as outside it.
    click (panel);
    test::dispatchPendingMessages();
    EXPECT_NE (alive, nullptr) << "a click on the panel itself";
    host->deleteAllChildren();
}

TEST_F (Panel, ACloseCallbackMayDeleteTheHost)
{
    // The callback destroys the host, and with it the overlay that is closing, so closing must not
    // touch either after the callback returns.
    Dialog::showContentOverlay (host.get(), "Audio", block (300, 100), [this] { host.reset(); }, {});
    press (juce::KeyPress (juce::KeyPress::escapeKey));
    test::dispatchPendingMessages();
    EXPECT_EQ (host, nullptr);
    EXPECT_EQ (window.getNumChildComponents(), 0);
}

TEST_F (Panel, IsADialogWindowToScreenReaders)
{
    auto& panel = showPanel (block (300, 100));
    ASSERT_NE (panel.getAccessibilityHandler(), nullptr);
    EXPECT_EQ (panel.getAccessibilityHandler()->getRole(), juce::AccessibilityRole::dialogWindow);
    EXPECT_EQ (panel.getAccessibilityHandler()->getTitle(), "Audio");
    EXPECT_EQ (panel.getDoneButton().getButtonText(), "Done");
    host->deleteAllChildren();
}

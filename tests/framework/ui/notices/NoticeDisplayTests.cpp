/*
 * Drives a NoticeDisplay, which takes notices from a MessageCenter and opens them as dialogs over
 * a host component, with key presses, clicks and pumped messages. The tests report notices to the
 * fixture's center, create the display with emplace, and read the outcome from the open dialog's
 * title, the number waiting and what the center counts as suppressed. Reports and answers take
 * effect through the message queue, so pending messages are pumped before the result is checked.
 * The display and its host end in either order, and a notice that nobody answered has to survive
 * both.
 */
#include "../dialogs/DialogFixture.h"

#include "framework/ui/dialogs/DialogLayer.h"
#include "framework/ui/notices/NoticeDisplay.h"
#include "support/Disk.h"
#include "support/Threads.h"

#include <gtest/gtest.h>

#include <optional>

using tarvik::Notice;
using tarvik::NoticeDisplay;

namespace
{
// Title and text are derived from the key, so notice ("saved") shows as "saved title", and two
// calls with one key make a repeat of the same notice.
Notice notice (const juce::String& key,
               Notice::Severity severity = Notice::Severity::warning,
               Notice::Policy policy = Notice::Policy::always)
{
    return { severity, key, key + " title", key + " text", policy };
}

class NoticeDisplayTest : public test::DialogTest
{
public:
    ~NoticeDisplayTest() override
    {
        // Member order alone would destroy the display before the center. Resetting it here lets
        // the messages still pending run while the center and the base fixture's members exist.
        display.reset();
        test::dispatchPendingMessages();
    }

    /** The dialog that is open over the host now, or null. */
    tarvik::Dialog* openDialog() const
    {
        // Null covers two cases: no overlay at all, and an overlay whose content is not a Dialog.
        auto* overlay = topOverlay();
        return overlay != nullptr ? dynamic_cast<tarvik::Dialog*> (overlay->getContent()) : nullptr;
    }

    /** The title of the open notice, as its dialog shows it; empty when none is open. */
    juce::String openTitle() const
    {
        // The title counts only when the display has an open notice and a dialog is really there,
        // so a notice without its dialog reads as empty too.
        auto* n = display.has_value() ? display->getOpenNotice() : nullptr;
        return n != nullptr && openDialog() != nullptr ? n->title : juce::String();
    }

    /** Answers the open dialog the way given, and lets the overlay go. */
    void answer (int way)
    {
        // 0 presses Return, 1 presses Escape and any other value clicks the close button. A failed
        // ASSERT returns from this helper only; the calling test runs on.
        auto* d = openDialog();
        ASSERT_NE (d, nullptr);

        if (way == 0)
            press (juce::KeyPress (juce::KeyPress::returnKey));
        else if (way == 1)
            press (juce::KeyPress (juce::KeyPress::escapeKey));
        else
            click (d->getCloseButton());

        // After this pump the answered dialog has gone and the next waiting notice is open, so
        // callers can check openTitle() straight away.
        test::dispatchPendingMessages();
    }

    /** A host that is not on the screen, as an editor is while its constructor runs. */
    std::unique_ptr<juce::Component> detachedHost()
    {
        // The component is visible and has a size, but without a parent window it does not count
        // as showing.
        auto h = std::make_unique<juce::Component>();
        h->setBounds (window.getLocalBounds());
        h->setVisible (true);
        return h;
    }

    // The order matters: the center's file lies in the folder and the display uses the center, so
    // destruction has to run display, center, folder.
    test::TemporaryFolder folder;
    tarvik::MessageCenter center { folder / "notices.xml" };
    // Empty until a test emplaces it, so notices can be reported before there is a display, and a
    // display can be ended and replaced midway.
    std::optional<NoticeDisplay> display;
};
} // namespace

TEST_F (NoticeDisplayTest, WaitingNoticesShowOneAfterAnotherMostSevereFirstEachWithItsOwnOK)
{
    // With no display yet, the center holds all three. They arrive as info, error, warning and
    // show as error, warning, info. Each is then closed in a different way, and each way counts as
    // an answer that brings up the next.
    center.report (notice ("saved", Notice::Severity::info));
    center.report (notice ("config", Notice::Severity::error));
    center.report (notice ("preset", Notice::Severity::warning));
    test::dispatchPendingMessages();

    display.emplace (center, *host);
    // Nothing is pumped after emplace: creating the display over a host that is showing opens the
    // first notice at once and leaves the other two waiting.
    ASSERT_EQ (openTitle(), "config title");
    EXPECT_EQ (display->getNumWaiting(), 2u);

    auto* d = openDialog();
    EXPECT_EQ (d->metrics.centred, 1);
    ASSERT_NE (d->getButton (0), nullptr);
    EXPECT_EQ (d->getButton (0)->getButtonText(), "OK");
    EXPECT_EQ (d->getButton (1), nullptr);
    EXPECT_TRUE (topOverlay()->isCurrentlyModal (false));

    answer (0);
    EXPECT_EQ (openTitle(), "preset title");
    answer (1);
    EXPECT_EQ (openTitle(), "saved title");
    answer (2);
    EXPECT_EQ (openTitle(), "");
    EXPECT_EQ (topOverlay(), nullptr);
    EXPECT_EQ (display->getNumWaiting(), 0u);
}

TEST_F (NoticeDisplayTest, ANoticeReportedWhileOneIsOpenShowsRightAfterIt)
{
    display.emplace (center, *host);
    center.report (notice ("first"));
    test::dispatchPendingMessages();
    ASSERT_EQ (openTitle(), "first title");

    // A critical notice does not push out the open warning, it waits its turn. Of the two reports
    // here only this one joins the queue.
    center.report (notice ("second", Notice::Severity::critical));
    center.report (notice ("first"));
    test::dispatchPendingMessages();
    EXPECT_EQ (openTitle(), "first title");
    EXPECT_EQ (display->getNumWaiting(), 1u) << "the repeat of the open notice is dropped";

    answer (0);
    EXPECT_EQ (openTitle(), "second title");
    answer (0);
    EXPECT_EQ (openTitle(), "");
}

TEST_F (NoticeDisplayTest, ANoticeOpensOnlyOnceTheHostIsOnTheScreen)
{
    auto editor = detachedHost();
    center.report (notice ("once", Notice::Severity::warning, Notice::Policy::oncePerInstance));
    test::dispatchPendingMessages();

    display.emplace (center, *editor);
    test::dispatchPendingMessages();
    // The display has taken the notice, as the waiting count of 1 shows, but has added nothing to
    // the host. A notice that merely waits must not count as shown, or its one showing would be
    // lost.
    EXPECT_EQ (display->getOpenNotice(), nullptr);
    EXPECT_EQ (editor->getNumChildComponents(), 0);
    EXPECT_EQ (display->getNumWaiting(), 1u);
    EXPECT_FALSE (center.isSuppressed (notice ("once", {}, Notice::Policy::oncePerInstance)));

    // The window is put together around the editor, still hidden, and then shown.
    window.setVisible (false);
    // Having a parent is not enough: the window is hidden, so the editor is still not showing and
    // the notice keeps waiting.
    window.addAndMakeVisible (*editor);
    test::dispatchPendingMessages();
    EXPECT_EQ (display->getOpenNotice(), nullptr);

    window.setVisible (true);
    test::dispatchPendingMessages();
    ASSERT_NE (display->getOpenNotice(), nullptr);
    EXPECT_EQ (display->getOpenNotice()->title, "once title");
    EXPECT_EQ (editor->getNumChildComponents(), 1);

    // Counted as shown once answered, and then not offered again.
    EXPECT_FALSE (center.isSuppressed (notice ("once", {}, Notice::Policy::oncePerInstance)));
    press (juce::KeyPress (juce::KeyPress::returnKey));
    test::dispatchPendingMessages();
    EXPECT_TRUE (center.isSuppressed (notice ("once", {}, Notice::Policy::oncePerInstance)));

    center.report (notice ("once", Notice::Severity::warning, Notice::Policy::oncePerInstance));
    test::dispatchPendingMessages();
    EXPECT_EQ (display->getOpenNotice(), nullptr);

    // The display's host is a local of this test while the display belongs to the fixture, so the
    // display is ended before the editor.
    display.reset();
    editor.reset();
}

TEST_F (NoticeDisplayTest, ADialogThatGoesAwayUnansweredIsShownAgainAndNotCountedAsShown)
{
    // A once-only policy makes the difference visible: if the cancelled dialog counted as shown,
    // the center would suppress the notice and it could not open again.
    const auto once = notice ("once", Notice::Severity::warning, Notice::Policy::oncePersisted);
    center.report (once);
    test::dispatchPendingMessages();
    display.emplace (center, *host);
    ASSERT_EQ (openTitle(), "once title");

    // As the window system does when it takes a window away: every modal state ends, unasked.
    juce::ModalComponentManager::getInstance()->cancelAllModalComponents();
    test::dispatchPendingMessages();
    EXPECT_FALSE (center.isSuppressed (once));
    ASSERT_EQ (openTitle(), "once title") << "open again";
    // One child means that the cancelled overlay has gone and was not left beneath the new one.
    EXPECT_EQ (host->getNumChildComponents(), 1);
    EXPECT_TRUE (topOverlay()->isCurrentlyModal (false));

    answer (0);
    EXPECT_TRUE (center.isSuppressed (once));
    EXPECT_EQ (openTitle(), "");
}

TEST_F (NoticeDisplayTest, ClosingTheEditorHandsEveryUnansweredNoticeToTheNextOne)
{
    // The error opens first and is answered. That leaves "a", a warning, open and the two info
    // notices waiting: three unanswered when the editor closes.
    center.report (notice ("a"));
    center.report (notice ("b", Notice::Severity::info));
    center.report (notice ("c", Notice::Severity::info));
    center.report (notice ("answered", Notice::Severity::error, Notice::Policy::oncePerInstance));
    test::dispatchPendingMessages();

    display.emplace (center, *host);
    answer (0);
    ASSERT_EQ (openTitle(), "a title");
    EXPECT_EQ (display->getNumWaiting(), 2u);

    // As the editor goes: its notice display first, then the editor with the open dialog.
    display.reset();
    host.reset();
    test::dispatchPendingMessages();

    host = std::make_unique<juce::Component>();
    host->setBounds (window.getLocalBounds());
    window.addAndMakeVisible (*host);
    // The center outlives both displays and keeps the count for oncePerInstance, so a new display
    // does not make the answered notice due again.
    center.report (notice ("answered", Notice::Severity::error, Notice::Policy::oncePerInstance));
    display.emplace (center, *host);

    // The warning comes before the two info notices, which keep the order they were reported in.
    for (const auto* title : { "a title", "b title", "c title" })
    {
        EXPECT_EQ (openTitle(), title);
        answer (0);
    }

    EXPECT_EQ (openTitle(), "") << "the answered notice of this instance is not offered again";
}

TEST_F (NoticeDisplayTest, AHostThatGoesFirstLeavesItsNoticesWithTheCenter)
{
    display.emplace (center, *host);
    center.report (notice ("open"));
    center.report (notice ("waiting"));
    test::dispatchPendingMessages();
    ASSERT_EQ (openTitle(), "open title");

    // The opposite order to the test above: here the display outlives its host and has nowhere
    // left to open anything.
    host.reset();
    test::dispatchPendingMessages();
    EXPECT_EQ (display->getOpenNotice(), nullptr);
    EXPECT_FALSE (display->accept (notice ("late"))) << "refused: the center keeps it";

    center.report (notice ("later"));
    test::dispatchPendingMessages();
    display.reset();

    host = std::make_unique<juce::Component>();
    host->setBounds (window.getLocalBounds());
    window.addAndMakeVisible (*host);
    display.emplace (center, *host);

    // All three are warnings, so severity does not decide. The one reported after the host had
    // gone comes ahead of the two the display had taken. "late" is absent because it was offered
    // straight to the display and never reported to the center.
    for (const auto* title : { "later title", "open title", "waiting title" })
    {
        EXPECT_EQ (openTitle(), title);
        answer (0);
    }

    EXPECT_EQ (openTitle(), "");
}

TEST_F (NoticeDisplayTest, ANoticeRendersAtEverySize)
{
    for (const auto& [name, width] : { std::pair { "small", 729 }, { "default", 972 }, { "large", 1944 } })
    {
        // An editor of that size, its overlays on a dialog layer drawn at its scale.
        juce::Component editor;
        // Declared after the editor, so it is destroyed first and leaves a parent that still
        // exists.
        tarvik::DialogLayer layer;
        // Integer arithmetic keeps the 972 by 380 proportion: 729 gives 285, 972 gives 380 and
        // 1944 gives 760. The layer's scale below is 0.75, 1 and 2 for the same widths.
        editor.setSize (width, width * 380 / 972);
        editor.addAndMakeVisible (layer);
        layer.fitTo ((float) width / 972.0f, width, editor.getHeight());
        window.addAndMakeVisible (editor);

        // The host is the layer and not the editor, so the overlay is looked up below as the
        // layer's first child.
        display.emplace (center, layer);
        center.report ({ Notice::Severity::error, "config", "Settings not saved",
                         "The settings file could not be written. Your changes apply until you close the plug-in.",
                         Notice::Policy::always });
        test::dispatchPendingMessages();
        ASSERT_NE (display->getOpenNotice(), nullptr) << name;

        auto* dialog = dynamic_cast<tarvik::Dialog*> (
            dynamic_cast<tarvik::DialogOverlay*> (layer.getChildComponent (0))->getContent());
        ASSERT_NE (dialog, nullptr);
        // The dialog's own bounds are in the layer's scaled space. Converted to the editor's space
        // they can be compared with its real size; the tolerance of one pixel allows for rounding,
        // as with 729 / 2 = 364.
        const auto inEditor = editor.getLocalArea (dialog, dialog->getLocalBounds());
        EXPECT_TRUE (editor.getLocalBounds().contains (inEditor)) << name;
        EXPECT_NEAR (inEditor.getCentreX(), width / 2, 1) << name;

        const auto image = editor.createComponentSnapshot (editor.getLocalBounds(), true, 1.0f);
        test::saveRender (image, "notice-renders", juce::String ("notice-") + name);

        // Closed with the dialog open: the notice goes back, and is taken away for the next size.
        display.reset();
        layer.deleteAllChildren();
        test::dispatchPendingMessages();
        // A presenter that returns true takes whatever the center offers, so the next size starts
        // with no notice left over. It is cleared again so that it does not go on swallowing
        // notices.
        center.presenter = [] (const Notice&) { return true; };
        center.deliver();
        center.presenter = nullptr;
    }
}

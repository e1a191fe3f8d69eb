/*
 * Checks the overlays that hold dialogs and other content: their place over the host, modal state,
 * stacking, lifetime and the scaling of the layer that can hold them. Overlays are made either
 * through the fixture, which records answers, or directly with plain blocks of known size. Closing
 * takes effect once the pending messages have run, whereas deleting the host takes its overlays at
 * once, and the tests dispatch messages accordingly. Safe pointers are used wherever an object is
 * expected to vanish, since they turn null when it is deleted.
 */
#include "DialogFixture.h"

#include "framework/ui/dialogs/ContentPanel.h"
#include "framework/ui/dialogs/DialogLayer.h"
#include "support/Threads.h"

#include <gtest/gtest.h>

using tarvik::ButtonRole;
using tarvik::Dialog;
using tarvik::DialogOverlay;

namespace
{
/** Content of a fixed size. */
std::unique_ptr<juce::Component> block (int width, int height)
{
    // A bare component is enough, because these tests look only at the size and lifetime of the
    // content.
    auto c = std::make_unique<juce::Component>();
    c->setSize (width, height);
    return c;
}
} // namespace

class Overlay : public test::DialogTest
{
};

TEST_F (Overlay, CoversTheHostDimsItAndCentresItsContent)
{
    auto* overlay = DialogOverlay::show (host.get(), block (200, 100), { 0.65f, false }, nullptr, nullptr);
    ASSERT_NE (overlay, nullptr);
    EXPECT_EQ (overlay->getBounds(), host->getLocalBounds());
    // Centred in the host of 972 x 380: (972 - 200) / 2 = 386 and (380 - 100) / 2 = 140.
    EXPECT_EQ (overlay->getContent()->getBounds(), juce::Rectangle<int> (386, 140, 200, 100));
    EXPECT_TRUE (overlay->isCurrentlyModal (true));

    const auto image = overlay->createComponentSnapshot (overlay->getLocalBounds(), true, 1.0f);
    // The point lies well outside the content, so only the dimming is seen there: black with the
    // alpha of 0.65 from the options.
    EXPECT_TRUE (test::near (image.getPixelAt (5, 5), juce::Colours::black.withAlpha (0.65f)));

    host->setSize (500, 300);
    overlay->parentSizeChanged();
    // Centred again in the new size: (500 - 200) / 2 = 150 and (300 - 100) / 2 = 100.
    EXPECT_EQ (overlay->getContent()->getBounds(), juce::Rectangle<int> (150, 100, 200, 100));
}

TEST_F (Overlay, LetsOnlyTheWindowsResizeCornerAndBorderThroughWhileModal)
{
    juce::ResizableCornerComponent corner (&window, nullptr);
    juce::ResizableBorderComponent border (&window, nullptr);
    juce::TextButton button;
    // This corner never gets a parent. It names the window as its target but lies outside the
    // window's component tree, and that is what has to keep it blocked.
    juce::ResizableCornerComponent elsewhere (&window, nullptr);

    for (auto* c : std::initializer_list<juce::Component*> { &corner, &border, &button })
        window.addAndMakeVisible (c);

    auto* overlay = DialogOverlay::show (host.get(), block (200, 100), {}, nullptr, nullptr);
    EXPECT_TRUE (overlay->canModalEventBeSentToComponent (&corner));
    EXPECT_TRUE (overlay->canModalEventBeSentToComponent (&border));
    EXPECT_FALSE (overlay->canModalEventBeSentToComponent (&button));
    EXPECT_FALSE (overlay->canModalEventBeSentToComponent (&elsewhere)) << "a corner of another window";
    EXPECT_FALSE (overlay->canModalEventBeSentToComponent (nullptr));

    overlay->close();
    test::dispatchPendingMessages();
}

TEST_F (Overlay, StacksWithTheFocusAndInputOnTheTopmostAndGivesThemBack)
{
    auto& first = show (tarvik::makeDialog ("First", "", { { "OK", ButtonRole::primary } }));
    auto& second = show (tarvik::makeDialog ("Second", "", { { "Fine", ButtonRole::primary } }));
    EXPECT_TRUE (second.getButton (0)->hasKeyboardFocus (false));
    EXPECT_TRUE (first.isCurrentlyBlockedByAnotherModalComponent());
    EXPECT_FALSE (second.isCurrentlyBlockedByAnotherModalComponent());

    // Both dialogs have a focusable primary button, so the label in the answer tells which of them
    // received the key.
    press (juce::KeyPress (juce::KeyPress::returnKey));
    test::dispatchPendingMessages();
    ASSERT_EQ (answers.size(), 1u);
    EXPECT_EQ (answers[0].buttonLabel, "Fine");
    EXPECT_FALSE (first.isCurrentlyBlockedByAnotherModalComponent());

    // The click can arrive only because the first dialog is no longer blocked. It goes through the
    // peer and is thus subject to the modal check.
    click (*first.getButton (0));
    test::dispatchPendingMessages();
    ASSERT_EQ (answers.size(), 2u);
    EXPECT_EQ (answers[1].buttonLabel, "OK");
}

TEST_F (Overlay, SurvivesItsWindowBeingHiddenAndReplacedAndIsModalAgainOnceShown)
{
    // A plug-in host opens an editor in a window that it hides, swaps and then shows.
    for (const auto shownBeforeTheWindow : { true, false })
    {
        // Both rounds share the fixture's vector, and the count of one below holds only if it
        // starts empty.
        answers.clear();

        // In the second round the overlay is created while its window is hidden, so it has to
        // become modal and take the focus later, when the window appears.
        if (! shownBeforeTheWindow)
            window.setVisible (false);

        auto& dialog =
            show (tarvik::makeDialog ("Kept", "", { { "Cancel", ButtonRole::cancel }, { "OK", ButtonRole::primary } }));
        const juce::Component::SafePointer<Dialog> alive (&dialog);

        // Messages run between the steps, so that reactions posted by one change are carried out
        // before the next and not merged into a single one at the end.
        window.setVisible (false);
        window.removeFromDesktop();
        test::dispatchPendingMessages();
        window.addToDesktop (0);
        test::dispatchPendingMessages();
        window.setVisible (true);
        test::dispatchPendingMessages();

        // This must stop the test on failure, because the lines below use the plain reference,
        // which would dangle if the dialog were gone.
        ASSERT_NE (alive, nullptr) << "the window change took the dialog";
        EXPECT_TRUE (topOverlay()->isCurrentlyModal (true));
        EXPECT_TRUE (dialog.getButton (1)->hasKeyboardFocus (false));

        press (juce::KeyPress (juce::KeyPress::returnKey));
        test::dispatchPendingMessages();
        ASSERT_EQ (answers.size(), 1u);
        EXPECT_EQ (answers[0].buttonLabel, "OK");
        // Once answered, the dialog is deleted and no modal component is left behind that could
        // block the next round.
        EXPECT_EQ (alive, nullptr);
        EXPECT_EQ (juce::Component::getNumCurrentlyModalComponents(), 0);
    }
}

TEST_F (Overlay, StackedOverlaysKeepTheirOrderThroughAWindowChange)
{
    auto& first = show (tarvik::makeDialog ("First", "", { { "OK", ButtonRole::primary } }));
    auto& second = show (tarvik::makeDialog ("Second", "", { { "Fine", ButtonRole::primary } }));

    window.setVisible (false);
    test::dispatchPendingMessages();
    window.setVisible (true);
    test::dispatchPendingMessages();

    // On becoming visible again the overlays have to regain their modal state from the bottom up,
    // as otherwise the first dialog would end up blocking the second.
    EXPECT_TRUE (first.isCurrentlyBlockedByAnotherModalComponent());
    EXPECT_FALSE (second.isCurrentlyBlockedByAnotherModalComponent());
    host->deleteAllChildren();
}

TEST_F (Overlay, EndsWithItsHostOrWhenItsModalStateIsEnded)
{
    const juce::Component::SafePointer<DialogOverlay> byHost (
        DialogOverlay::show (host.get(), block (10, 10), {}, nullptr, nullptr));
    host.reset();
    // No messages are run before this check, so a deletion that was only posted would fail it.
    EXPECT_EQ (byHost, nullptr) << "deleted at once with its host";

    // The first half destroyed the host, so the second half needs a new one.
    host = std::make_unique<juce::Component>();
    window.addAndMakeVisible (*host);
    const juce::Component::SafePointer<DialogOverlay> byModalState (
        DialogOverlay::show (host.get(), block (10, 10), {}, nullptr, nullptr));
    // Ending the modal state from outside is a different way out than close(), and here the
    // deletion is checked only after the messages have run.
    byModalState->exitModalState (0);
    test::dispatchPendingMessages();
    EXPECT_EQ (byModalState, nullptr);
}

TEST_F (Overlay, GoesWithItsHostWhicheverOfItsListenersTheHostCallsFirst)
{
    // Besides the overlay, its window watcher listens to the host, and listens afresh whenever the host moves to
    // another parent. JUCE 7.0.5 calls the listeners last added first, later versions first added first.
    for (const auto hostMovedSinceShown : { false, true })
    {
        const juce::Component::SafePointer<DialogOverlay> overlay (
            DialogOverlay::show (host.get(), block (10, 10), {}, nullptr, nullptr));
        // Watches the content separately, to show that it is deleted along with the overlay and
        // not left behind.
        const juce::Component::SafePointer<juce::Component> content (overlay->getContent());

        if (hostMovedSinceShown)
        {
            // Taking the host out and putting it back changes its parent twice, which makes the
            // watcher register again and so alters the order of the listeners.
            window.removeChildComponent (host.get());
            window.addAndMakeVisible (*host);
        }

        host.reset();
        EXPECT_EQ (overlay, nullptr) << hostMovedSinceShown;
        EXPECT_EQ (content, nullptr) << hostMovedSinceShown;
        EXPECT_EQ (juce::Component::getNumCurrentlyModalComponents(), 0) << hostMovedSinceShown;

        // The next round needs a host again.
        host = std::make_unique<juce::Component>();
        window.addAndMakeVisible (*host);
    }
}

TEST_F (Overlay, TheClickFocusOfEverythingButTextEditorsIsOff)
{
    auto content = std::make_unique<juce::Component>();
    juce::TextButton button;
    juce::TextEditor editor;
    juce::Slider slider;
    content->addAndMakeVisible (button);
    content->addAndMakeVisible (editor);
    // The slider sits inside the text editor, to show that the walk skips only the editor itself
    // and still goes on to its children.
    editor.addAndMakeVisible (slider);

    tarvik::disableClickFocusRecursive (content.get());
    EXPECT_FALSE (content->getMouseClickGrabsKeyboardFocus());
    EXPECT_FALSE (button.getMouseClickGrabsKeyboardFocus());
    EXPECT_TRUE (editor.getMouseClickGrabsKeyboardFocus());
    EXPECT_FALSE (slider.getMouseClickGrabsKeyboardFocus()) << "the tree below a text editor";
}

TEST_F (Overlay, TheLayerScalesWithTheEditorButKeepsTheTopmostContentInside)
{
    // Without content the scale is the base times 1.12, up to 2.8: 0.75 gives 0.84, and 3 would
    // give 3.36 but stops at 2.8. Content lowers it to what fits after 32 pixels are taken off
    // each dimension: (500 - 32) / 300 = 1.56 and (432 - 32) / 400 = 1. The last case would need 8
    // / 1000, so it ends at the least scale of 0.1.
    const struct
    {
        float baseScale;
        int width, height;
        int contentWidth, contentHeight;
        float scale;
    } cases[] = {
        { 1.0f, 972, 380, 0, 0, 1.12f },    { 0.75f, 729, 285, 0, 0, 0.84f },
        { 3.0f, 2916, 1140, 0, 0, 2.8f },   { 2.0f, 1944, 500, 400, 300, 468.0f / 300.0f },
        { 1.0f, 432, 380, 400, 200, 1.0f }, { 1.0f, 40, 40, 1000, 1000, 0.1f },
    };

    for (const auto& c : cases)
    {
        tarvik::DialogLayer layer;
        window.addAndMakeVisible (layer);
        layer.fitTo (c.baseScale, c.width, c.height);

        if (c.contentWidth > 0)
            DialogOverlay::show (&layer, block (c.contentWidth, c.contentHeight), {}, nullptr, nullptr);

        EXPECT_NEAR (layer.getScale(), c.scale, 1e-5f) << c.width << " x " << c.height;
        // Rounded up, so that the scaled layer leaves no uncovered strip: 972 / 1.12 is about
        // 867.9 and becomes 868.
        EXPECT_EQ (layer.getWidth(), (int) std::ceil ((float) c.width / layer.getScale()));
        EXPECT_EQ (layer.getHeight(), (int) std::ceil ((float) c.height / layer.getScale()));

        // Maps the far corner back to window pixels: 868 * 1.12 = 972.16 reaches past 972, but by
        // less than one layer unit.
        const auto covered = layer.getLocalBounds().getBottomRight().toFloat().transformedBy (layer.getTransform());
        EXPECT_GE (covered.x, (float) c.width);
        EXPECT_LT (covered.x, (float) c.width + layer.getScale());

        // The layer is local to this round, so its overlay is removed and the posted work done
        // before it is destroyed.
        layer.deleteAllChildren();
        test::dispatchPendingMessages();
    }
}

TEST_F (Overlay, TheLayerRefitsToTheOverlayBelowWhenTheTopmostGoes)
{
    tarvik::DialogLayer layer;
    window.addAndMakeVisible (layer);
    layer.fitTo (1.0f, 972, 380);

    // The height decides: (380 - 32) / 348 = 1 here, and 348 / 696 = 0.5 for the taller block
    // shown next.
    auto* lower = DialogOverlay::show (&layer, block (300, 348), {}, nullptr, nullptr);
    EXPECT_FLOAT_EQ (layer.getScale(), 1.0f);

    auto* upper = DialogOverlay::show (&layer, block (300, 696), {}, nullptr, nullptr);
    EXPECT_FLOAT_EQ (layer.getScale(), 0.5f);

    upper->close();
    test::dispatchPendingMessages();
    EXPECT_FLOAT_EQ (layer.getScale(), 1.0f);

    // The lower content must be tracked again after the upper one has gone. At a height of 87 the
    // fit would allow 348 / 87 = 4, so the base scale of 1.12 applies, and it does so without any
    // messages being run.
    lower->getContent()->setSize (300, 87);
    EXPECT_FLOAT_EQ (layer.getScale(), 1.12f) << "a resize of the tracked content";

    lower->close();
    test::dispatchPendingMessages();

    // Without an overlay the layer lets clicks through to what lies below it.
    auto clicks = 0;
    juce::TextButton below;
    below.onClick = [&clicks] { ++clicks; };
    window.addAndMakeVisible (below);
    below.setBounds (100, 100, 80, 30);
    // The button was added after the layer and would lie in front of it. The layer has to be on
    // top for the click to prove anything.
    layer.toFront (false);
    click (below);
    EXPECT_EQ (clicks, 1);
}

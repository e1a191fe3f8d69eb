// The product's editor in a real window, with its main menu and its settings card open, drawn to be looked at. These
// run under a virtual display.

#include "OrvEditorFixture.h"

#include "framework/ui/menus/OpenMenus.h"

namespace
{
using test::displayIsThere;

/** A host's window on the desktop holding the editor, with the keyboard focus that an open menu wants to see. */
struct HostWindow : juce::Component
{
    explicit HostWindow (OrvEditor& e) : editor (e)
    {
        addAndMakeVisible (editor);
        test::showFocused (*this, { 40, 40, editor.getWidth(), editor.getHeight() });
    }

    ~HostWindow() override
    {
        juce::PopupMenu::dismissAllActiveMenus();
        test::dispatchPendingMessages();
        removeChildComponent (&editor);
        removeFromDesktop();
    }

    /** Lets the pictures that are resampled off the message thread arrive, then draws the window. */
    juce::Image settledSnapshot()
    {
        const auto until = juce::Time::getMillisecondCounter() + 1500;
        test::dispatchMessagesUntil ([until] { return juce::Time::getMillisecondCounter() > until; });
        return createComponentSnapshot (getLocalBounds());
    }

    OrvEditor& editor;
};

class OrvEditorOnADisplay : public test::OrvEditorTest
{
protected:
    OrvEditor& openInWindow()
    {
        auto& editor = *editors.emplace_back (std::make_unique<OrvEditor> (*processor));
        host = std::make_unique<HostWindow> (editor);
        return editor;
    }

    void TearDown() override { host.reset(); }

    std::unique_ptr<HostWindow> host;
};
} // namespace

TEST_F (OrvEditorOnADisplay, ShowsThePanelTheMainMenuAndTheSettingsCard)
{
    if (! displayIsThere())
        GTEST_SKIP() << "no display";

    auto& editor = openInWindow();
    EXPECT_EQ (editor.getWidth(), 972);
    EXPECT_EQ (editor.getHeight(), 380);
    test::saveRender (host->settledSnapshot(), "editor", "panel");

    editor.showMainMenu();
    const auto menus = tarvik::OpenMenus::findShowing();
    ASSERT_EQ (menus.size(), 1u);
    ASSERT_EQ (menus[0]->getParentComponent(), &editor.getSurface());
    const auto bounds = menus[0]->getBoundsInParent();
    EXPECT_NEAR (bounds.getY(), 197, 1);
    EXPECT_NEAR (bounds.getRight(), 2361, 1);
    test::saveRender (host->settledSnapshot(), "editor", "main-menu");

    juce::PopupMenu::dismissAllActiveMenus();
    test::dispatchPendingMessages();
    auto* card = editor.showSettingsDialog();
    ASSERT_NE (card, nullptr);
    EXPECT_EQ (card->getExtraButton(), nullptr);
    test::saveRender (host->settledSnapshot(), "editor", "settings");

    // As wide as the display allows: the card and the canvas grow with the window.
    editor.setScaledSize (1944);
    host->setSize (editor.getWidth(), editor.getHeight());
    test::saveRender (host->settledSnapshot(), "editor", "settings-large");
}

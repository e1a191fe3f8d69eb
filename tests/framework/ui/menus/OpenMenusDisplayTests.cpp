// Real popup menus, which need a display. These run under a virtual one.

#include "../theme/ThemeFixture.h"

#include "framework/ui/menus/MenuAutoDismiss.h"
#include "framework/ui/menus/OpenMenus.h"
#include "support/Threads.h"

#include <gtest/gtest.h>

namespace
{
using Point = juce::Point<int>;

/** A plug-in window on the desktop, with the keyboard focus that an open menu wants to see. */
struct Window : juce::Component
{
    Window()
    {
        setWantsKeyboardFocus (true);
        setBounds (area);
        setVisible (true);
        addToDesktop (0);

        // Until the manager has mapped the window, two things are not yet as they will be. The window may be taken to
        // be at the screen's top left: it is read there while the manager moves it into a frame, and no later report
        // need follow. And it cannot take the keyboard focus, without which an open menu closes itself at its next
        // look, a twentieth of a second on; asking for the focus before then can even end the program, as the focus
        // may still be on the last window's frame, which the manager is tearing down.
        const auto isReady = test::dispatchMessagesUntil (
            [this]
            {
                if (! wasMapped)
                    return false;

                if (getBounds() != area)
                    setBounds (area);

                grabKeyboardFocus();
                return getBounds() == area && hasKeyboardFocus (false) && juce::Process::isForegroundProcess();
            });

        if (! isReady)
            ADD_FAILURE() << "the window was never mapped in place with the keyboard focus";
    }

    // Called once the window system reports the window mapped, which is after the manager has placed it.
    void broughtToFront() override { wasMapped = true; }

    ~Window() override
    {
        juce::PopupMenu::dismissAllActiveMenus();
        test::dispatchPendingMessages();
        removeFromDesktop();
    }

    /** Opens a menu of that many items beside the window's left edge, or inside it, and returns its window. */
    juce::Component* openMenu (int numItems, bool inside)
    {
        juce::PopupMenu menu;

        for (int i = 1; i <= numItems; ++i)
            menu.addItem (i, "Item " + juce::String (i));

        // One column, so that a long menu scrolls instead of growing sideways.
        auto options = juce::PopupMenu::Options().withTargetScreenArea ({ 150, 120, 10, 10 }).withMaximumNumColumns (1);
        menu.showMenuAsync (inside ? options.withParentComponent (this) : options);
        test::dispatchPendingMessages();

        const auto menus = tarvik::OpenMenus::findShowing();
        return menus.size() == 1 ? menus.front() : nullptr;
    }

    const juce::Rectangle<int> area { 100, 100, 400, 300 };
    bool wasMapped = false;
};

using test::displayIsThere;
} // namespace

TEST (OpenMenus, JustAboveOrBelowAScrollingMenuTheMouseHasBeenOverIsOnIt)
{
    if (! displayIsThere())
        GTEST_SKIP() << "no display";

    for (const auto inside : { false, true })
    {
        Window window;
        auto* menu = window.openMenu (200, inside);
        ASSERT_NE (menu, nullptr) << "inside " << inside;
        EXPECT_EQ (menu->getParentComponent(), inside ? &window : nullptr);
        EXPECT_TRUE (tarvik::OpenMenus::canScroll (*menu));

        const auto area = menu->getScreenBounds();
        const auto below = Point { area.getCentreX(), area.getBottom() + 2 };
        const auto above = Point { area.getCentreX(), area.getY() - 3 };
        const auto beside = Point { area.getRight() + 2, area.getBottom() + 2 };

        // A menu inside the window is no window of its own: only the scrolling test can find it.
        EXPECT_EQ (tarvik::OpenMenus::isOverMenu (area.getCentre()), ! inside);
        EXPECT_FALSE (tarvik::OpenMenus::isOverMenu (below)) << "the mouse has not been over it";

        tarvik::OpenMenus::noteMousePosition (beside);
        EXPECT_FALSE (tarvik::OpenMenus::isOverMenu (below));
        tarvik::OpenMenus::noteMousePosition (area.getCentre());

        EXPECT_TRUE (tarvik::OpenMenus::isOverMenu (below)) << "inside " << inside;
        EXPECT_TRUE (tarvik::OpenMenus::isOverMenu (above)) << "inside " << inside;
        EXPECT_FALSE (tarvik::OpenMenus::isOverMenu (beside)) << "inside " << inside;
    }
}

TEST (OpenMenus, BelowAMenuThatFitsIsOffIt)
{
    if (! displayIsThere())
        GTEST_SKIP() << "no display";

    Window window;
    auto* menu = window.openMenu (3, false);
    ASSERT_NE (menu, nullptr);
    EXPECT_FALSE (tarvik::OpenMenus::canScroll (*menu));

    const auto area = menu->getScreenBounds();
    tarvik::OpenMenus::noteMousePosition (area.getCentre());
    EXPECT_TRUE (tarvik::OpenMenus::isOverMenu (area.getCentre()));
    EXPECT_FALSE (tarvik::OpenMenus::isOverMenu ({ area.getCentreX(), area.getBottom() + 2 }));
}

TEST (MenuAutoDismiss, RealMenusCloseWhenTheMouseLeavesAndWhenTheWindowIsResized)
{
    if (! displayIsThere())
        GTEST_SKIP() << "no display";

    Window window;
    tarvik::MenuAutoDismiss dismiss { window };
    Point mouse;
    dismiss.mousePosition = [&] { return mouse; };

    const auto follow = [&] (std::initializer_list<Point> path)
    {
        for (const auto p : path)
        {
            mouse = p;
            dismiss.checkMouse();
            test::dispatchPendingMessages();
        }

        return tarvik::OpenMenus::findShowing().size();
    };

    // A long menu runs from near the window's top to the bottom of the screen, far beyond the window.
    auto* menu = window.openMenu (200, false);
    ASSERT_NE (menu, nullptr);
    const auto area = menu->getScreenBounds();
    const auto onMenuBelowWindow = Point { area.getCentreX(), window.getScreenBounds().getBottom() + 20 };
    ASSERT_TRUE (area.contains (onMenuBelowWindow));

    EXPECT_EQ (follow ({ { 300, 200 }, onMenuBelowWindow, { area.getCentreX(), area.getBottom() + 2 } }), 1u);
    EXPECT_EQ (follow ({ { 20, 20 } }), 0u);

    window.openMenu (3, true);
    EXPECT_EQ (tarvik::OpenMenus::findShowing().size(), 1u);
    window.setSize (420, 300);
    test::dispatchPendingMessages();
    EXPECT_EQ (tarvik::OpenMenus::findShowing().size(), 0u);
}

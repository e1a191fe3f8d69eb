/*
 * Drives the menu watchdog with made-up functions for the mouse, the window's area and the menus,
 * where a call to checkMouse is one look at the mouse. The watchdog remembers between looks
 * whether the mouse has been on the window or a menu, so the tests feed it whole paths. A move or
 * resize of the owner reaches it without a look. The last test lays out plain components as menu
 * items for canScroll.
 */
#include "framework/ui/menus/MenuAutoDismiss.h"
#include "framework/ui/menus/OpenMenus.h"

#include <gtest/gtest.h>

namespace
{
using Point = juce::Point<int>;

/** A watchdog whose mouse, window and menus are made up, and that counts its dismissals. */
struct Watchdog
{
    Watchdog()
    {
        // Sized before dismissMenus is set, since the watchdog answers a resize: the other way
        // round numDismissed would start at 1.
        owner.setBounds (0, 0, 400, 300);
        dismiss.dismissMenus = [this] { ++numDismissed; };
        dismiss.mousePosition = [this] { return mouse; };
        // Covers x 100 to 499 and y 100 to 399 whatever the owner's own bounds are. The menu below
        // overlaps its right part and reaches on to x 649.
        dismiss.ownerArea = [] { return juce::Rectangle<int> (100, 100, 400, 300); };
        dismiss.isOverMenu = [] (Point p) { return juce::Rectangle<int> (450, 150, 200, 200).contains (p); };
    }

    /** Moves the mouse through the points, one look at each, and counts the dismissals. */
    int follow (const std::vector<Point>& path)
    {
        numDismissed = 0;

        for (const auto p : path)
        {
            mouse = p;
            dismiss.checkMouse();
        }

        return numDismissed;
    }

    juce::Component owner;
    tarvik::MenuAutoDismiss dismiss { owner };
    Point mouse;
    int numDismissed = 0;
};

const Point inWindow { 300, 200 }, onMenuBeyondWindow { 600, 300 }, inHost { 50, 50 }, farAway { 2000, 2000 };
// A rectangle leaves out its right and bottom edges, so (100, 100) is in the window and (500, 400)
// is just off it.
const Point windowTopLeft { 100, 100 }, windowBottomRight { 500, 400 };
} // namespace

TEST (MenuAutoDismiss, MenusCloseOnceWhenTheMouseLeavesTheWindowAndTheMenus)
{
    int journey = 0;

    // Only a step from on to off counts. In the third journey farAway dismisses once and the later
    // points add nothing; in the fourth the return to inWindow arms the watchdog again, hence 2;
    // in the fifth the mouse was never on, hence 0.
    for (const auto& [path, expected] :
         { std::pair { std::vector<Point> { inWindow, onMenuBeyondWindow, inWindow }, 0 },
           { { inWindow, inHost }, 1 },
           { { inWindow, onMenuBeyondWindow, farAway, inHost, farAway }, 1 },
           { { inWindow, inHost, inWindow, farAway }, 2 },
           { { inHost, farAway, inHost }, 0 },
           { { windowTopLeft, windowBottomRight }, 1 },
           { { windowBottomRight, windowTopLeft }, 0 } })
    {
        Watchdog watchdog;
        EXPECT_EQ (watchdog.follow (path), expected) << "journey " << journey;
        ++journey;
    }
}

TEST (MenuAutoDismiss, WithoutAMenuTestOnlyTheWindowCountsAndWithoutAnActionNothingHappens)
{
    Watchdog watchdog;
    watchdog.dismiss.isOverMenu = nullptr;
    EXPECT_EQ (watchdog.follow ({ inWindow, onMenuBeyondWindow }), 1);

    watchdog.dismiss.dismissMenus = nullptr;
    // Starting inWindow arms the watchdog again, so farAway would dismiss if there were an action.
    EXPECT_EQ (watchdog.follow ({ inWindow, farAway }), 0);
}

TEST (MenuAutoDismiss, AHiddenOwnerCoversNothing)
{
    // The owner is on no desktop, so it is not showing: the area is empty wherever the mouse is.
    juce::Component owner;
    owner.setBounds (0, 0, 400, 300);
    tarvik::MenuAutoDismiss dismiss { owner };
    ASSERT_FALSE (owner.isShowing());
    EXPECT_TRUE (dismiss.ownerArea().isEmpty());

    int numDismissed = 0;
    Point mouse;
    dismiss.dismissMenus = [&] { ++numDismissed; };
    dismiss.mousePosition = [&] { return mouse; };

    for (const auto p : { Point { 0, 0 }, Point { 200, 150 }, Point { 3000, 3000 } })
    {
        mouse = p;
        dismiss.checkMouse();
    }

    EXPECT_EQ (numDismissed, 0);
}

TEST (MenuAutoDismiss, MovingOrResizingTheOwnerClosesTheMenus)
{
    Watchdog watchdog;
    watchdog.owner.setTopLeftPosition (10, 10);
    watchdog.owner.setSize (500, 300);
    watchdog.owner.setBounds (watchdog.owner.getBounds());
    EXPECT_EQ (watchdog.numDismissed, 2) << "an unchanged position tells nothing";
}

TEST (OpenMenus, AMenuScrollsWhenItsItemsLeaveTheBorderOrGoBeyondIt)
{
    // The default look and feel leaves a border of 2 around the items.
    struct Layout
    {
        int top, height;
        bool scrolls;
    };

    // The menu is 100 high, so items may run from 2 to 98. 2 + 96 ends at 98 and fits, 2 + 97 ends
    // at 99, and -30 + 128 ends at 98 but starts above the border.
    for (const auto [top, height, scrolls] : { Layout { 2, 96, false }, Layout { 2, 97, true }, Layout { 1, 96, true },
                                               Layout { -30, 128, true }, Layout { 2, 40, false } })
    {
        juce::Component menu ("menu");
        menu.setSize (120, 100);
        juce::OwnedArray<juce::Component> items;

        for (int y = top; y < top + height; y += 20)
        {
            auto* item = items.add (new juce::Component);
            item->setBounds (0, y, 120, std::min (20, top + height - y));
            menu.addAndMakeVisible (item);
        }

        EXPECT_EQ (tarvik::OpenMenus::canScroll (menu), scrolls) << "items from " << top << ", " << height << " high";
    }

    juce::Component empty ("menu");
    empty.setSize (100, 10);
    EXPECT_FALSE (tarvik::OpenMenus::canScroll (empty));
}

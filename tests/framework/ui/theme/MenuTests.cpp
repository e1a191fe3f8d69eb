#include "ThemeFixture.h"

#include "framework/ui/theme/LookAndFeel.h"

#include <gtest/gtest.h>

using tarvik::LookAndFeel;

namespace
{
/** The menu windows that a menu shown inside the window made, in the order they were made. */
std::vector<juce::Component*> menuWindowsIn (juce::Component& window)
{
    std::vector<juce::Component*> windows;

    for (auto* const child : window.getChildren())
        if (child->isVisible())
            windows.push_back (child);

    return windows;
}

juce::AccessibilityHandler* handlerOf (juce::Component& itemComponent)
{
    return itemComponent.getAccessibilityHandler();
}

juce::Component* itemTitled (juce::Component& menuWindow, const juce::String& title)
{
    for (auto* const child : menuWindow.getChildren())
        if (auto* const handler = handlerOf (*child); handler != nullptr && handler->getTitle() == title)
            return child;

    return nullptr;
}

class Menus : public testing::TestWithParam<float>
{
protected:
    void SetUp() override
    {
        test::handInFonts();
        window.setBounds (0, 0, 1600, 1200);
        window.setLookAndFeel (&lookAndFeel);
    }

    void TearDown() override
    {
        juce::PopupMenu::dismissAllActiveMenus();
        window.setLookAndFeel (nullptr);
    }

    LookAndFeel lookAndFeel { GetParam() };
    test::HeadlessWindow window;
};
} // namespace

INSTANTIATE_TEST_SUITE_P (AtTwoScales, Menus, testing::Values (1.0f, 2.0f));

TEST_P (Menus, ASubMenuOverlapsItsItemAndTheItemIsMarkedWhileItIsOpen)
{
    juce::PopupMenu artists;
    artists.addItem ("Warm", [] {});
    juce::PopupMenu menu;
    menu.addItem ("Default", [] {});
    menu.addSubMenu ("Artist presets", artists);
    menu.setLookAndFeel (&lookAndFeel);

    menu.showMenuAsync (
        juce::PopupMenu::Options().withParentComponent (&window).withTargetScreenArea ({ 200, 200, 10, 10 }));

    auto windows = menuWindowsIn (window);
    ASSERT_EQ (windows.size(), 1u);

    // A menu drawn inside a window of ours leaves 6 px around its items.
    EXPECT_EQ (lookAndFeel.getPopupMenuBorderSizeWithOptions (juce::PopupMenu::Options().withParentComponent (&window)),
               juce::roundToInt (6.0f * GetParam()));

    auto* const item = itemTitled (*windows[0], "Artist presets");
    ASSERT_NE (item, nullptr);
    auto* const handler = handlerOf (*item);
    handler->getActions().invoke (juce::AccessibilityActionType::focus);
    handler->getActions().invoke (juce::AccessibilityActionType::showMenu);

    windows = menuWindowsIn (window);
    ASSERT_EQ (windows.size(), 2u);

    // Without the overlap of 4 px at scale 1 the sub-menu would start where the item ends.
    const auto itemRight = windows[0]->getX() + item->getRight();
    EXPECT_EQ (windows[1]->getX(), itemRight - juce::roundToInt (4.0f * GetParam()));

    // The item whose sub-menu shows is marked, not highlighted, though it is the current item of its menu.
    const auto image = test::render (item->getWidth(), item->getHeight(),
                                     [&] (juce::Graphics& g) { item->paintEntireComponent (g, false); });
    const auto probe =
        image.getPixelAt (item->getWidth() - juce::roundToInt (30.0f * GetParam()), item->getHeight() / 2);
    EXPECT_TRUE (test::near (probe, lookAndFeel.findColour (LookAndFeel::markedItemColourId), 8))
        << probe.toDisplayString (true);
}

// The canvas editor's menus on a real display, driven by the mouse as a user would, and the editor closed under them.
// These run under a virtual display.

#include "../theme/ThemeFixture.h"
#include "CanvasFixture.h"

#include "framework/ui/menus/Menu.h"
#include "framework/ui/menus/OpenMenus.h"
#include "support/ParameterHost.h"
#include "support/Threads.h"

#include <gtest/gtest.h>

namespace
{
using test::displayIsThere;

/** A host's window on the desktop, holding an editor, with the keyboard focus that an open menu wants to see. */
struct HostWindow : juce::Component
{
    HostWindow()
    {
        test::handInFonts();
        editor = std::make_unique<test::TestEditor> (processor, map, nullptr);
        addAndMakeVisible (*editor);
        test::showFocused (*this, { 40, 40, editor->getWidth(), editor->getHeight() });
    }

    ~HostWindow() override
    {
        editor.reset();
        test::dispatchPendingMessages();
        removeFromDesktop();
    }

    std::vector<juce::Component*> menuWindows() const
    {
        std::vector<juce::Component*> windows;

        if (editor != nullptr)
            for (auto* const child : editor->getSurface().getChildren())
                if (child->getName() == "menu" && child->isVisible())
                    windows.push_back (child);

        return windows;
    }

    juce::Component* itemReading (const juce::String& text) const
    {
        for (auto* const menu : menuWindows())
            for (auto* const item : menu->getChildren())
                if (auto* const h = item->getAccessibilityHandler(); h != nullptr && h->getTitle() == text)
                    return item;

        return nullptr;
    }

    /** Has the window system move the display's pointer, and click there when asked. */
    static void pointer (juce::Point<int> screenPoint, bool click)
    {
        juce::StringArray command { "xdotool", "mousemove", juce::String (screenPoint.x),
                                    juce::String (screenPoint.y) };

        if (click)
            command.addArray ({ "click", "1" });

        juce::ChildProcess process;

        if (process.start (command))
            process.waitForProcessToFinish (10000);
    }

    /** Points at the item until the menu highlights it, then clicks it until the menu has closed. A menu takes no
        click in its first quarter of a second, in case the click that opened it is still going on.
    */
    bool choose (const juce::String& text)
    {
        const auto highlighted = test::dispatchMessagesUntil (
            [&]
            {
                auto* const item = itemReading (text);

                if (item == nullptr)
                    return false;

                pointer (item->getScreenBounds().getCentre(), false);
                return item->getAccessibilityHandler()->getCurrentState().isFocused();
            });

        return highlighted
               && test::dispatchMessagesUntil (
                   [&]
                   {
                       if (auto* const item = itemReading (text))
                           pointer (item->getScreenBounds().getCentre(), true);

                       return menuWindows().empty();
                   });
    }

    bool press (const juce::KeyPress& key)
    {
        const auto used = getPeer()->handleKeyPress (key);
        test::dispatchPendingMessages();
        return used;
    }

    test::ParameterHost processor { test::twoParameters() };
    tarvik::ParameterMap map { processor.parameters };
    std::unique_ptr<test::TestEditor> editor;
};

tarvik::Menu<int> mainMenu (std::vector<std::string>& actions)
{
    tarvik::Menu<int> menu;
    menu.addAction ("About", [&] { actions.push_back ("about"); });
    menu.addAction ("See Our Products", [&] { actions.push_back ("web"); });
    menu.items.back().external = true;
    menu.addSeparator();
    menu.addItem ("Rec", 1);
    menu.addSubMenu ("Presets").addItem ("Warm", 2);
    return menu;
}
} // namespace

TEST (CanvasMenusOnADisplay, TheMouseChoosesValuesAndActions)
{
    if (! displayIsThere())
        GTEST_SKIP() << "no display";

    HostWindow host;
    std::vector<int> values;
    std::vector<std::string> actions;
    const auto choose = [&] (const int& v) { values.push_back (v); };

    for (const auto* text : { "Rec", "See Our Products" })
    {
        mainMenu (actions).show (&host.editor->panel.settings, choose);
        ASSERT_EQ (host.menuWindows().size(), 1u);
        EXPECT_TRUE (host.choose (text)) << text;
        test::dispatchPendingMessages();
    }

    EXPECT_EQ (values, std::vector<int> { 1 });
    EXPECT_EQ (actions, std::vector<std::string> { "web" });
}

TEST (CanvasMenusOnADisplay, ClosingTheHostWithAMenuOpenIsClean)
{
    if (! displayIsThere())
        GTEST_SKIP() << "no display";

    std::vector<int> values;
    std::vector<std::string> actions;

    {
        HostWindow host;

        mainMenu (actions).show (&host.editor->panel.settings, [&] (const int& v) { values.push_back (v); });

        // The pointer rests on "Presets" until its sub-menu opens, so that two menu windows are open.
        EXPECT_TRUE (test::dispatchMessagesUntil (
            [&]
            {
                if (auto* const item = host.itemReading ("Presets"))
                    HostWindow::pointer (item->getScreenBounds().getCentre(), false);

                return host.menuWindows().size() == 2;
            }));
        ASSERT_EQ (host.menuWindows().size(), 2u);

        // The host closes its window, the editor first, as a plug-in host does.
    }

    test::dispatchPendingMessages();
    EXPECT_TRUE (tarvik::OpenMenus::findShowing().empty());
    EXPECT_FALSE (juce::PopupMenu::dismissAllActiveMenus()) << "a menu window outlived the editor";
    EXPECT_TRUE (tarvik::e2e::openMenuEntries().empty());
    EXPECT_TRUE (values.empty());
    EXPECT_TRUE (actions.empty());
}

/*
 * Sets up the window that the menu tests share, finds the open menus among its visible children
 * and sends keys through its peer. Menus do part of their work by message, so a key press
 * dispatches what is pending before it returns.
 */
#include "MenuFixture.h"

#include "support/Threads.h"

namespace test
{
MenuTest::MenuTest()
{
    window.setLookAndFeel (&lookAndFeel);
    window.setBounds (0, 0, 800, 600);
    button = std::make_unique<juce::TextButton> ("Open");
    button->setBounds (40, 40, 160, 30);
    window.addAndMakeVisible (*button);
}

MenuTest::~MenuTest()
{
    // The menus go first, and their last messages are dispatched while the button and the look and
    // feel still stand.
    juce::PopupMenu::dismissAllActiveMenus();
    dispatchPendingMessages();
    button.reset();
    window.setLookAndFeel (nullptr);
}

std::vector<juce::Component*> MenuTest::openMenuWindows() const
{
    std::vector<juce::Component*> windows;

    for (auto* const child : window.getChildren())
        if (child->getName() == "menu" && child->isVisible())
            windows.push_back (child);

    return windows;
}

juce::Component* MenuTest::itemReading (const juce::String& text) const
{
    for (auto* const menu : openMenuWindows())
        for (auto* const item : menu->getChildren())
            if (auto* const handler = item->getAccessibilityHandler();
                handler != nullptr && handler->getTitle() == text)
                return item;

    return nullptr;
}

bool MenuTest::press (const juce::KeyPress& key)
{
    const auto used = window.getPeer()->handleKeyPress (key);
    dispatchPendingMessages();
    return used;
}

} // namespace test

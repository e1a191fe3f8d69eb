#pragma once

#include "../theme/ThemeFixture.h"

#include "framework/ui/menus/Menu.h"
#include "framework/ui/theme/LookAndFeel.h"

#include <gtest/gtest.h>

namespace test
{
/** A window on a desktop of its own, drawn in the framework's look and feel, holding a button to open menus from.
    Menus open inside the window. Keys go in as the window system
    would send them; the mouse needs a real display.
*/
class MenuTest : public ::testing::Test
{
public:
    MenuTest();
    ~MenuTest() override;

    /** The menu windows open inside the window, the first opened first. */
    std::vector<juce::Component*> openMenuWindows() const;

    /** The item component of the open menu window that reads the text, or null. */
    juce::Component* itemReading (const juce::String& text) const;

    bool press (const juce::KeyPress& key);

    struct FontsHandedIn
    {
        FontsHandedIn() { handInFonts(); }
    } fontsHandedIn;

    tarvik::LookAndFeel lookAndFeel { 1.0f };
    HeadlessWindow window;
    std::unique_ptr<juce::TextButton> button;
};
} // namespace test

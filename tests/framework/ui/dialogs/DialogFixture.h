#pragma once

#include "../theme/ThemeFixture.h"

#include "framework/ui/dialogs/Dialog.h"
#include "framework/ui/theme/LookAndFeel.h"

#include <gtest/gtest.h>

#include <vector>

namespace test
{
/** A window on a desktop of its own, drawn in the framework's look and feel with the product's fonts, holding a host
    for overlays that covers it.
*/
class DialogTest : public ::testing::Test
{
public:
    DialogTest();
    ~DialogTest() override;

    /** Shows the dialog over the host and keeps its answers. */
    tarvik::Dialog& show (std::unique_ptr<tarvik::Dialog> dialog, tarvik::DialogOverlayOptions options = {});

    /** The overlay that the host holds on top, or null. */
    tarvik::DialogOverlay* topOverlay() const;

    /** Presses the key as the window system does: at the focused component, then up through its parents. */
    bool press (const juce::KeyPress& key);

    /** Presses and releases the left mouse button at the centre of the component, as the window system does. */
    void click (juce::Component& c);

    /** Presses and releases the left mouse button at the point of the window. */
    void clickAt (juce::Point<float> windowPoint);

    struct FontsHandedIn
    {
        FontsHandedIn() { handInFonts(); }
    } fontsHandedIn;

    tarvik::LookAndFeel lookAndFeel { 1.0f };
    HeadlessWindow window;
    std::unique_ptr<juce::Component> host;
    std::vector<tarvik::Dialog::Result> answers;

private:
    juce::int64 eventTime = 0;
};

/** A dialog with one button of each role and a text field holding "draft". */
std::unique_ptr<tarvik::Dialog> makeEveryRoleDialog();
} // namespace test

#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace test
{
/** Hands the product's font data to the framework, as the product does before its first look and feel. */
void handInFonts();

/** An ARGB image, cleared to transparent, that the function draws into. */
juce::Image render (int width, int height, const std::function<void (juce::Graphics&)>& draw);

/** Saves the image as name.png in the folder of that name under the build's renders folder, to be looked at. */
void saveRender (const juce::Image& image, const juce::String& folder, const juce::String& name);

/** Whether there is a display for real windows. Run by hand without one, display tests are skipped; run on the
    virtual display, its absence is a fault.
*/
bool displayIsThere();

/** Puts the component on the desktop as a window of its own, with the bounds, and waits for it to have the keyboard
    focus: a menu closes itself when no window of the process has it, as when the user went to another program.
*/
void showFocused (juce::Component& window, juce::Rectangle<int> bounds);

/** Whether the pixel is the colour, channel by channel within the tolerance. */
bool near (juce::Colour pixel, juce::Colour expected, int tolerance = 2);

/** A window of its own that needs no display: it can hold keyboard focus, which only a component on the desktop
    can. Everything of the window system is answered with plain values.
*/
class HeadlessWindow : public juce::Component
{
public:
    HeadlessWindow();
    ~HeadlessWindow() override;

private:
    juce::ComponentPeer* createNewPeer (int styleFlags, void* nativeWindow) override;
};
} // namespace test

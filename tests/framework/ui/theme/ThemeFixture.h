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

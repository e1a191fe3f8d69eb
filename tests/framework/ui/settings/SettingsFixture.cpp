/*
 * Gives the settings tests a striped canvas that carries a dialog layer, along with lookups for
 * what sits on it. Sizing the canvas in its constructor triggers resized(), which refits the layer
 * to the new width.
 */
#include "SettingsFixture.h"

#include <OrvAssets.h>

namespace test
{
std::string_view wordMark()
{
    return OrvAssets::tarvik_svg;
}

std::vector<tarvik::DialogOverlay*> overlaysOf (juce::Component& host)
{
    std::vector<tarvik::DialogOverlay*> overlays;

    for (auto* child : host.getChildren())
        if (auto* overlay = dynamic_cast<tarvik::DialogOverlay*> (child))
            overlays.push_back (overlay);

    return overlays;
}

EditorStandIn::EditorStandIn (int width)
{
    addAndMakeVisible (layer);
    // Integer arithmetic drops the fraction of the height: a width of 1000 gives 1000 * 380 / 972
    // = 390.
    setSize (width, width * defaultHeight / defaultWidth);
}

void EditorStandIn::resized()
{
    layer.fitTo ((float) getWidth() / (float) defaultWidth, getWidth(), getHeight());
}

void EditorStandIn::paint (juce::Graphics& g)
{
    for (auto x = 0; x < getWidth(); x += 40)
    {
        g.setColour ((x / 40) % 2 == 0 ? juce::Colour (0xff3a6ea5) : juce::Colour (0xffc8a040));
        g.fillRect (x, 0, 40, getHeight());
    }
}

juce::Rectangle<int> EditorStandIn::boundsOf (juce::Component& c)
{
    return getLocalArea (&c, c.getLocalBounds());
}
} // namespace test

#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace tarvik
{
/** Paints the background of a card over the component's whole bounds: a rounded fill in the background colour and a
    thin outline that fades from the top-right corner to the bottom-left one in the text colour. The edges fall on whole
    units of the window and the outline is two physical pixels thick at any scale. Message thread.
*/
void paintCard (juce::Graphics& g, juce::Component& c, juce::Colour background, juce::Colour text);

/** Draws the focus ring of a child of the card over the child, when it has the keyboard focus: called from the card's
    paintOverChildren(), since the buttons of a card draw no focus of their own. Message thread.
*/
void paintChildFocusRing (juce::Graphics& g, juce::Component& child, juce::Colour colour);
} // namespace tarvik

#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace tarvik
{
/** The component property, a bool, that says whether the keyboard focus ring of a focused component shows: the
    component sets it when it gains focus, true when by the Tab key and false when by a click. Message thread.
*/
const juce::Identifier& focusVisibleId();

/** Draws a rounded ring inside the component's bounds, of thickness 3% of its height but at least minThickness, when
    the component or one of its children has keyboard focus and the ring is to show. Message thread.
*/
void drawFocusRing (juce::Graphics& g, juce::Component& c, juce::Colour colour, float minThickness);
} // namespace tarvik

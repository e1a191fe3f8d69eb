#pragma once

#include <juce_graphics/juce_graphics.h>

namespace tarvik
{
/** A warning triangle with an exclamation mark, outlined in the colour, as large as fits centred in the area. Message
    thread.
*/
void drawWarningIcon (juce::Graphics& g, juce::Rectangle<float> area, juce::Colour colour);
} // namespace tarvik

#pragma once

#include <juce_graphics/juce_graphics.h>

namespace tarvik
{
/** The width in whole pixels, rounded up, that the text takes when laid out as one unwrapped line in the font, as a
    juce::TextLayout lays it out to draw it. Message thread.
*/
int measureTextWidth (const juce::Font& font, const juce::String& text);

/** The height in whole pixels, rounded up, of the text in the font when word-wrapped at the width. 0 for no text.
    Message thread.
*/
int measureWrappedTextHeight (const juce::Font& font, const juce::String& text, int width);
} // namespace tarvik

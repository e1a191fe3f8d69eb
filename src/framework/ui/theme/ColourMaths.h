#pragma once

#include <juce_graphics/juce_graphics.h>

#include <utility>

namespace tarvik
{
/** Per channel b + (a - b) * t, rounded half away from zero and kept within 0..255: t = 1 gives a, t = 0 gives b.
    The result is opaque; the alpha of a and b is not read. Any thread.
*/
juce::Colour mixRgb (juce::Colour a, float t, juce::Colour b) noexcept;

/** The sRGB relative luminance of the colour's red, green and blue, 0 for black to 1 for white. Any thread. */
double relativeLuminance (juce::Colour rgb) noexcept;

/** How far apart two colours are to the eye, from 1 (the same luminance) to 21 (black on white). Any thread. */
double contrastRatio (juce::Colour a, juce::Colour b) noexcept;

/** The fill behind selected text, and the text on it, that keep selected text readable. Any thread. */
std::pair<juce::Colour, juce::Colour> selectionColours (juce::Colour background,
                                                        juce::Colour accent,
                                                        juce::Colour text,
                                                        juce::Colour windowBackground) noexcept;

/** The fill of a control while it is pressed or under the mouse: darker on light colours, lighter on dark ones. */
juce::Colour interactionColour (juce::Colour colour, bool isDown, bool isHighlighted) noexcept;
} // namespace tarvik

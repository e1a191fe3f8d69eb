#pragma once

#include <juce_graphics/juce_graphics.h>

namespace tarvik
{
/** Every font of the interface is made and measured through these two, so that a change in how the graphics library
    makes or measures fonts is made here alone. Message thread.
*/

/** A font on the typeface (the default sans-serif one when null), of the height in pixels. */
juce::Font makeFont (const juce::Typeface::Ptr& typeface, float heightPx);

/** The width in pixels that the text takes when laid out on one line in the font. */
float measureText (const juce::Font& font, const juce::String& text);
} // namespace tarvik

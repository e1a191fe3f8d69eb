#pragma once

#include <juce_graphics/juce_graphics.h>

namespace tarvik
{
/** The ellipsis character on its own. Any thread. */
const juce::String& ellipsisText();

/** The text as it stands when it fits into maxWidth pixels in the font; else its longest shortening around the middle,
    head + ellipsis + tail, that fits, without white space next to the ellipsis; else the ellipsis alone. Message
    thread.
*/
juce::String fitTextWithEllipsis (const juce::String& text, const juce::Font& font, float maxWidth);
} // namespace tarvik

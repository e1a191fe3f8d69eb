#pragma once

#include <juce_graphics/juce_graphics.h>

namespace tarvik
{
/** Breaks a hint into at most maxLines lines that fit the width in the font, word by word. What does not fit onto the
    last line allowed is cut short with an ellipsis there; a single word wider than the width stays whole on any other
    line. Blanks and line feeds only separate words. Message thread.
*/
juce::StringArray wrapHintLines (const juce::String& text, const juce::Font& font, float width, int maxLines);
} // namespace tarvik

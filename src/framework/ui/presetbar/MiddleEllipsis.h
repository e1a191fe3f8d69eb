#pragma once

#include <juce_core/juce_core.h>

namespace tarvik
{
/** The first half of maxChars characters of the text and the last half, joined by an ellipsis, with no white space
    next to it: at most maxChars + 1 characters. The caller decides whether the text needs shortening. Any thread.
*/
juce::String middleEllipsis (const juce::String& text, int maxChars);
} // namespace tarvik

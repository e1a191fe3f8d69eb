/*
 * Cuts out the middle of a text: for maxChars 29 the head gets 15 characters and the tail 14.
 */
#include "framework/ui/presetbar/MiddleEllipsis.h"

#include "framework/ui/theme/TextFitting.h"

namespace tarvik
{
juce::String middleEllipsis (const juce::String& text, int maxChars)
{
    // The head takes the odd character.
    const auto headLength = (maxChars + 1) / 2;
    // The cap keeps the tail's start from falling below zero when the text is shorter than the
    // tail.
    const auto tailLength = juce::jmin (maxChars - headLength, text.length());

    return text.substring (0, headLength).trimEnd() + ellipsisText()
           + text.substring (text.length() - tailLength).trimStart();
}
} // namespace tarvik

/*
 * Shortens text to a pixel width by trial: it measures the whole text first, then ever shorter
 * candidates cut out around the middle, and returns the first that fits.
 */
#include "framework/ui/theme/TextFitting.h"

#include "framework/ui/theme/Fonts.h"

namespace tarvik
{
const juce::String& ellipsisText()
{
    static const juce::String ellipsis = juce::String::charToString ((juce::juce_wchar) 0x2026);
    return ellipsis;
}

juce::String fitTextWithEllipsis (const juce::String& text, const juce::Font& font, float maxWidth)
{
    if (measureText (font, text) <= maxWidth)
        return text;

    const auto length = text.length();

    // Counting down makes the first fit the longest. With 10 characters, keep starts at 9: 5 for
    // the head, 4 for the tail.
    for (auto keep = length - 1; keep >= 1; --keep)
    {
        // The head takes the odd character: the start of a name tells most about it.
        const auto headLength = (keep + 1) / 2;
        const auto head = text.substring (0, headLength).trimEnd();
        const auto tail = text.substring (length - keep / 2).trimStart();
        const auto candidate = head + ellipsisText() + tail;

        if (measureText (font, candidate) <= maxWidth)
            return candidate;
    }

    return ellipsisText();
}
} // namespace tarvik

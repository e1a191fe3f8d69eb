/*
 * Builds the result in one pass over the characters, holding back each separator until another
 * letter or digit proves that it is needed.
 */
#include "framework/ui/settings/Slug.h"

namespace tarvik
{
juce::String slug (const juce::String& text)
{
    juce::String result;
    auto pendingDash = false;

    for (auto p = text.getCharPointer(); ! p.isEmpty(); ++p)
    {
        const auto c = *p;

        if (! juce::CharacterFunctions::isLetterOrDigit (c))
        {
            // Only a dash between two kept characters survives.
            pendingDash = result.isNotEmpty();
            continue;
        }

        // The three skipped characters in "CPU / Mode" give one dash, written just before the "m".
        if (pendingDash)
            result << '-';

        result << juce::CharacterFunctions::toLowerCase (c);
        pendingDash = false;
    }

    return result;
}
} // namespace tarvik

#include "framework/ui/settings/HintLines.h"

#include "framework/ui/theme/Fonts.h"
#include "framework/ui/theme/TextFitting.h"

namespace tarvik
{
namespace
{
juce::StringArray wordsOf (const juce::String& text)
{
    juce::StringArray words;
    words.addTokens (text, " \n", {});
    words.removeEmptyStrings (false);
    return words;
}

/** The line cut from its end until it and an ellipsis fit, or down to the ellipsis alone. */
juce::String shortened (juce::String line, const juce::Font& font, float width)
{
    const auto withEllipsis = [] (const juce::String& s) { return s.trimEnd() + ellipsisText(); };

    while (line.isNotEmpty() && measureText (font, withEllipsis (line)) > width)
        line = line.dropLastCharacters (1);

    return withEllipsis (line);
}
} // namespace

juce::StringArray wrapHintLines (const juce::String& text, const juce::Font& font, float width, int maxLines)
{
    juce::StringArray lines;

    if (maxLines < 1)
        return lines;

    const auto words = wordsOf (text);
    const auto fits = [&font, width] (const juce::String& s) { return measureText (font, s) <= width; };
    juce::String current;

    for (int i = 0; i < words.size(); ++i)
    {
        if (current.isEmpty())
        {
            current = words[i];
            continue;
        }

        const auto joined = current + " " + words[i];

        if (fits (joined))
        {
            current = joined;
            continue;
        }

        if (lines.size() == maxLines - 1)
        {
            // The last line allowed takes everything that is left, to be cut short below.
            current << " " << words.joinIntoString (" ", i);
            break;
        }

        lines.add (current);
        current = words[i];
    }

    if (current.isEmpty())
        return lines;

    if (lines.size() == maxLines - 1 && ! fits (current))
        current = shortened (current, font, width);

    lines.add (current);
    return lines;
}
} // namespace tarvik

/*
 * Lays out and draws a short text so that changing digits do not shift it. splitTokens() cuts the
 * text into single digits and runs of other characters; measureTabular() and paint() both give a
 * digit the widest digit's width and a run its own. Because they share these rules, the measured
 * width is the width drawn.
 */
#include "editor/ValueReadout.h"

#include "editor/OrvFonts.h"
#include "framework/ui/theme/Fonts.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace orv
{
namespace
{
constexpr float initialFontHeight = 14.0f;
const juce::Colour readoutColour { 0xff101010 };

/** A digit alone, or a run of anything else. */
juce::StringArray splitTokens (const juce::String& text)
{
    // "-12.5 dB" becomes "-", "1", "2", ".", "5" and " dB". Runs stay whole, so they are measured
    // and drawn as one piece.
    juce::StringArray tokens;
    juce::String run;

    for (const auto character : text)
    {
        if (juce::CharacterFunctions::isDigit (character))
        {
            if (run.isNotEmpty())
                tokens.add (std::exchange (run, {}));

            tokens.add (juce::String::charToString (character));
        }
        else
        {
            run += juce::String::charToString (character);
        }
    }

    if (run.isNotEmpty())
        tokens.add (run);

    return tokens;
}

bool isDigitToken (const juce::String& token)
{
    return token.length() == 1 && juce::CharacterFunctions::isDigit (token[0]);
}

float widestDigit (const juce::Font& font)
{
    auto widest = 0.0f;

    for (int digit = 0; digit <= 9; ++digit)
        widest = std::max (widest, tarvik::measureText (font, juce::String (digit)));

    return widest;
}
} // namespace

ValueReadout::ValueReadout() : font (tarvik::makeFont (regularTypeface(), initialFontHeight))
{
    setInterceptsMouseClicks (false, false);
    setAccessible (false);
    setOpaque (false);
}

void ValueReadout::setText (const juce::String& newText, const juce::StringArray& extremeTexts)
{
    // Only stores the texts; resizing with fitText() and repainting are left to the caller.
    text = newText;
    samples = extremeTexts;
}

void ValueReadout::setFont (const juce::Font& newFont)
{
    font = newFont;
}

float ValueReadout::measureTabular (const juce::Font& f, const juce::String& s)
{
    const auto digitWidth = widestDigit (f);
    auto width = 0.0f;

    for (const auto& token : splitTokens (s))
        width += isDigitToken (token) ? digitWidth : tarvik::measureText (f, token);

    return width;
}

juce::Rectangle<int> ValueReadout::fitText() const
{
    auto widest = measureTabular (font, text);

    for (const auto& sample : samples)
        widest = std::max (widest, measureTabular (font, sample));

    // Rounds the width up so that the text is not cut short: 30.2 becomes 31, and with a padding
    // of 4 on each side 39.
    return { 0, 0, static_cast<int> (std::lround (std::ceil (widest))) + 2 * sidePadding,
             static_cast<int> (std::lround (font.getHeight())) };
}

void ValueReadout::paint (juce::Graphics& g)
{
    g.setColour (readoutColour);
    g.setFont (font);

    const auto inner = getLocalBounds().toFloat().reduced (static_cast<float> (sidePadding), 0.0f);
    const auto digitWidth = widestDigit (font);
    // Starts a full text width left of the inner right edge, so the last token ends on that edge
    // and a longer text grows to the left.
    auto x = inner.getRight() - measureTabular (font, text);

    for (const auto& token : splitTokens (text))
    {
        const auto digit = isDigitToken (token);
        const auto cellWidth = digit ? digitWidth : tarvik::measureText (font, token);
        const juce::Rectangle<float> cell { x, inner.getY(), cellWidth, inner.getHeight() };
        g.drawText (token, cell, digit ? juce::Justification::centred : juce::Justification::centredLeft, false);
        x += cellWidth;
    }
}
} // namespace orv

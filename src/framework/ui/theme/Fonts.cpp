#include "framework/ui/theme/Fonts.h"

namespace tarvik
{
juce::Font makeFont (const juce::Typeface::Ptr& typeface, float heightPx)
{
    auto font = typeface != nullptr ? juce::Font (typeface) : juce::Font();
    font.setHeight (heightPx);
    return font;
}

float measureText (const juce::Font& font, const juce::String& text)
{
    // The laid-out glyphs, white space included, rather than the sum of advances: what is drawn is what counts.
    juce::GlyphArrangement glyphs;
    glyphs.addLineOfText (font, text, 0.0f, 0.0f);
    return glyphs.getBoundingBox (0, -1, true).getWidth();
}
} // namespace tarvik

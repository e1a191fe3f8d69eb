#include "framework/ui/theme/Fonts.h"

namespace tarvik
{
juce::Font makeFont (const juce::Typeface::Ptr& typeface, float heightPx)
{
#if JUCE_MAJOR_VERSION >= 8
    // With JUCE 7's metrics, which every size and place of text here was chosen under.
    const auto options = typeface != nullptr ? juce::FontOptions (typeface)
                                             : juce::FontOptions().withName (juce::Font::getDefaultSansSerifFontName());
    juce::Font font (options.withMetricsKind (juce::TypefaceMetricsKind::legacy));
#else
    auto font = typeface != nullptr ? juce::Font (typeface) : juce::Font();
#endif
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

/*
 * Measures text by laying it out with juce::TextLayout, one shared helper serving both the
 * unwrapped width and the wrapped height.
 */
#include "framework/ui/dialogs/TextMeasurement.h"

namespace tarvik
{
namespace
{
/** Wide enough that no text of the interface wraps in it. */
constexpr float unwrappedWidth = 100000.0f;

juce::TextLayout layOut (const juce::Font& font, const juce::String& text, float width)
{
    juce::AttributedString attributed;
    attributed.append (text, font);

    juce::TextLayout layout;
    layout.createLayout (attributed, width);
    return layout;
}
} // namespace

int measureTextWidth (const juce::Font& font, const juce::String& text)
{
    // Rounding up keeps a fractional width from being cut short: 41.2 becomes 42, where a plain
    // cast would give 41.
    return (int) std::ceil (layOut (font, text, unwrappedWidth).getWidth());
}

int measureWrappedTextHeight (const juce::Font& font, const juce::String& text, int width)
{
    if (text.isEmpty())
        return 0;

    return (int) std::ceil (layOut (font, text, (float) width).getHeight());
}
} // namespace tarvik

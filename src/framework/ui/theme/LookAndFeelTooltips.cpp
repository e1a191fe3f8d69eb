// The tooltips of tarvik::LookAndFeel, and the glyph of menu items that open an external link.

#include "framework/ui/theme/LookAndFeel.h"

namespace tarvik
{
juce::TextLayout LookAndFeel::layoutTooltip (const juce::String& text)
{
    juce::AttributedString string;
    string.setJustification (juce::Justification::centredLeft);
    string.append (text, theme.regularFont (scaled (metrics.tooltipFontHeight)),
                   findColour (juce::TooltipWindow::textColourId));

    juce::TextLayout layout;
    layout.createLayout (string, scaled (metrics.tooltipMaxWidth));
    return layout;
}

juce::Rectangle<int>
LookAndFeel::getTooltipBounds (const juce::String& tipText, juce::Point<int> screenPos, juce::Rectangle<int> parentArea)
{
    const auto layout = layoutTooltip (tipText);
    const auto w = (int) std::ceil (layout.getWidth() + 2.0f * scaled (metrics.tooltipPaddingX));
    const auto h = (int) std::ceil (layout.getHeight() + 2.0f * scaled (metrics.tooltipPaddingY));
    const auto gap = juce::roundToInt (scaled (metrics.tooltipGap));

    // Away from the nearer edges, so that the tip does not cover what the mouse points at.
    const auto x = screenPos.x > parentArea.getCentreX() ? screenPos.x - w - gap : screenPos.x + gap;
    const auto y = screenPos.y > parentArea.getCentreY() ? screenPos.y - h - gap : screenPos.y + gap;
    return juce::Rectangle<int> (x, y, w, h).constrainedWithin (parentArea);
}

void LookAndFeel::drawTooltip (juce::Graphics& g, const juce::String& text, int width, int height)
{
    paintOutlinedPanel (g, width, height, findColour (juce::TooltipWindow::backgroundColourId),
                        findColour (juce::TooltipWindow::outlineColourId));

    const auto padX = scaled (metrics.tooltipPaddingX);
    const auto padY = scaled (metrics.tooltipPaddingY);
    layoutTooltip (text).draw (
        g, { padX, padY, std::max ((float) width - 2.0f * padX, 0.0f), std::max ((float) height - 2.0f * padY, 0.0f) });
}

void LookAndFeel::drawExternalLinkGlyph (juce::Graphics& g,
                                         juce::Rectangle<int> itemRow,
                                         bool isEnabled,
                                         bool isHighlighted)
{
    const auto r = itemRow.toFloat();
    const auto padX = (float) juce::roundToInt (scaled (metrics.menuItemPaddingX));
    const auto padY = (float) juce::roundToInt (scaled (metrics.menuItemPaddingY));
    const auto textPad = (float) juce::roundToInt (scaled (metrics.menuTextPadding));
    const auto size = r.getHeight() * metrics.tipGlyphFactor;

    // At the right end of the item's text column, centred on the item.
    const auto left = r.getX() + padX + textPad
                      + std::max (std::max (r.getWidth() - 2.0f * padX, 0.0f) - 2.0f * textPad, 0.0f) - size;
    const auto top = r.getY() + padY + std::max (r.getHeight() - 2.0f * padY, 0.0f) / 2.0f - size / 2.0f;

    const auto textColour = findColour (isHighlighted && isEnabled ? juce::PopupMenu::highlightedTextColourId
                                                                   : juce::PopupMenu::textColourId);
    const auto colour =
        (isEnabled ? textColour : textColour.withAlpha (0.4f)).withMultipliedAlpha (metrics.tipGlyphAlpha);

    // A box with an arrow leaving it at the top right, drawn in a unit square.
    juce::Path glyph;
    glyph.addRoundedRectangle (0.27f, 0.038f, 0.69f, 0.69f, 0.08f);
    glyph.startNewSubPath (0.27f, 0.27f);
    glyph.lineTo (0.119f, 0.27f);
    glyph.quadraticTo (0.039f, 0.27f, 0.039f, 0.35f);
    glyph.lineTo (0.039f, 0.88f);
    glyph.quadraticTo (0.039f, 0.96f, 0.119f, 0.96f);
    glyph.lineTo (0.65f, 0.96f);
    glyph.quadraticTo (0.73f, 0.96f, 0.73f, 0.88f);
    glyph.lineTo (0.73f, 0.728f);
    glyph.startNewSubPath (0.49f, 0.51f);
    glyph.lineTo (0.808f, 0.193f);
    glyph.startNewSubPath (0.577f, 0.193f);
    glyph.lineTo (0.808f, 0.193f);
    glyph.lineTo (0.808f, 0.424f);

    // Shrunk a little within the square, so that the round ends of the strokes stay inside it.
    constexpr auto inner = 0.923f;
    glyph.applyTransform (
        juce::AffineTransform::scale (inner).translated (0.0385f, 0.0385f).scaled (size).translated (left, top));

    g.setColour (colour);
    g.strokePath (glyph, { size * 0.077f * inner, juce::PathStrokeType::curved, juce::PathStrokeType::rounded });
}
} // namespace tarvik

/*
 * Lays out and draws the help text. The setters store a property and ask for a repaint; nothing
 * laid out is kept, so painting and getTextBounds each build the layout afresh from the current
 * text, style and width. Both place it through boundsFor, so the reported bounds match what is
 * drawn.
 */
#include "editor/OrvTooltipArea.h"

#include "editor/OrvFonts.h"
#include "framework/ui/theme/Fonts.h"

namespace orv
{
namespace
{
constexpr float defaultFontHeight = 14.0f;
} // namespace

OrvTooltipArea::OrvTooltipArea() : font (tarvik::makeFont (regularTypeface(), defaultFontHeight))
{
    setPaintingIsUnclipped (true);
}

void OrvTooltipArea::setFont (const juce::Font& newFont)
{
    font = newFont;
    repaint();
}

void OrvTooltipArea::setTextColour (juce::Colour newColour)
{
    colour = newColour;
    repaint();
}

void OrvTooltipArea::setJustification (juce::Justification newJustification)
{
    justification = newJustification;
    repaint();
}

void OrvTooltipArea::setLineSpacing (float newLineSpacing)
{
    lineSpacing = newLineSpacing;
    repaint();
}

juce::TextLayout OrvTooltipArea::layOut (const juce::String& words) const
{
    juce::AttributedString attributed;
    attributed.append (words, font, colour);
    attributed.setJustification (justification);
    attributed.setLineSpacing (lineSpacing);
    attributed.setWordWrap (juce::AttributedString::byWord);

    juce::TextLayout layout;
    layout.createLayout (attributed, static_cast<float> (getWidth()));
    return layout;
}

juce::Rectangle<float> OrvTooltipArea::boundsFor (const juce::TextLayout& layout) const
{
    // Two sample lines give the block's least height in the current font and spacing. In an area
    // 60 high with a block of 40, y is 10 for one line or two; text taller than the area starts at
    // 0 and runs over the bottom.
    const auto blockHeight = std::max (layout.getHeight(), layOut ("A\nA").getHeight());
    const auto y = std::max ((static_cast<float> (getHeight()) - blockHeight) / 2.0f, 0.0f);
    return { 0.0f, y, static_cast<float> (getWidth()), layout.getHeight() };
}

juce::Rectangle<float> OrvTooltipArea::getTextBounds() const
{
    return boundsFor (layOut (getText()));
}

void OrvTooltipArea::paint (juce::Graphics& g)
{
    if (getText().isEmpty())
        return;

    const auto layout = layOut (getText());
    layout.draw (g, boundsFor (layout));
}
} // namespace orv

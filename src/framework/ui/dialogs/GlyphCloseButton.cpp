/*
 * Draws a cross sized afresh on each paint, over a faint disc while hovered or pressed. A changed
 * colour shows through a repaint, and screen readers reach it through a handler with the button
 * role.
 */
#include "framework/ui/dialogs/GlyphCloseButton.h"

#include "framework/ui/dialogs/ButtonAccessibility.h"

namespace tarvik
{
GlyphCloseButton::GlyphCloseButton() : juce::Button ("Close")
{
    setWantsKeyboardFocus (false);
}

void GlyphCloseButton::setGlyphColour (juce::Colour colour)
{
    if (colour == glyphColour)
        return;

    glyphColour = colour;
    repaint();
}

void GlyphCloseButton::paintButton (juce::Graphics& g, bool isHighlighted, bool isDown)
{
    // The shorter side sets every measure, so the cross stays square in an oblong button: at 40 by
    // 24, the disc is 17.04 across and each arm reaches 3.12 sideways and up or down from the
    // centre.
    const auto size = (float) juce::jmin (getWidth(), getHeight());
    const auto centre = getLocalBounds().toFloat().getCentre();

    if (isDown || isHighlighted)
    {
        const auto diameter = 0.71f * size;
        g.setColour (glyphColour.withAlpha (isDown ? 0.16f : 0.1f));
        g.fillEllipse (juce::Rectangle<float> (diameter, diameter).withCentre (centre));
    }

    const auto r = 0.13f * size;
    juce::Path cross;
    cross.startNewSubPath (centre + juce::Point<float> (-r, -r));
    cross.lineTo (centre + juce::Point<float> (r, r));
    cross.startNewSubPath (centre + juce::Point<float> (-r, r));
    cross.lineTo (centre + juce::Point<float> (r, -r));

    // Pressed is tested before hovered, as both can be true at once.
    g.setColour (glyphColour.withAlpha (isDown ? 1.0f : isHighlighted ? 0.9f : 0.5f));
    g.strokePath (cross,
                  juce::PathStrokeType (0.041f * size, juce::PathStrokeType::mitered, juce::PathStrokeType::rounded));
}

std::unique_ptr<juce::AccessibilityHandler> GlyphCloseButton::createAccessibilityHandler()
{
    return std::make_unique<ButtonAccessibilityHandler> (*this, juce::AccessibilityRole::button);
}
} // namespace tarvik

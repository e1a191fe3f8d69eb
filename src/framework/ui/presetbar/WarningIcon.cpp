/*
 * Draws the warning sign from shares of one square size, so that its proportions hold at any
 * scale.
 */
#include "framework/ui/presetbar/WarningIcon.h"

namespace tarvik
{
namespace
{
/** Of the icon's size. */
constexpr float heightShare = 0.9f, strokeShare = 0.09f, cornerShare = 0.08f, dotShare = 1.15f;

/** Of the icon's height, from its top. */
constexpr float barTop = 0.36f, barBottom = 0.64f, dotCentre = 0.79f;
} // namespace

void drawWarningIcon (juce::Graphics& g, juce::Rectangle<float> area, juce::Colour colour)
{
    const auto size = juce::jmin (area.getWidth(), area.getHeight());
    const auto height = heightShare * size;
    const auto left = area.getCentreX() - size / 2.0f;
    const auto top = area.getCentreY() - height / 2.0f;
    const auto thickness = strokeShare * size;
    const auto middle = left + size / 2.0f;

    // The corners are pulled in by half the line thickness, since a stroke spreads to both sides
    // of its path.
    juce::Path triangle;
    triangle.addTriangle (middle, top + thickness / 2.0f, left + size - thickness / 2.0f,
                          top + height - thickness / 2.0f, left + thickness / 2.0f, top + height - thickness / 2.0f);
    triangle = triangle.createPathWithRoundedCorners (cornerShare * size);

    juce::Path bar;
    bar.startNewSubPath (middle, top + barTop * height);
    bar.lineTo (middle, top + barBottom * height);

    const juce::PathStrokeType stroke (thickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);
    g.setColour (colour);
    g.strokePath (triangle, stroke);
    g.strokePath (bar, stroke);

    // Slightly wider than the bar, by the factor dotShare.
    const auto dot = dotShare * thickness;
    g.fillEllipse (middle - dot / 2.0f, top + dotCentre * height - dot / 2.0f, dot, dot);
}
} // namespace tarvik

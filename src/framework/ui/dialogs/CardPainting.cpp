/*
 * Paints the shared look of a card: a rounded fill, a gradient outline and the focus ring of a
 * child. paintCard() first snaps the bounds to whole window units, then insets them by one
 * physical pixel, so that the stroke centred on that edge stays inside the snapped bounds.
 */
#include "framework/ui/dialogs/CardPainting.h"

#include "framework/ui/theme/FocusRing.h"

namespace tarvik
{
namespace
{
constexpr float cornerRadius = 14.0f;
constexpr float focusRingThickness = 1.5f;

/** The card's bounds with their corners on whole units of the window, so that a card inside a scaled layer keeps
    sharp edges.
*/
juce::Rectangle<float> windowAlignedBounds (juce::Component& c)
{
    const auto bounds = c.getLocalBounds().toFloat();
    const auto align = [&c] (juce::Point<float> local)
    {
        const auto global = c.localPointToGlobal (local);
        return c.getLocalPoint (nullptr, juce::Point<float> (std::round (global.x), std::round (global.y)));
    };

    return { align (bounds.getTopLeft()), align (bounds.getBottomRight()) };
}
} // namespace

void paintCard (juce::Graphics& g, juce::Component& c, juce::Colour background, juce::Colour text)
{
    // One physical pixel in the component's own units: at a scale of 2 it is 0.5, so the outline
    // below is 1 unit thick. The floor of 0.1 keeps the division away from zero.
    const auto pixel = 1.0f / juce::jmax (juce::Component::getApproximateScaleFactorForComponent (&c), 0.1f);
    const auto aligned = windowAlignedBounds (c);
    const juce::Rectangle<float> card (aligned.getX() + pixel, aligned.getY() + pixel,
                                       juce::jmax (0.0f, aligned.getWidth() - 2.0f * pixel),
                                       juce::jmax (0.0f, aligned.getHeight() - 2.0f * pixel));

    g.setColour (background);
    g.fillRoundedRectangle (card, cornerRadius);

    g.setGradientFill (juce::ColourGradient (text.withAlpha (0.6f), card.getTopRight(), text.withAlpha (0.22f),
                                             card.getBottomLeft(), false));
    g.drawRoundedRectangle (card, cornerRadius, 2.0f * pixel);
}

void paintChildFocusRing (juce::Graphics& g, juce::Component& child, juce::Colour colour)
{
    if (! child.hasKeyboardFocus (false))
        return;

    // The ring is drawn in the child's coordinates, and the saved state puts the card's origin
    // back afterwards.
    const juce::Graphics::ScopedSaveState saved (g);
    g.setOrigin (child.getPosition());
    drawFocusRing (g, child, colour, focusRingThickness);
}
} // namespace tarvik

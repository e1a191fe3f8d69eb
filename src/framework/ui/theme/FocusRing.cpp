#include "framework/ui/theme/FocusRing.h"

namespace tarvik
{
const juce::Identifier& focusVisibleId()
{
    static const juce::Identifier id { "tarvikFocusVisible" };
    return id;
}

void drawFocusRing (juce::Graphics& g, juce::Component& c, juce::Colour colour, float minThickness)
{
    if (! c.hasKeyboardFocus (true))
        return;

    // A component that nobody has told how its focus came shows the ring only when a click cannot have given it.
    const auto* const visible = c.getProperties().getVarPointer (focusVisibleId());

    if (! (visible != nullptr ? (bool) *visible : ! c.getMouseClickGrabsKeyboardFocus()))
        return;

    const auto thickness = std::max (0.03f * (float) c.getHeight(), minThickness);
    // Centred on a line half its thickness inside the edge, the ring lies wholly within the component.
    const auto ring =
        juce::Rectangle<float> (thickness / 2.0f, thickness / 2.0f, std::max ((float) c.getWidth() - thickness, 0.0f),
                                std::max ((float) c.getHeight() - thickness, 0.0f));

    g.setColour (colour);
    g.drawRoundedRectangle (ring, 2.0f * thickness, thickness);
}
} // namespace tarvik

/*
 * Draws one fixed image stretched to the component's bounds, whatever its proportions; mouse
 * clicks pass to what lies behind it.
 */
#include "editor/OrvImage.h"

namespace orv
{
OrvImage::OrvImage (juce::Image imageToShow) : image (std::move (imageToShow))
{
    setOpaque (false);
    setInterceptsMouseClicks (false, false);
    setAccessible (false);
}

void OrvImage::paint (juce::Graphics& g)
{
    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
    g.drawImage (image, getLocalBounds().toFloat());
}
} // namespace orv

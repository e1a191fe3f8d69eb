#include "editor/OrvNeedle.h"

namespace orv
{
OrvNeedle::OrvNeedle (juce::Image image, float widthOfArt, float xAtRest, float xAtFullScale)
    : needleImage (std::move (image)),
      designWidth (widthOfArt),
      restX (xAtRest),
      fullX (xAtFullScale)
{
    setOpaque (false);
    setInterceptsMouseClicks (false, false);
    setAccessible (false);
}

void OrvNeedle::setLevel (float newLevel)
{
    level = newLevel;
    repaint();
}

float OrvNeedle::getNeedleX() const
{
    const auto scale = designWidth > 0.0f ? static_cast<float> (getWidth()) / designWidth : 0.0f;
    const auto l = juce::jlimit (0.0f, 1.0f, level);
    return (restX + (fullX - restX) * l) * scale;
}

void OrvNeedle::paint (juce::Graphics& g)
{
    if (! needleImage.isValid() || designWidth <= 0.0f)
        return;

    const auto scale = static_cast<float> (getWidth()) / designWidth;
    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
    g.drawImage (needleImage, { getNeedleX(), 0.0f, static_cast<float> (needleImage.getWidth()) * scale,
                                static_cast<float> (needleImage.getHeight()) * scale });
}
} // namespace orv

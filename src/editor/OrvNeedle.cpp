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
    const auto oldX = getNeedleX();
    const auto oldStrip = getNeedleStrip();
    level = newLevel;

    // Only where the needle was and where it now is: the rest of the meter, and the art under it, stays as it was.
    // A needle that stays put, at rest or against its stop, is not drawn again at all.
    if (getNeedleX() != oldX)
        repaint (oldStrip.getUnion (getNeedleStrip()));
}

juce::Rectangle<int> OrvNeedle::getNeedleStrip() const
{
    if (! needleImage.isValid() || designWidth <= 0.0f)
        return {};

    // A little wider than the picture, for its resampled edges, which reach a pixel past it wherever they fall.
    constexpr float margin = 3.0f;
    const auto scale = static_cast<float> (getWidth()) / designWidth;
    const auto left = getNeedleX() - margin;
    const auto right = getNeedleX() + static_cast<float> (needleImage.getWidth()) * scale + margin;
    return juce::Rectangle<float>::leftTopRightBottom (left, 0.0f, right, static_cast<float> (getHeight()))
        .getSmallestIntegerContainer()
        .getIntersection (getLocalBounds());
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

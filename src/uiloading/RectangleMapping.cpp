#include "uiloading/RectangleMapping.h"

#include <cmath>
#include <limits>

namespace TarvikLabs::UILoading
{
namespace
{
float scaleBetween (float fromSize, float toSize)
{
    return fromSize > 0.0f ? toSize / fromSize : 0.0f;
}

/** Rounds by the given function and keeps the result inside the int range, where the conversion is defined. */
template <typename Round>
int toIntWithin (float value, Round round)
{
    constexpr auto lowest = (double) std::numeric_limits<int>::min();
    constexpr auto highest = (double) std::numeric_limits<int>::max();
    return (int) juce::jlimit (lowest, highest, (double) round (value));
}
} // namespace

juce::AffineTransform rectToRectTransform (juce::Rectangle<float> from, juce::Rectangle<float> to)
{
    return juce::AffineTransform::translation (-from.getX(), -from.getY())
        .scaled (scaleBetween (from.getWidth(), to.getWidth()), scaleBetween (from.getHeight(), to.getHeight()))
        .translated (to.getX(), to.getY());
}

juce::Rectangle<float> mapRectangle (juce::Rectangle<float> from, juce::Rectangle<float> to, juce::Rectangle<float> r)
{
    return r.transformedBy (rectToRectTransform (from, to));
}

juce::Rectangle<int> getEnclosingIntRectangle (juce::Rectangle<float> area)
{
    if (! std::isfinite (area.getX()) || ! std::isfinite (area.getY()) || ! std::isfinite (area.getRight())
        || ! std::isfinite (area.getBottom()))
        return {};

    const auto floor = [] (float v) { return std::floor (v); };
    const auto ceil = [] (float v) { return std::ceil (v); };
    const auto left = toIntWithin (area.getX(), floor);
    const auto top = toIntWithin (area.getY(), floor);
    const auto right = toIntWithin (area.getRight(), ceil);
    const auto bottom = toIntWithin (area.getBottom(), ceil);

    // Both edges are in range, but their distance may not be; 64 bits hold it, and the width is then cut to fit.
    const auto width = juce::jmin ((juce::int64) std::numeric_limits<int>::max(), (juce::int64) right - left);
    const auto height = juce::jmin ((juce::int64) std::numeric_limits<int>::max(), (juce::int64) bottom - top);
    return { left, top, (int) width, (int) height };
}

void setBoundsWithTransform (juce::Component& component, juce::Rectangle<float> area)
{
    const auto bounds = getEnclosingIntRectangle (area);
    component.setTransform ({});
    component.setBounds (bounds);

    if (bounds.isEmpty() || area.isEmpty())
        return;

    const auto transform = rectToRectTransform (bounds.toFloat(), area);

    // A size so small that the scale underflows would leave a transform without an inverse.
    if (! transform.isSingularity())
        component.setTransform (transform);
}
} // namespace TarvikLabs::UILoading

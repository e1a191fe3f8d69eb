#include "framework/ui/canvas/CanvasSizing.h"

#include <algorithm>
#include <cmath>

namespace tarvik
{
int maxWidthForDisplays (const CanvasSpec& spec, std::span<const juce::Rectangle<int>> userAreas)
{
    const juce::Rectangle<int>* largest = nullptr;

    // Areas are compared in 64 bits; on a tie the first display wins.
    for (const auto& area : userAreas)
        if (largest == nullptr
            || (juce::int64) area.getWidth() * area.getHeight()
                   > (juce::int64) largest->getWidth() * largest->getHeight())
            largest = &area;

    if (largest == nullptr || largest->getWidth() <= 0 || largest->getHeight() <= 0)
        return spec.scaleLimitedMaxWidth();

    const auto heightLimitedWidth =
        (juce::int64) spec.logicalWidth() * largest->getHeight() / (juce::int64) spec.logicalHeight();
    const auto fitWidth = (int) std::min ((juce::int64) largest->getWidth(), heightLimitedWidth);

    // A window may reach beyond a small display rather than open below its default size.
    if (fitWidth < spec.defaultWidth())
        return spec.defaultWidth();

    return std::min (std::max (spec.defaultWidth(), spec.scaleLimitedMaxWidth()), fitWidth);
}

int initialWidthForDisplay (const CanvasSpec& spec, std::optional<juce::Rectangle<int>> primaryUserArea)
{
    if (! primaryUserArea.has_value())
        return spec.defaultWidth();

    const auto limit = (int) std::floor (std::min ((double) primaryUserArea->getHeight() * 0.9 * spec.aspectRatio(),
                                                   (double) primaryUserArea->getWidth() * 0.9));

    if (spec.defaultWidth() < spec.minWidth())
        return spec.minWidth();

    return std::min (std::max (spec.minWidth(), limit), spec.defaultWidth());
}

int constrainedWidth (const CanvasSpec& spec, int maxWidth, juce::Rectangle<int> proposed, bool widthFollowsHeight)
{
    const auto width =
        widthFollowsHeight
            ? juce::roundToInt ((double) spec.logicalWidth() * proposed.getHeight() / (double) spec.logicalHeight())
            : proposed.getWidth();

    if (width < spec.minWidth())
        return spec.minWidth();

    return std::min (std::max (spec.minWidth(), maxWidth), width);
}
} // namespace tarvik

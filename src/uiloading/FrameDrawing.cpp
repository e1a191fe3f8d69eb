/*
 * Holds the drawing and hit-testing steps that the picture components share, as free functions
 * that keep no state between calls. Drawing a frame pair first looks for the display under the
 * component, picks a resolution from its scale, then stretches the frame over the rectangle from
 * getDrawArea. Hit-testing works on whole-pixel local bounds instead, and maps the point into the
 * mask's own pixels.
 */
#include "uiloading/FrameDrawing.h"

#include <cmath>
#include <limits>

namespace TarvikLabs::UILoading
{
namespace
{
const juce::Displays::Display* findDisplayAtCentre (const juce::Component& component)
{
    const auto bounds = component.getScreenBounds();

    // Without a width there is no meaningful centre to look up, and null lets findPairDisplay go
    // on to the window.
    if (bounds.getWidth() <= 0)
        return nullptr;

    return juce::Desktop::getInstance().getDisplays().getDisplayForPoint (bounds.getCentre());
}

/** The display that decides between the pair's two resolutions: the component's own, else its window's. */
const juce::Displays::Display* findPairDisplay (const juce::Component& component)
{
    if (component.isShowing())
        if (auto* display = findDisplayAtCentre (component))
            return display;

    // A component without a parent is its own top level, so the desktop check is what tells a real
    // window from a detached component.
    if (auto* top = component.getTopLevelComponent(); top != nullptr && top->isOnDesktop())
        return findDisplayAtCentre (*top);

    return nullptr;
}
} // namespace

juce::Rectangle<float> getDrawArea (const juce::Component& component)
{
    const auto& properties = component.getProperties();

    // One missing property is enough to fall back to the whole bounds, so a partly filled set
    // never mixes with default zeros.
    for (const auto* name : { "floatX", "floatY", "floatW", "floatH" })
        if (! properties.contains (name))
            return component.getLocalBounds().toFloat();

    return { static_cast<float> (properties["floatX"]), static_cast<float> (properties["floatY"]),
             static_cast<float> (properties["floatW"]), static_cast<float> (properties["floatH"]) };
}

void drawFallback (juce::Graphics& g, const juce::Component& component, const juce::String& text)
{
    g.setColour (juce::Colours::darkgrey.withAlpha (0.3f));
    g.fillAll();
    g.setColour (juce::Colours::white);
    g.drawText (text, component.getLocalBounds(), juce::Justification::centred, true);
}

bool isUnitScale (double scale) noexcept
{
    // Infinity and NaN both give false here, before they can enter the arithmetic below.
    if (! std::isfinite (scale))
        return scale == 1.0;

    const auto difference = std::abs (scale - 1.0);
    // The tolerance is relative and only absorbs rounding: 1.0 gives a difference of 0 and passes,
    // while 1.25 gives 0.25 against about 2.8e-16 and fails.
    return difference <= std::numeric_limits<double>::denorm_min()
           || difference <= std::numeric_limits<double>::epsilon() * std::max (1.0, std::abs (scale));
}

void drawFromFramePair (const ImageFramePair& pair, juce::Graphics& g, int frameIndex, const juce::Component& component)
{
    const auto* display = findPairDisplay (component);
    // A scale of 1.5 already takes the double-resolution list; 1.0, anything lower and an unknown
    // display take the standard one.
    const auto& frames = (display != nullptr && display->scale > 1.0) ? pair.frames2x : pair.frames1x;

    // The range check has to come first, since indexing an OwnedArray out of range gives a null
    // pointer. The other resolution is not tried instead.
    if (! juce::isPositiveAndBelow (frameIndex, frames.size()) || ! frames[frameIndex]->isValid())
        return;

    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
    g.drawImage (*frames[frameIndex], getDrawArea (component), juce::RectanglePlacement::stretchToFit, false);
}

bool hitTestWithMask (const juce::Component& component, int x, int y, const juce::Image& mask, juce::uint8 threshold)
{
    bool clicksOnSelf = false, clicksOnChildren = false;
    component.getInterceptsMouseClicks (clicksOnSelf, clicksOnChildren);

    // Points outside are refused before the mask is looked at, which also keeps the divisions
    // below from meeting a zero width or height.
    if (! clicksOnSelf || ! component.getLocalBounds().contains (x, y))
        return false;

    if (! mask.isValid())
        return true;

    // Single precision and truncation, so that a point maps to the same mask pixel however the mask is scaled.
    const auto maskX = static_cast<int> (
        static_cast<float> (x) * (static_cast<float> (mask.getWidth()) / static_cast<float> (component.getWidth())));
    // A mask 200 high over a component 100 high takes y = 30 to mask row 60.
    const auto maskY = static_cast<int> (
        (static_cast<float> (mask.getHeight()) / static_cast<float> (component.getHeight())) * static_cast<float> (y));

    if (! juce::isPositiveAndBelow (maskX, mask.getWidth()) || ! juce::isPositiveAndBelow (maskY, mask.getHeight()))
        return false;

    // The comparison is strict: with a threshold of 127, alpha 127 misses and 128 hits.
    return mask.getPixelAt (maskX, maskY).getAlpha() > threshold;
}
} // namespace TarvikLabs::UILoading

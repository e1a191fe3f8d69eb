#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <concepts>

namespace TarvikLabs::UILoading
{
/** Free functions that map layout rectangles onto a component's coordinates. Pure, any thread, except
    setBoundsWithTransform, which touches a component and so belongs to the message thread.
*/

/** Moves from's origin to 0, scales from's size to to's, then moves to to's origin. Where from has no positive size
    the scale is 0, so everything collapses onto to's origin in that direction instead of dividing by zero.
*/
juce::AffineTransform rectToRectTransform (juce::Rectangle<float> from, juce::Rectangle<float> to);

/** The bounding box of r's corners under rectToRectTransform (from, to). */
juce::Rectangle<float> mapRectangle (juce::Rectangle<float> from, juce::Rectangle<float> to, juce::Rectangle<float> r);

/** The smallest whole-pixel rectangle that contains area, each edge limited to the int range. An area that is not
    finite gives the empty rectangle at the origin.
*/
juce::Rectangle<int> getEnclosingIntRectangle (juce::Rectangle<float> area);

/** Gives the component the enclosing whole-pixel bounds of area and a transform that makes it cover area exactly. An
    area without width or height gets those bounds and no transform, since no transform can shrink a size to nothing.
*/
void setBoundsWithTransform (juce::Component& component, juce::Rectangle<float> area);

/** The same through anything that points at a component; a null pointer is left alone. */
template <typename Pointer>
requires requires (Pointer& p)
{
    {
        *p
        } -> std::convertible_to<juce::Component&>;
}
void setBoundsWithTransform (Pointer& component, juce::Rectangle<float> area)
{
    if (component != nullptr)
        setBoundsWithTransform (*component, area);
}
} // namespace TarvikLabs::UILoading

#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace TarvikLabs::UILoading
{
/** How the picture components draw and hit-test, shared by all of them. Message thread only. */

/** A picture at standard and at double resolution, for components whose layout names both. */
struct ImageFramePair
{
    juce::OwnedArray<juce::Image> frames1x;
    juce::OwnedArray<juce::Image> frames2x;
};

/** The layout's sub-pixel rectangle ("floatX", "floatY", "floatW", "floatH") when the component has all four
    properties, else its local bounds.
*/
juce::Rectangle<float> getDrawArea (const juce::Component&);

/** What a component shows when it has nothing to draw: a faint grey fill and the text in white, centred and
    shortened with an ellipsis, in the context's current font.
*/
void drawFallback (juce::Graphics&, const juce::Component&, const juce::String& text);

/** True for a display scale that counts as 100 %. */
bool isUnitScale (double scale) noexcept;

/** Draws frame frameIndex of the pair over the component's drawing area: the double-resolution frame on a display
    scaled above 1.0, else the standard one. Nothing when that frame is missing.
*/
void drawFromFramePair (const ImageFramePair&, juce::Graphics&, int frameIndex, const juce::Component&);

/** True when (x, y) is inside the component, the component takes clicks, and the mask (stretched over the component)
    is more opaque than threshold there. A null mask hits everywhere inside.
*/
bool hitTestWithMask (const juce::Component&, int x, int y, const juce::Image& mask, juce::uint8 threshold);
} // namespace TarvikLabs::UILoading

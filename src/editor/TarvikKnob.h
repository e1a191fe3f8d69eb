#pragma once

#include "framework/ui/widgets/Slider.h"

namespace orv
{
/** The product's knob: a rotary slider, dragged up and down, drawn as the frame of its film strip that matches its
    value, from the first frame at the start of the range to the last at the end, with the gold focus ring when the
    keyboard has reached it. Message thread only.
*/
class TarvikKnob : public tarvik::Slider
{
public:
    /** Without frames the knob is drawn as a grey patch. */
    explicit TarvikKnob (juce::OwnedArray<juce::Image> frames);

    /** The film-strip frame for the current value: the value's proportion of the range times the last index, rounded
        to the nearest index (a half to the even one).
    */
    int getFrameIndex();

    int getNumFrames() const noexcept { return frames.size(); }

    void paint (juce::Graphics&) override;
    void focusGained (FocusChangeType) override;
    void focusLost (FocusChangeType) override;

private:
    juce::OwnedArray<juce::Image> frames;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TarvikKnob)
};
} // namespace orv

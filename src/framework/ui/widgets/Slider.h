#pragma once

#include "framework/ui/theme/SliderDrawingOptions.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace tarvik
{
/** The framework's slider, drawn by whatever paints it (the look and feel, or a film strip in a product's knob). It
    adds to the plain slider: fine adjustment while a fine-adjust modifier is held, during a drag (fineFactor of the
    speed) and from the keyboard (a tenth of a step, never less than the interval); Alt-click to return to the
    double-click value; and it ignores a press made with the host's chord, Ctrl with a Windows key, from press to
    release. It takes keyboard focus from the Tab key only: arrows step it, Home and End go to the ends.
    Message thread only.
*/
class Slider : public juce::Slider, public SliderDrawingOptions
{
public:
    Slider (SliderStyle style, TextEntryBoxPosition textBoxPosition);

    /** The share of the mouse's movement that a drag follows while a fine-adjust modifier is held. */
    float fineFactor = 0.25f;

    /** Linear styles only: the pixels that a drag over the whole range spans. 0 or less: the length of the track that
        the look and feel lays out.
    */
    float linearTrackLength = 0.0f;

    /** Linear styles only: multiplies the speed of a drag, which is the range over the track length. */
    float linearDragScale = 1.0f;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    bool keyPressed (const juce::KeyPress&) override;

private:
    bool isLinear() const;
    void useLinearDragSpeed();

    bool hostChordDown = false;
    bool altResetDown = false;

    // The drag hands the slider a position of its own, which moves by the mouse's movement times the fine factor,
    // so that pressing or releasing a modifier mid-drag changes the speed from there on without a jump.
    juce::Point<float> virtualPosition;
    juce::Point<float> lastPosition;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Slider)
};
} // namespace tarvik

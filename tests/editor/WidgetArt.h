#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <initializer_list>

namespace test
{
/** Frames of one colour each, the size given. */
juce::OwnedArray<juce::Image>
solidFrames (std::initializer_list<juce::Colour> colours, int width = 10, int height = 10);

/** A knob's film strip: a dark disc whose pointer turns from -135 to +135 degrees over the frames. */
juce::OwnedArray<juce::Image> knobStrip (int numFrames, int size);

/** A button's four frames, normal, lit, pressed and lit while pressed, with its label. */
juce::OwnedArray<juce::Image> buttonFrames (const juce::String& label, int width, int height);

/** A transparent canvas of the size with an opaque vertical bar, width pixels wide, from x. */
juce::Image barImage (int canvasWidth, int canvasHeight, int x, int width);

/** The component as drawn at the scale, over a light grey ground, so that what it leaves transparent shows. */
juce::Image snapshotOnGround (juce::Component& c, float scale);

} // namespace test

#include "../framework/ui/widgets/WidgetFixture.h"
#include "WidgetArt.h"

#include "editor/OrvColours.h"
#include "editor/TarvikKnob.h"

#include <gtest/gtest.h>

namespace
{
const juce::Colour red (0xffff0000), green (0xff00ff00), blue (0xff0000ff), white (0xffffffff);

juce::OwnedArray<juce::Image> numberedFrames (int n)
{
    juce::OwnedArray<juce::Image> frames;

    for (int i = 0; i < n; ++i)
        frames.add (std::make_unique<juce::Image> (juce::Image::ARGB, 1, 1, true));

    return frames;
}
} // namespace

TEST (TarvikKnob, ShowsTheFrameNearestItsValueAHalfGoingToTheEvenOne)
{
    struct Case
    {
        int frames;
        double value;
        int expected;
    };

    // (frames - 1) x value, by hand: 63.5 -> 64 and 2.5 -> 2 are halves, 1.5 -> 2 too.
    const Case cases[] = {
        { 128, 0.5, 64 }, { 128, 0.0, 0 }, { 128, 1.0, 127 }, { 6, 0.5, 2 },   { 4, 0.5, 2 },
        { 4, 0.49, 1 },   { 1, 0.7, 0 },   { 11, 0.34, 3 },   { 11, 0.36, 4 },
    };

    for (const auto& c : cases)
    {
        orv::TarvikKnob knob (numberedFrames (c.frames));
        knob.setRange (0.0, 1.0, 0.0);
        knob.setValue (c.value, juce::dontSendNotification);
        EXPECT_EQ (knob.getFrameIndex(), c.expected) << c.frames << " frames at " << c.value;
    }
}

TEST (TarvikKnob, AsksItsRangeWhereTheValueSitsOnTheDial)
{
    orv::TarvikKnob knob (numberedFrames (128));

    // Skewed so that 0.25 sits halfway round, as a parameter's range does after the attachment hands it over.
    juce::NormalisableRange<double> skewed (0.0, 1.0);
    skewed.setSkewForCentre (0.25);
    knob.setNormalisableRange (skewed);
    knob.setValue (0.25, juce::dontSendNotification);
    EXPECT_EQ (knob.getFrameIndex(), 64);

    knob.setNormalisableRange (juce::NormalisableRange<double> (-12.0, 12.0, 0.1));
    knob.setValue (12.0, juce::dontSendNotification);
    EXPECT_EQ (knob.getFrameIndex(), 127);
}

TEST (TarvikKnob, DrawsThatFrameStretchedOrAGreyPatchWithoutFrames)
{
    orv::TarvikKnob knob (test::solidFrames ({ red, green, blue, white }, 4, 4));
    knob.setBounds (0, 0, 60, 60);
    knob.setRange (0.0, 1.0, 0.0);
    knob.setValue (0.7, juce::dontSendNotification);

    // 3 x 0.7 = 2.1: the third frame, over all of the knob (at the middles of its corner pixels, 15 drawn apiece).
    const auto image = knob.createComponentSnapshot (knob.getLocalBounds());
    EXPECT_EQ (image.getPixelAt (7, 7), blue);
    EXPECT_EQ (image.getPixelAt (52, 52), blue);

    orv::TarvikKnob bare ({});
    bare.setBounds (0, 0, 20, 20);
    const auto patch = bare.createComponentSnapshot (bare.getLocalBounds()).getPixelAt (10, 10);
    EXPECT_NEAR (patch.getFloatAlpha(), 0.3f, 0.01f);
    EXPECT_TRUE (test::near (patch.withAlpha (1.0f), juce::Colour (0xff555555), 3)); // 8-bit premultiplied
}

TEST (TarvikKnob, ShowsTheGoldRingWhenTabbedToAndNotWhenClickedTo)
{
    juce::Component panel;
    panel.setBounds (0, 0, 200, 100);
    orv::TarvikKnob first (test::solidFrames ({ blue }, 4, 4)), second (test::solidFrames ({ blue }, 4, 4));
    first.setBounds (0, 0, 100, 100);
    second.setBounds (100, 0, 100, 100);
    panel.addAndMakeVisible (first);
    panel.addAndMakeVisible (second);
    test::WidgetWindow window (panel);

    // A 100-pixel knob: a ring 3 pixels thick along its edge.
    const auto ringPixel = [] (orv::TarvikKnob& k)
    { return k.createComponentSnapshot (k.getLocalBounds()).getPixelAt (50, 1); };

    first.grabKeyboardFocus();
    ASSERT_TRUE (window.pressKey (juce::KeyPress (juce::KeyPress::tabKey)));
    ASSERT_TRUE (second.hasKeyboardFocus (false));
    EXPECT_EQ (ringPixel (second), orv::goldAccentColour);
    EXPECT_EQ (ringPixel (first), blue);

    // A click that takes the focus hides the ring, and focus that code moves afterwards keeps it hidden.
    first.setMouseClickGrabsKeyboardFocus (true);
    window.click ({ 50.0f, 50.0f });
    ASSERT_TRUE (first.hasKeyboardFocus (false));
    EXPECT_EQ (ringPixel (first), blue);

    second.grabKeyboardFocus();
    EXPECT_EQ (ringPixel (second), blue);
}

TEST (TarvikKnob, IsASliderToScreenReadersWithItsTitle)
{
    orv::TarvikKnob knob (test::solidFrames ({ blue }));
    knob.setRange (-12.0, 12.0, 0.1);
    knob.setValue (1.5, juce::dontSendNotification);
    knob.setTitle ("Output");
    knob.setBounds (0, 0, 50, 50);
    test::WidgetWindow window (knob); // only a component in a window is known to screen readers

    auto* handler = knob.getAccessibilityHandler();
    ASSERT_NE (handler, nullptr);
    EXPECT_EQ (handler->getRole(), juce::AccessibilityRole::slider);
    EXPECT_EQ (handler->getTitle(), "Output");
    ASSERT_NE (handler->getValueInterface(), nullptr);
    EXPECT_DOUBLE_EQ (handler->getValueInterface()->getCurrentValue(), 1.5);
}

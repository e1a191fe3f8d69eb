#include "WidgetFixture.h"

#include "framework/ui/widgets/Slider.h"

#include <gtest/gtest.h>

namespace
{
using Mods = juce::ModifierKeys;

const Mods none;
const Mods shift (Mods::shiftModifier);
const Mods ctrl (Mods::ctrlModifier);
const Mods alt (Mods::altModifier);

/** A knob-style slider over 0 to 1 at 0.5, 100 pixels square, that counts the gestures it starts. */
struct SliderTest : ::testing::Test
{
    SliderTest()
    {
        slider.setRange (0.0, 1.0, 0.0);
        slider.setValue (0.5, juce::dontSendNotification);
        slider.setDoubleClickReturnValue (true, 0.3, Mods::altModifier);
        slider.setBounds (0, 0, 100, 100);
        slider.onDragStart = [this] { ++gestures; };
    }

    /** Drags up by the distance, in pixels, with the modifiers. */
    void dragUp (float pixels, Mods keys, bool windowsKey = false)
    {
        pointer.holdWindowsKey (windowsKey);
        pointer.press (centre, keys);
        pointer.dragTo (centre.translated (0.0f, -pixels), keys);
        pointer.release (keys);
        pointer.holdWindowsKey (false);
    }

    tarvik::Slider slider { juce::Slider::RotaryVerticalDrag, juce::Slider::NoTextBox };
    test::WidgetWindow pointer { slider };
    const juce::Point<float> centre { 50.0f, 50.0f };
    int gestures = 0;
};
} // namespace

TEST_F (SliderTest, IsReachedByTabAloneAndNeverVelocityDragged)
{
    EXPECT_TRUE (slider.getWantsKeyboardFocus());
    EXPECT_FALSE (slider.getMouseClickGrabsKeyboardFocus());
    EXPECT_FALSE (slider.getSliderSnapsToMousePosition());
    EXPECT_FALSE (slider.getVelocityBasedMode());
    EXPECT_EQ (slider.getMouseDragSensitivity(), 350);
}

TEST_F (SliderTest, DragsOverTheRangeIn350PixelsOr1400WithAFineModifier)
{
    struct Case
    {
        const char* what;
        Mods keys;
        bool windowsKey;
        double expected;
    };

    // 35 pixels are a tenth of the range, or a quarter of that when fine; the host's chord is no drag at all.
    const Case cases[] = {
        { "plain", none, false, 0.6 },    { "shift", shift, false, 0.525 },    { "ctrl", ctrl, false, 0.525 },
        { "windows", none, true, 0.525 }, { "ctrl+windows", ctrl, true, 0.5 },
    };

    for (const auto& c : cases)
    {
        slider.setValue (0.5, juce::dontSendNotification);
        gestures = 0;
        dragUp (35.0f, c.keys, c.windowsKey);

        EXPECT_NEAR (slider.getValue(), c.expected, 1e-9) << c.what;
        EXPECT_EQ (gestures, c.keys == ctrl && c.windowsKey ? 0 : 1) << c.what;
    }
}

TEST_F (SliderTest, AModifierChangedMidDragChangesOnlyTheSpeedFromThereOn)
{
    pointer.press (centre);
    pointer.dragTo (centre.translated (0.0f, -35.0f));
    EXPECT_NEAR (slider.getValue(), 0.6, 1e-9);

    // Shift goes down: the next 35 pixels count a quarter, and nothing jumps when it does.
    pointer.dragTo (centre.translated (0.0f, -35.0f), shift);
    EXPECT_NEAR (slider.getValue(), 0.6, 1e-9);
    pointer.dragTo (centre.translated (0.0f, -70.0f), shift);
    EXPECT_NEAR (slider.getValue(), 0.625, 1e-9);

    // And up again: full speed, from where the slider is.
    pointer.dragTo (centre.translated (0.0f, -105.0f));
    EXPECT_NEAR (slider.getValue(), 0.725, 1e-9);
    pointer.release();
}

TEST_F (SliderTest, AltClickReturnsToTheDoubleClickValueAndNoDragFollows)
{
    pointer.press (centre, alt);
    EXPECT_DOUBLE_EQ (slider.getValue(), 0.3);

    pointer.dragTo (centre.translated (0.0f, -35.0f), alt);
    pointer.release (alt);
    EXPECT_DOUBLE_EQ (slider.getValue(), 0.3);
    EXPECT_EQ (gestures, 1);

    // Alt with Shift or Ctrl is no reset: the press is an ordinary one.
    for (const auto& keys :
         { Mods (Mods::altModifier | Mods::shiftModifier), Mods (Mods::altModifier | Mods::ctrlModifier) })
    {
        slider.setValue (0.5, juce::dontSendNotification);
        pointer.click (centre, keys);
        EXPECT_DOUBLE_EQ (slider.getValue(), 0.5) << keys.getRawFlags();
    }
}

TEST_F (SliderTest, TheHostsChordIsIgnoredFromPressToReleaseAndOnADoubleClick)
{
    pointer.holdWindowsKey (true);
    pointer.doubleClick (centre, ctrl);
    pointer.press (centre, ctrl);
    pointer.dragTo (centre.translated (0.0f, -35.0f), ctrl);
    pointer.release (ctrl);

    EXPECT_DOUBLE_EQ (slider.getValue(), 0.5);
    EXPECT_EQ (gestures, 0);

    // A plain double click does return it, so the double click itself is not what was switched off.
    pointer.holdWindowsKey (false);
    pointer.doubleClick (centre);
    EXPECT_DOUBLE_EQ (slider.getValue(), 0.3);
}

TEST_F (SliderTest, ArrowKeysStepByTheIntervalOrAHundredthAndHomeAndEndGoToTheEnds)
{
    struct Case
    {
        double minimum, maximum, interval;
        int keyCode;
        Mods keys;
        double expected;
    };

    using Key = juce::KeyPress;

    // Starting from the middle of each range; the fine step is a tenth, but never less than the interval.
    const Case cases[] = {
        { 0.0, 1.0, 0.0, Key::upKey, none, 0.51 },      { 0.0, 1.0, 0.0, Key::rightKey, none, 0.51 },
        { 0.0, 1.0, 0.0, Key::downKey, none, 0.49 },    { 0.0, 1.0, 0.0, Key::leftKey, none, 0.49 },
        { 0.0, 1.0, 0.0, Key::upKey, shift, 0.501 },    { 0.0, 1.0, 0.0, Key::downKey, ctrl, 0.499 },
        { 0.0, 1.0, 0.0, Key::homeKey, none, 0.0 },     { 0.0, 1.0, 0.0, Key::endKey, shift, 1.0 },
        { -12.0, 12.0, 0.1, Key::upKey, none, 0.1 },    { -12.0, 12.0, 0.1, Key::upKey, shift, 0.1 },
        { -12.0, 12.0, 0.1, Key::downKey, ctrl, -0.1 }, { 0.0, 8.0, 2.0, Key::upKey, shift, 6.0 },
        { 0.0, 100.0, 5.0, Key::downKey, none, 45.0 },  { -12.0, 12.0, 0.1, Key::endKey, none, 12.0 },
    };

    slider.grabKeyboardFocus();

    for (const auto& c : cases)
    {
        slider.setRange (c.minimum, c.maximum, c.interval);
        slider.setValue ((c.minimum + c.maximum) / 2.0, juce::dontSendNotification);

        EXPECT_TRUE (pointer.pressKey (Key (c.keyCode, c.keys, 0)));
        EXPECT_NEAR (slider.getValue(), c.expected, 1e-9) << c.minimum << ".." << c.maximum << " key " << c.keyCode;
    }
}

TEST_F (SliderTest, KeysAreHeldToTheRangeAndOthersAreLeftAlone)
{
    slider.grabKeyboardFocus();
    slider.setValue (0.995, juce::dontSendNotification);
    EXPECT_TRUE (pointer.pressKey (juce::KeyPress (juce::KeyPress::upKey)));
    EXPECT_DOUBLE_EQ (slider.getValue(), 1.0);

    EXPECT_FALSE (slider.keyPressed (juce::KeyPress ('a')));
    EXPECT_FALSE (slider.keyPressed (juce::KeyPress (juce::KeyPress::pageUpKey)));

    slider.setEnabled (false);
    EXPECT_FALSE (slider.keyPressed (juce::KeyPress (juce::KeyPress::downKey)));
    EXPECT_DOUBLE_EQ (slider.getValue(), 1.0);
}

TEST (LinearSlider, ATrackLengthOfItsOwnAndADragScaleSetTheSpeed)
{
    tarvik::Slider slider (juce::Slider::LinearHorizontal, juce::Slider::NoTextBox);
    slider.setRange (0.0, 1.0, 0.0);
    slider.setValue (0.25, juce::dontSendNotification);
    slider.setBounds (0, 0, 300, 40);
    slider.linearTrackLength = 200.0f;
    slider.linearDragScale = 2.0f;
    test::WidgetWindow pointer (slider);

    // 200 pixels of track at twice the speed: 25 pixels to the right are a quarter of the range.
    pointer.press ({ 100.0f, 20.0f });
    pointer.dragTo ({ 125.0f, 20.0f });
    pointer.release();

    EXPECT_NEAR (slider.getValue(), 0.5, 1e-9);
}

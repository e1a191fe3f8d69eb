/*
 * Runs real mouse, key and wheel input through a slider bound to a parameter, and counts the
 * change gestures a host would hear. The first test plays scripted sessions in which a drag is
 * released, cut short or loses its binding, and demands that begins and ends pair up. The second
 * goes the other way, from parameter to slider, where no gesture may arise. Both share a fixture
 * whose members depend on one another in the order they are declared.
 */
#include "../widgets/WidgetFixture.h"
#include "GestureCount.h"

#include "framework/ui/canvas/SliderBinding.h"
#include "framework/ui/widgets/Slider.h"
#include "support/ParameterHost.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{
juce::AudioProcessorValueTreeState::ParameterLayout oneSkewedParameter()
{
    // The skew of 0.5 makes a linear slider mapping fail: plain 0 lies halfway along -12 to 12,
    // but its normalised value is the square root of 0.5, about 0.707.
    juce::AudioProcessorValueTreeState::ParameterLayout layout;
    layout.add (std::make_unique<juce::AudioParameterFloat> (
        juce::ParameterID { "drive", 1 }, "Drive", juce::NormalisableRange<float> (-12.0f, 12.0f, 0.0f, 0.5f), 0.0f));
    return layout;
}

/** A skewed parameter of a host, and a slider bound to it in a window of its own, with the keyboard focus. */
struct BoundSlider
{
    BoundSlider()
    {
        // The slider is already in its window here, because the members are built before this body
        // runs; the focus grab depends on that.
        slider.setBounds (100, 100, 200, 200);
        slider.grabKeyboardFocus();
    }

    juce::Point<float> centre() const { return slider.getBounds().getCentre().toFloat(); }
    float normalised() const { return host.parameter ("drive").getValue(); }

    void turnWheel()
    {
        // The event enters through the window's peer, at the slider's centre, so it takes the
        // normal route to the component under that point instead of calling the slider directly.
        widgetWindow.window.getPeer()->handleMouseWheel (juce::MouseInputSource::InputSourceType::mouse, centre(),
                                                         juce::Time::currentTimeMillis(),
                                                         { 0.0f, 0.5f, false, false, false });
    }

    // Members are destroyed in reverse order: the binding goes first, while its slider and
    // parameter exist, and the gesture counter stops listening before the host goes. Reordering
    // them would break both.
    test::ParameterHost host { oneSkewedParameter() };
    test::GestureCount gestures { host.parameter ("drive") };
    tarvik::Slider slider { juce::Slider::RotaryVerticalDrag, juce::Slider::NoTextBox };
    test::WidgetWindow widgetWindow { slider };
    std::unique_ptr<tarvik::SliderBinding> binding =
        std::make_unique<tarvik::SliderBinding> (host.parameter ("drive"), slider);
};
} // namespace

TEST (SliderBinding, EveryGestureThatTheSliderBeginsEndsWhateverEndsIt)
{
    using Session = std::function<void (BoundSlider&)>;
    const auto press = [] (BoundSlider& t) { t.widgetWindow.press (t.centre()); };
    const auto dragUp = [] (BoundSlider& t) { t.widgetWindow.dragTo (t.centre() - juce::Point<float> (0, 80)); };
    // Both drags are measured from the centre, so this one lies 80 pixels beyond the first and is
    // a real movement after it.
    const auto dragFurther = [] (BoundSlider& t) { t.widgetWindow.dragTo (t.centre() - juce::Point<float> (0, 160)); };
    const auto release = [] (BoundSlider& t) { t.widgetWindow.release(); };
    const auto bindingGoes = [] (BoundSlider& t) { t.binding.reset(); };
    // Ends the gesture while the mouse button is still down. A later movement must then open a
    // second gesture, while a bare release must not send a second end.
    const auto endEarly = [] (BoundSlider& t) { t.binding->endGesture(); };
    const auto upKey = [] (BoundSlider& t) { t.widgetWindow.pressKey (juce::KeyPress (juce::KeyPress::upKey)); };
    const auto wheel = [] (BoundSlider& t) { t.turnWheel(); };

    const struct
    {
        const char* what;
        std::vector<Session> steps;
        int gestures;
        // Only the press without movement expects the parameter to stay put, so the other cases
        // can leave this out.
        bool moves = true;
    } cases[] {
        { "a press, a drag and the release", { press, dragUp, release }, 1 },
        { "a press without movement, and the binding goes before the release",
          { press, bindingGoes, release },
          1,
          false },
        { "a drag, and the binding goes before the release", { press, dragUp, bindingGoes, release }, 1 },
        { "a drag ended early, that goes on as a new gesture", { press, dragUp, endEarly, dragFurther, release }, 2 },
        { "a drag ended early, that only comes to its release", { press, dragUp, endEarly, release }, 1 },
        { "a key in the middle of a drag", { press, dragUp, upKey, dragFurther, release }, 1 },
        { "two keys", { upKey, upKey }, 2 },
        { "a wheel turn", { wheel }, 1 },
    };

    for (const auto& c : cases)
    {
        // A new fixture for each case starts the counts at zero and the parameter at its default,
        // so one session cannot affect the next.
        BoundSlider t;
        const auto before = t.normalised();

        for (const auto& step : c.steps)
            step (t);

        // Checked before the binding is dropped below, so a gesture left open by the session
        // cannot be closed by the binding's end and pass unnoticed.
        EXPECT_TRUE (t.gestures.balanced())
            << c.what << ": " << t.gestures.begins << " begun, " << t.gestures.ends << " ended";
        EXPECT_EQ (t.gestures.begins, c.gestures) << c.what;
        EXPECT_EQ (t.normalised() != before, c.moves) << c.what << ": whether the parameter moved";
        t.binding.reset();
    }
}

TEST (SliderBinding, TheSliderFollowsTheParameterOnItsOwnRangeAndMakesNoGestureOfIt)
{
    BoundSlider t;
    auto& slider = t.slider;
    auto& parameter = t.host.parameter ("drive");

    for (const auto plain : { -12.0f, -3.0f, 0.0f, 7.5f, 12.0f })
    {
        t.host.set ("drive", plain);
        EXPECT_NEAR (slider.getValue(), plain, 1.0e-5) << plain;

        // The slider's travel is the parameter's normalised value, skew and all.
        EXPECT_NEAR (slider.valueToProportionOfLength (slider.getValue()), t.normalised(), 1.0e-6) << plain;
    }

    // The sum is zero only if there was neither a begin nor an end; a balanced pair would fail as
    // well, since a host could take it for a user's edit.
    EXPECT_EQ (t.gestures.begins + t.gestures.ends, 0);
    EXPECT_NEAR (slider.getDoubleClickReturnValue(), 0.0, 1.0e-5);
    EXPECT_EQ (slider.getTextFromValue (7.5), parameter.getText (parameter.convertTo0to1 (7.5f), 0));
}

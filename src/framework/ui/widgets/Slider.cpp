/*
 * Sorts each press, in mouseDown, into a host-chord press, an Alt reset or an ordinary drag, and
 * holds that choice in two flags until mouseUp, whatever the modifiers do meanwhile. Only an
 * ordinary press passes its down, drag and up to the base class. The fine-adjust modifier, in
 * contrast, is read afresh on every move. Keys bypass the drag and set the value directly.
 */
#include "framework/ui/widgets/Slider.h"

#include "framework/ui/widgets/ModifierRules.h"

#include <algorithm>

namespace tarvik
{
namespace
{
constexpr int fullRangeDragPixels = 350;
constexpr double unsteppedKeyShare = 0.01;
constexpr double fineKeyShare = 0.1;

/** Alt-click: of Ctrl and Alt only Alt, and neither Shift nor a Windows key. */
bool isAltReset (const juce::ModifierKeys& mods)
{
    return mods.isAltDown() && ! mods.isCtrlDown() && ! mods.isShiftDown() && ! isWindowsKeyDown();
}
} // namespace

Slider::Slider (SliderStyle style, TextEntryBoxPosition textBoxPosition) : juce::Slider (style, textBoxPosition)
{
    setWantsKeyboardFocus (true);
    setMouseClickGrabsKeyboardFocus (false);
    setSliderSnapsToMousePosition (false);
    const auto ctrlAlt = juce::ModifierKeys::ctrlModifier | juce::ModifierKeys::altModifier;
    // The false turns off JUCE's switch to velocity mode by a held modifier, so a Ctrl drag stays
    // an absolute one that fineFactor can slow.
    setVelocityModeParameters (1.0, 1, 0.0, false, static_cast<juce::ModifierKeys::Flags> (ctrlAlt));
    setMouseDragSensitivity (fullRangeDragPixels);
}

void Slider::mouseDown (const juce::MouseEvent& e)
{
    if (isHostChord (e.mods))
    {
        hostChordDown = true;
        return;
    }

    hostChordDown = false;

    if (isAltReset (e.mods))
    {
        // The reset happens on the press; the flag then keeps the drag and release from the base
        // class, whose mouseDown was not called.
        altResetDown = true;
        juce::Slider::mouseDoubleClick (e);
        return;
    }

    altResetDown = false;
    virtualPosition = e.position;
    // Movement is measured on the screen, so it stays right even if the component moves under the
    // mouse.
    lastPosition = e.getScreenPosition().toFloat();

    // Worked out on every press, before the base class starts its drag, so a resized track or a
    // changed linearDragScale counts from the next press.
    if (isLinear())
        useLinearDragSpeed();

    juce::Slider::mouseDown (e);
}

void Slider::mouseDrag (const juce::MouseEvent& e)
{
    if (hostChordDown || altResetDown)
        return;

    const auto fine = fineAdjustModifierHeld (e.mods) ? fineFactor : 1.0f;
    const auto screenPosition = e.getScreenPosition().toFloat();
    // With a fineFactor of 0.25, 40 pixels under the modifier add 10, and 20 more after its
    // release add 20: the base class sees 30.
    virtualPosition += (screenPosition - lastPosition) * fine;
    lastPosition = screenPosition;

    juce::Slider::mouseDrag (e.withNewPosition (virtualPosition));
}

void Slider::mouseUp (const juce::MouseEvent& e)
{
    if (altResetDown)
    {
        altResetDown = false;
        return;
    }

    if (hostChordDown)
    {
        hostChordDown = false;
        return;
    }

    juce::Slider::mouseUp (e);
}

void Slider::mouseDoubleClick (const juce::MouseEvent& e)
{
    // A double click is told after its second release, when the press is over; with the host's chord it is the host's.
    if (! isHostChord (e.mods))
        juce::Slider::mouseDoubleClick (e);
}

bool Slider::keyPressed (const juce::KeyPress& key)
{
    if (! isEnabled())
        return false;

    const auto interval = getInterval();
    // With no interval, a range of 0 to 10 gives a step of 0.1 and a fine step of 0.01; with an
    // interval of 0.5, both are 0.5.
    const auto step = interval > 0.0 ? interval : (getMaximum() - getMinimum()) * unsteppedKeyShare;

    // A step finer than the interval would be snapped straight back to where the value was.
    const auto keyStep = fineAdjustModifierHeld (key.getModifiers()) ? std::max (step * fineKeyShare, interval) : step;
    const auto code = key.getKeyCode();
    double target = 0.0;

    if (code == juce::KeyPress::upKey || code == juce::KeyPress::rightKey)
        target = getValue() + keyStep;
    else if (code == juce::KeyPress::downKey || code == juce::KeyPress::leftKey)
        target = getValue() - keyStep;
    else if (code == juce::KeyPress::homeKey)
        target = getMinimum();
    else if (code == juce::KeyPress::endKey)
        target = getMaximum();
    else
        return false;

    setValue (juce::jlimit (getMinimum(), getMaximum(), target), juce::sendNotificationSync);
    return true;
}

bool Slider::isLinear() const
{
    switch (getSliderStyle())
    {
        case LinearHorizontal:
        case LinearVertical:
        case LinearBar:
        case LinearBarVertical:
        case TwoValueHorizontal:
        case TwoValueVertical:
        case ThreeValueHorizontal:
        case ThreeValueVertical: return true;
        case Rotary:
        case RotaryHorizontalDrag:
        case RotaryVerticalDrag:
        case RotaryHorizontalVerticalDrag:
        case IncDecButtons: return false;
    }

    return false;
}

void Slider::useLinearDragSpeed()
{
    auto trackLength = linearTrackLength;

    if (trackLength <= 0.0f)
    {
        const auto track = getLookAndFeel().getSliderLayout (*this).sliderBounds;
        trackLength = static_cast<float> (isHorizontal() ? track.getWidth() : track.getHeight());
    }

    const auto scale = linearDragScale > 0.0f ? linearDragScale : 1.0f;
    // A 200-pixel track at a scale of 2 spans the range in 100 pixels. The minimum of 1 keeps a
    // tiny or empty track from giving a distance of zero.
    setMouseDragSensitivity (std::max (juce::roundToInt (trackLength / scale), 1));
}
} // namespace tarvik

/*
 * Draws a slider as one picture out of a film strip. Each paint() asks getFrameIndex() for the
 * current value's frame, stretches it over the component and lays the focus ring on top. Gaining
 * or losing the focus repaints, since the ring depends on it.
 */
#include "editor/TarvikKnob.h"

#include "editor/OrvColours.h"
#include "framework/ui/theme/FocusRing.h"
#include "framework/ui/widgets/FocusVisibility.h"

#include <cmath>

namespace orv
{
namespace
{
constexpr float focusRingThickness = 2.0f;
const juce::Colour missingArtColour = juce::Colour (0xff555555).withAlpha (0.3f);
} // namespace

TarvikKnob::TarvikKnob (juce::OwnedArray<juce::Image> framesToShow)
    : tarvik::Slider (RotaryVerticalDrag, NoTextBox),
      frames (std::move (framesToShow))
{
}

int TarvikKnob::getFrameIndex()
{
    const auto lastIndex = frames.size() - 1;

    if (lastIndex <= 0)
        return 0;

    // The range converts the value, so a skewed or custom range shows the frame of where the value sits on the dial.
    const auto proportion = juce::jlimit (0.0, 1.0, valueToProportionOfLength (getValue()));
    // Six frames at the middle of the range give 5 * 0.5 = 2.5 and so frame 2; four give 1.5,
    // which is frame 2 as well.
    const auto index = static_cast<int> (std::nearbyint (lastIndex * proportion));
    return juce::jlimit (0, lastIndex, index);
}

void TarvikKnob::paint (juce::Graphics& g)
{
    if (frames.isEmpty())
    {
        g.fillAll (missingArtColour);
        return;
    }

    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
    g.drawImage (*frames[getFrameIndex()], getLocalBounds().toFloat());
    tarvik::drawFocusRing (g, *this, goldAccentColour, focusRingThickness);
}

void TarvikKnob::focusGained (FocusChangeType cause)
{
    tarvik::noteFocusCause (*this, cause);
    repaint();
}

void TarvikKnob::focusLost (FocusChangeType)
{
    repaint();
}
} // namespace orv

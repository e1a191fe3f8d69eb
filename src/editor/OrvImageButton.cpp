/*
 * Paints a button by choosing one picture from its frames according to the pressed, toggled and
 * flash states. The flash is a timer that flips one flag and counts down, and each step repaints.
 * Without frames nothing is painted, not even the focus ring.
 */
#include "editor/OrvImageButton.h"

#include "editor/OrvColours.h"
#include "framework/ui/theme/FocusRing.h"
#include "framework/ui/widgets/FocusVisibility.h"

namespace orv
{
namespace
{
constexpr float focusRingThickness = 2.0f;
constexpr float disabledOpacity = 0.55f;
} // namespace

OrvImageButton::OrvImageButton (const juce::String& name, juce::OwnedArray<juce::Image> framesToShow)
    : tarvik::Button (name),
      frames (std::move (framesToShow))
{
}

OrvImageButton::~OrvImageButton()
{
    stopTimer();
}

void OrvImageButton::startFlash (int count, int intervalMs)
{
    flashCount = count;
    flashOn = true;
    startTimer (intervalMs);
    repaint();
}

void OrvImageButton::stepFlash()
{
    flashOn = ! flashOn;

    // An even count would end on a lit step, so the flag is forced off: a count of 2 goes lit,
    // unlit, then stops unlit.
    if (--flashCount < 1)
    {
        flashOn = false;
        stopTimer();
    }

    repaint();
}

int OrvImageButton::getFrameIndex (bool isDown) const
{
    const auto toggled = getToggleState();
    const auto lit = isDown || toggled || flashOn;

    switch (frames.size())
    {
        case 0:
        case 1: return 0;
        case 2: return lit ? 1 : 0;
        case 3: return lit ? 2 : 0;
        // Lit adds 1 and pressed adds 2. Flashing gives 1, held down 2, and toggled on gives 3
        // whether held or not.
        default: return ((toggled || flashOn) ? 1 : 0) + ((isDown || toggled) ? 2 : 0);
    }
}

void OrvImageButton::paintButton (juce::Graphics& g, bool, bool isDown)
{
    if (frames.isEmpty())
        return;

    g.setOpacity (isEnabled() ? 1.0f : disabledOpacity);
    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
    g.drawImage (*frames[getFrameIndex (isDown)], getLocalBounds().toFloat());
    g.setOpacity (1.0f);
    tarvik::drawFocusRing (g, *this, goldAccentColour, focusRingThickness);
}

void OrvImageButton::focusGained (FocusChangeType cause)
{
    tarvik::noteFocusCause (*this, cause);
    repaint();
}

void OrvImageButton::focusLost (FocusChangeType)
{
    repaint();
}
} // namespace orv

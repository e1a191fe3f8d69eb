#pragma once

#include "framework/ui/widgets/Button.h"

namespace orv
{
/** A button drawn from its frames: normal, then lit (toggled on or flashing), then pressed, then both, as many of those
    as it has frames for; greyed when disabled, with the gold focus ring when the keyboard has reached it. It can
    flash to draw the eye. Message thread only.
*/
class OrvImageButton : public tarvik::Button, private juce::Timer
{
public:
    OrvImageButton (const juce::String& name, juce::OwnedArray<juce::Image> frames);
    ~OrvImageButton() override;

    /** Lights the button now, then toggles it count - 1 more times, one every interval; it ends unlit. */
    void startFlash (int count, int intervalMs);

    /** One step of a flash; the timer calls it. */
    void stepFlash();

    bool isFlashLit() const noexcept { return flashOn; }
    bool isFlashing() const noexcept { return isTimerRunning(); }

    /** The frame that the button shows when pressed or not; with no frames, 0. */
    int getFrameIndex (bool isDown) const;

    void paintButton (juce::Graphics&, bool isHighlighted, bool isDown) override;
    void focusGained (FocusChangeType) override;
    void focusLost (FocusChangeType) override;

private:
    void timerCallback() override { stepFlash(); }

    juce::OwnedArray<juce::Image> frames;
    int flashCount = 0;
    bool flashOn = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrvImageButton)
};
} // namespace orv

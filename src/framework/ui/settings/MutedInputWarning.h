#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace tarvik
{
/** A small badge on the editor of a standalone application that says when the audio input is muted or there is none,
    and opens the audio device page over its parent when clicked, or when Return or Space is pressed on it. It shows
    a mute at once and a change of device within half a second; with nothing to say, or inside a plug-in host, it
    stays hidden. Since it acts, it is a Tab stop, and draws the focus ring when Tab brought the focus. Its owner gives
    it its bounds and its accessibility title. Message thread only.
*/
class MutedInputWarning : public juce::Component, private juce::Value::Listener, private juce::Timer
{
public:
    MutedInputWarning();
    ~MutedInputWarning() override;

    /** The message shown, empty while the badge is hidden. */
    const juce::String& getText() const noexcept { return text; }

    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    bool keyPressed (const juce::KeyPress&) override;
    void focusGained (FocusChangeType) override;
    void focusLost (FocusChangeType) override;

private:
    void valueChanged (juce::Value&) override;
    void timerCallback() override;
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

    void update();
    void openSettings();

    juce::Value muted;
    juce::String text;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MutedInputWarning)
};
} // namespace tarvik

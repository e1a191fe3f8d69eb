#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace tarvik
{
/** The framework's button. It ignores a press made with the host's chord, Ctrl with a Windows key, from press to
    release; Return and Space click it; and screen readers know it as a radio button when it is in a radio group, as a
    toggle button when it is toggleable (with its state as its value), else as a button. Its subclass paints it.
    Message thread only.
*/
class Button : public juce::Button
{
public:
    explicit Button (const juce::String& name);

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    bool keyPressed (const juce::KeyPress&) override;

private:
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

    bool hostChordDown = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Button)
};
} // namespace tarvik

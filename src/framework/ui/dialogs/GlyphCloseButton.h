#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace tarvik
{
/** The cross in the top-right corner of a card, named "Close". It never takes keyboard focus: Escape does its job
    from the keyboard. Its owner sets the colour of the cross. Message thread.
*/
class GlyphCloseButton : public juce::Button
{
public:
    GlyphCloseButton();

    /** Sets the colour of the cross, repainting when it changed. */
    void setGlyphColour (juce::Colour colour);

    juce::Colour glyphColour { juce::Colours::white };

    void paintButton (juce::Graphics&, bool isHighlighted, bool isDown) override;

private:
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;
};
} // namespace tarvik

#pragma once

#include "framework/ui/dialogs/ButtonRole.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace tarvik
{
/** A button drawn after its role: a filled primary or cancel button, a tinted destructive one, or plain text. Its owner
    sets its text and role, and calls applyTheme() whenever its own look and feel changes. Message thread.
*/
class RoleButton : public juce::Button
{
public:
    RoleButton();

    /** Takes the fills and text colour from the owner's own colours, and the fonts from its look and feel. */
    void applyTheme (juce::Component& owner);

    int role = ButtonRole::plain;
    juce::Colour primaryFill, cancelFill, accent;
    juce::Colour textColour { juce::Colours::white };
    juce::Font regularFont;
    juce::Font strongFont;

    void paintButton (juce::Graphics&, bool isHighlighted, bool isDown) override;

private:
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;
};
} // namespace tarvik

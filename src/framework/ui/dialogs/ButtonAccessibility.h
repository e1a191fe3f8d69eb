#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace tarvik
{
/** Makes a button known to screen readers with the role its owner chooses: pressing it clicks the button, its title is
    the component's title, else the button text, else the component name, and its help is the tooltip. A button
    returns one of these from createAccessibilityHandler(). Message thread.
*/
class ButtonAccessibilityHandler : public juce::AccessibilityHandler
{
public:
    ButtonAccessibilityHandler (juce::Button& button, juce::AccessibilityRole role);

    juce::String getTitle() const override;
    juce::String getHelp() const override;

private:
    juce::Button& button;
};
} // namespace tarvik

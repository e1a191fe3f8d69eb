#include "framework/ui/dialogs/ButtonAccessibility.h"

namespace tarvik
{
ButtonAccessibilityHandler::ButtonAccessibilityHandler (juce::Button& b, juce::AccessibilityRole chosenRole)
    : juce::AccessibilityHandler (
        b,
        chosenRole,
        juce::AccessibilityActions().addAction (juce::AccessibilityActionType::press, [&b] { b.triggerClick(); })),
      button (b)
{
}

juce::String ButtonAccessibilityHandler::getTitle() const
{
    // A glyph button has no text, so its name is what a reader says.
    for (const auto& candidate : { button.getTitle(), button.getButtonText(), button.getName() })
        if (candidate.isNotEmpty())
            return candidate;

    return {};
}

juce::String ButtonAccessibilityHandler::getHelp() const
{
    return button.getTooltip();
}
} // namespace tarvik

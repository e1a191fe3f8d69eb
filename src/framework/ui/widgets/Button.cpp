#include "framework/ui/widgets/Button.h"

#include "framework/ui/widgets/ModifierRules.h"

namespace tarvik
{
namespace
{
juce::AccessibilityRole roleOf (const juce::Button& b)
{
    if (b.getRadioGroupId() != 0)
        return juce::AccessibilityRole::radioButton;

    return b.isToggleable() ? juce::AccessibilityRole::toggleButton : juce::AccessibilityRole::button;
}

/** A toggleable button's value: its state, which only clicking changes. */
class ToggleStateValue final : public juce::AccessibilityTextValueInterface
{
public:
    explicit ToggleStateValue (juce::Button& b) : button (b) {}

    bool isReadOnly() const override { return true; }
    juce::String getCurrentValueAsString() const override { return button.getToggleState() ? "On" : "Off"; }
    void setValueAsString (const juce::String&) override {}

private:
    juce::Button& button;
};

/** The screen reader's view of a framework button. The graphics library makes a new one whenever the button's
    radio group or toggleability changes, so the role chosen here stays right.
*/
class ButtonAccessibility final : public juce::AccessibilityHandler
{
public:
    explicit ButtonAccessibility (juce::Button& b)
        : juce::AccessibilityHandler (b, roleOf (b), actionsFor (b), interfacesFor (b)),
          button (b)
    {
    }

    juce::AccessibleState getCurrentState() const override
    {
        auto state = juce::AccessibilityHandler::getCurrentState();

        if (! button.isToggleable())
            return state;

        state = state.withCheckable();
        return button.getToggleState() ? state.withChecked() : state;
    }

    juce::String getTitle() const override
    {
        // An image button has no text of its own; its name is the next best thing to say.
        for (const auto& candidate :
             { juce::AccessibilityHandler::getTitle(), button.getButtonText(), button.getName() })
            if (candidate.isNotEmpty())
                return candidate;

        return {};
    }

    juce::String getHelp() const override { return button.getTooltip(); }

private:
    static juce::AccessibilityActions actionsFor (juce::Button& b)
    {
        auto actions =
            juce::AccessibilityActions().addAction (juce::AccessibilityActionType::press, [&b] { b.triggerClick(); });

        // Flipping the state with a notification tells the click handler too, as a click would.
        if (b.isToggleable())
            actions =
                std::move (actions).addAction (juce::AccessibilityActionType::toggle, [&b]
                                               { b.setToggleState (! b.getToggleState(), juce::sendNotification); });

        return actions;
    }

    static Interfaces interfacesFor (juce::Button& b)
    {
        if (b.isToggleable())
            return { std::make_unique<ToggleStateValue> (b) };

        return {};
    }

    juce::Button& button;
};
} // namespace

Button::Button (const juce::String& name) : juce::Button (name) {}

void Button::mouseDown (const juce::MouseEvent& e)
{
    hostChordDown = isHostChord (e.mods);

    if (! hostChordDown)
        juce::Button::mouseDown (e);
}

void Button::mouseDrag (const juce::MouseEvent& e)
{
    if (! hostChordDown)
        juce::Button::mouseDrag (e);
}

void Button::mouseUp (const juce::MouseEvent& e)
{
    if (hostChordDown)
    {
        hostChordDown = false;
        return;
    }

    juce::Button::mouseUp (e);
}

bool Button::keyPressed (const juce::KeyPress& key)
{
    if (! isEnabled())
        return false;

    if (key.getKeyCode() != juce::KeyPress::returnKey && key.getKeyCode() != juce::KeyPress::spaceKey)
        return false;

    triggerClick();
    return true;
}

std::unique_ptr<juce::AccessibilityHandler> Button::createAccessibilityHandler()
{
    return std::make_unique<ButtonAccessibility> (*this);
}
} // namespace tarvik

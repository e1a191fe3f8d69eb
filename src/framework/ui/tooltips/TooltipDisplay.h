#pragma once

#include "framework/ui/widgets/TooltipArea.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace tarvik
{
/** Decides, on every tick, which help text the user sees and where. Over the scope (a panel with a text area), texts go
    to the area once they have stayed the same for a moment; elsewhere within the root they show in a small floating
    tip beside the mouse after a hover delay. A highlighted menu item's help goes to the area, whatever is under the
    mouse. Texts come from a text look-up of each component's tooltip key or test id, or from juce::TooltipClient.

    Component properties it reads: "tarvik.tooltipKey" (a key for the look-up), "test-id" (the key when there is no
    tooltip key) and "tarvik.ownTooltips" (true where a component shows its own help, so the display stays out).

    The root, scope and area must outlive it. Message thread only.
*/
class TooltipDisplay : private juce::Timer
{
public:
    /** The floating tip: it shows its text through the look and feel's tooltip drawing, and takes no clicks. */
    class Floating : public juce::Component
    {
    public:
        juce::String text;

        void paint (juce::Graphics&) override;
    };

    /** What a tick needs to know of the mouse: the component under it, where it is, and whether it is a touch. */
    struct Pointer
    {
        juce::Component* component = nullptr;
        juce::Point<float> screenPosition;
        bool touch = false;
    };

    static constexpr int tickMs = 60;

    /** A new text must be the candidate for this long before the area takes it. */
    static constexpr int areaSettleMs = 201;

    TooltipDisplay (juce::Component& root, juce::Component& scope, TooltipArea& area, int delayMs);

    /** Finds the text for a key; while it is empty only juce::TooltipClient texts are found. */
    std::function<juce::String (const juce::String& key)> tipText;

    /** The text that the component would show, empty when none. */
    juce::String tooltipFor (juce::Component* c) const;

    /** Switching off clears the area and hides the floating tip at once; ticks then do nothing until it is on again. */
    void setEnabled (bool shouldBeEnabled);
    bool isEnabled() const noexcept { return enabled; }

    /** One decision, for the mouse as given. The timer calls it with the main mouse source every tickMs. */
    void tick (const Pointer& pointer);

    const Floating& getFloating() const noexcept { return floating; }

private:
    void timerCallback() override;

    bool showMenuTip();
    void showInArea (const juce::String& t);
    void showFloating (const juce::String& t, juce::Point<float> screenPosition);
    void hideFloating();
    void resetHover();
    bool hasOwnTooltips (juce::Component* c) const;
    juce::String textOf (juce::Component& x) const;

    juce::Component& root;
    juce::Component& scope;
    TooltipArea& area;

    juce::String shownText, pendingText;
    int pendingMs = 0;

    const int delayMs;
    Floating floating;
    bool enabled = true;

    juce::String hoverText;
    juce::Component::SafePointer<juce::Component> hoverComponent;
    int hoverMs = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TooltipDisplay)
};
} // namespace tarvik

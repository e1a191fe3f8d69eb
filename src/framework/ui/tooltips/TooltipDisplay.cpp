/*
 * Turns the mouse position of each timer tick into help text, shown either in the area or in a
 * floating tip. A highlighted menu item comes first; otherwise the text is looked up from the
 * component under the mouse towards the root, and the scope and the area's visibility decide the
 * place. Whichever place is used, the other is cleared or hidden. Both waits are counted in ticks,
 * not read from a clock, so late ticks make them longer.
 */
#include "framework/ui/tooltips/TooltipDisplay.h"

#include "framework/ui/menus/TipMenuItem.h"

namespace tarvik
{
namespace
{
const juce::Identifier tooltipKeyProperty { "tarvik.tooltipKey" };
const juce::Identifier testIdProperty { "test-id" };
const juce::Identifier ownTooltipsProperty { "tarvik.ownTooltips" };

juce::String clientTooltip (juce::Component& c)
{
    if (auto* client = dynamic_cast<juce::TooltipClient*> (&c))
        return client->getTooltip();

    return {};
}
} // namespace

void TooltipDisplay::Floating::paint (juce::Graphics& g)
{
    if (auto* methods = dynamic_cast<juce::TooltipWindow::LookAndFeelMethods*> (&getLookAndFeel()))
        methods->drawTooltip (g, text, getWidth(), getHeight());
}

TooltipDisplay::TooltipDisplay (juce::Component& rootComponent,
                                juce::Component& scopeComponent,
                                TooltipArea& textArea,
                                int hoverDelayMs)
    : root (rootComponent),
      scope (scopeComponent),
      area (textArea),
      delayMs (hoverDelayMs)
{
    // The mouse has to reach what lies beneath the tip; otherwise the tip itself could become the
    // component under the mouse, which has no text, and the next tick would hide it.
    floating.setInterceptsMouseClicks (false, false);
    floating.setOpaque (false);
    floating.setAccessible (false);
    floating.setAlwaysOnTop (true);
    floating.setVisible (false);
    root.addChildComponent (floating);

    startTimer (tickMs);
}

void TooltipDisplay::setEnabled (bool shouldBeEnabled)
{
    if (shouldBeEnabled == enabled)
        return;

    enabled = shouldBeEnabled;

    if (enabled)
        return;

    // Forgetting the hover too, so that switched on again a tip waits its full delay.
    pendingText = {};
    shownText = {};
    area.setText ({});
    hideFloating();
    resetHover();
}

void TooltipDisplay::timerCallback()
{
    const auto source = juce::Desktop::getInstance().getMainMouseSource();

    // A touch leaves no hover behind it, and asking where a finger rests means nothing.
    if (source.isTouch())
        tick ({ nullptr, {}, true });
    else
        tick ({ source.getComponentUnderMouse(), source.getScreenPosition(), false });
}

void TooltipDisplay::tick (const Pointer& pointer)
{
    // The call does more than test: when it returns true it has already shown the menu item's help
    // and dealt with this tick.
    if (! enabled || showMenuTip())
        return;

    auto* const comp = pointer.touch ? nullptr : pointer.component;
    const auto candidate = tooltipFor (comp);
    const auto inScope = comp != nullptr && (comp == &scope || scope.isParentOf (comp));

    if (candidate.isEmpty())
    {
        showInArea ({});
        hideFloating();
        resetHover();
        return;
    }

    if (area.isShowing() && inScope)
    {
        showInArea (candidate);
        hideFloating();
        resetHover();
        return;
    }

    // Outside the scope, or with the area hidden, the area must not keep an earlier text.
    showInArea ({});

    // A new component or a changed text starts the wait afresh. The safe pointer turns null when
    // its component is deleted, so no dangling pointer is compared.
    if (comp != hoverComponent.getComponent() || candidate != hoverText)
    {
        hoverComponent = comp;
        hoverText = candidate;
        hoverMs = 0;
        hideFloating();
        return;
    }

    // A visible tip stays where it appeared, even if the mouse moves within the same component.
    if (floating.isVisible())
        return;

    hoverMs += tickMs;

    // The tick that starts a hover counts nothing: with a delay of 500 ms, nine more ticks reach
    // 540 and show the tip.
    if (hoverMs >= delayMs)
        showFloating (candidate, pointer.screenPosition);
}

bool TooltipDisplay::showMenuTip()
{
    const auto& id = detail::highlightedTipItemId();

    // Calling an empty std::function would throw, so the look-up is checked first.
    if (id.isEmpty() || tipText == nullptr)
        return false;

    const auto t = tipText (id);

    // Returning false lets the tick go on with the ordinary hover.
    if (t.isEmpty() || ! area.isShowing())
        return false;

    showInArea (t);
    hideFloating();
    resetHover();
    return true;
}

void TooltipDisplay::showInArea (const juce::String& t)
{
    // A text shows only once it has stayed for a moment, so that sweeping the mouse across the panel does not flicker
    // through every control's help; clearing is at once.
    if (t.isNotEmpty() && t != shownText)
    {
        if (t != pendingText)
        {
            pendingText = t;
            pendingMs = 0;
        }

        pendingMs += tickMs;

        // The first tick already counts, so the sums run 60, 120, 180, 240 and the text shows on
        // the fourth tick.
        if (pendingMs < areaSettleMs)
            return;

        shownText = t;
        pendingText = {};
        area.setText (t);
        return;
    }

    // Reached when the text is empty or already shown; either way a text still waiting has lost
    // its turn.
    pendingText = {};

    if (t.isNotEmpty() || shownText.isEmpty())
        return;

    shownText = {};
    area.setText ({});
}

void TooltipDisplay::showFloating (const juce::String& t, juce::Point<float> screenPosition)
{
    floating.text = t;
    // The tip is a child of the root, so the mouse position and the limits are both in the root's
    // coordinates.
    const auto mouse = root.getLocalPoint (nullptr, screenPosition.roundToInt());
    floating.setBounds (root.getLookAndFeel().getTooltipBounds (t, mouse, root.getLocalBounds()));
    floating.setVisible (true);
    // Passing false keeps the keyboard focus where it is.
    floating.toFront (false);
    floating.repaint();
}

void TooltipDisplay::hideFloating()
{
    floating.setVisible (false);
}

void TooltipDisplay::resetHover()
{
    hoverComponent = nullptr;
    hoverText = {};
    hoverMs = 0;
}

juce::String TooltipDisplay::tooltipFor (juce::Component* c) const
{
    if (c == nullptr || c == &root || ! root.isParentOf (c) || hasOwnTooltips (c))
        return {};

    // A part without text of its own takes that of its nearest parent that has one; the root's own
    // text is never used.
    for (auto* x = c; x != nullptr && x != &root; x = x->getParentComponent())
    {
        // Nothing behind an open dialog speaks for itself.
        if (x->isCurrentlyBlockedByAnotherModalComponent())
            continue;

        if (const auto t = textOf (*x); t.isNotEmpty())
            return t;
    }

    return {};
}

juce::String TooltipDisplay::textOf (juce::Component& x) const
{
    const auto& properties = x.getProperties();

    if (tipText != nullptr)
    {
        if (const auto key = properties[tooltipKeyProperty].toString(); key.isNotEmpty())
        {
            const auto t = tipText (key);
            // A key that the look-up does not know falls back to the component's own tooltip,
            // unlike a test id below.
            return t.isNotEmpty() ? t : clientTooltip (x);
        }

        // A control named for the table speaks only through it: its own tooltip, if any, is not the help text.
        if (const auto id = properties[testIdProperty].toString(); id.isNotEmpty())
            return tipText (id);
    }

    return clientTooltip (x);
}

bool TooltipDisplay::hasOwnTooltips (juce::Component* c) const
{
    // The property on a parent silences everything inside it, but on the root itself it has no
    // effect.
    for (auto* x = c; x != nullptr && x != &root; x = x->getParentComponent())
        if (static_cast<bool> (x->getProperties()[ownTooltipsProperty]))
            return true;

    return false;
}
} // namespace tarvik

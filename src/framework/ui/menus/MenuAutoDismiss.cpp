#include "framework/ui/menus/MenuAutoDismiss.h"

#include "framework/ui/menus/OpenMenus.h"

namespace tarvik
{
namespace
{
constexpr int checksPerSecond = 10;
} // namespace

MenuAutoDismiss::MenuAutoDismiss (juce::Component& ownerToWatch) : owner (ownerToWatch)
{
    ownerArea = [this]
    {
        // A hidden owner covers nothing, so that only a menu can count as inside.
        if (! owner.isShowing())
            return juce::Rectangle<int>();

        return owner.getTopLevelComponent()->getScreenBounds();
    };

    isOverMenu = [] (juce::Point<int> screenPoint) { return OpenMenus::isOverMenu (screenPoint); };

    owner.addComponentListener (this);
    startTimerHz (checksPerSecond);
}

MenuAutoDismiss::~MenuAutoDismiss()
{
    stopTimer();
    owner.removeComponentListener (this);
}

void MenuAutoDismiss::checkMouse()
{
    const auto p = mousePosition ? mousePosition() : juce::Point<int>();
    const auto area = ownerArea ? ownerArea() : juce::Rectangle<int>();

    // Whether the mouse has been over a scrolling menu decides whether just above or below it still counts as on it.
    OpenMenus::noteMousePosition (p);

    const auto inside = area.contains (p) || (isOverMenu && isOverMenu (p));

    // Once per exit: a menu opened while the mouse is outside stays until the mouse has come in and gone again.
    if (wasInside && ! inside)
    {
        wasInside = false;

        if (dismissMenus)
            dismissMenus();

        return;
    }

    wasInside = inside;
}

void MenuAutoDismiss::componentMovedOrResized (juce::Component&, bool, bool)
{
    if (dismissMenus)
        dismissMenus();
}
} // namespace tarvik

#include "framework/ui/menus/OpenMenus.h"

#include <algorithm>

namespace tarvik::OpenMenus
{
namespace
{
/** The name that the menu library gives its menu windows. */
const juce::String menuName { "menu" };

const juce::Identifier mouseHasBeenOverId { "mouseHasBeenOver" };

bool contains (const juce::Component& menu, juce::Point<int> screenPoint)
{
    return menu.getLocalBounds().contains (menu.getLocalPoint (nullptr, screenPoint));
}
} // namespace

std::vector<juce::Component*> findShowing()
{
    // Every menu window, a sub-menu's too and one shown inside a parent, is modal while it is open: that list is far
    // shorter than the desktop's whole tree of components.
    std::vector<juce::Component*> menus;
    auto& modal = *juce::ModalComponentManager::getInstance();

    for (int i = 0; i < modal.getNumModalComponents(); ++i)
        if (auto* c = modal.getModalComponent (i); c->getName() == menuName && c->isShowing())
            menus.push_back (c);

    return menus;
}

bool canScroll (const juce::Component& menu)
{
    juce::Rectangle<int> items;

    for (const auto* item : menu.getChildren())
        items = items.isEmpty() ? item->getBounds() : items.getUnion (item->getBounds());

    if (items.isEmpty())
        return false;

    // The items start one border below the top and end one border above the bottom, unless the menu scrolls.
    const auto border = menu.getLookAndFeel().getPopupMenuBorderSize();
    return items.getY() < border || items.getBottom() > menu.getHeight() - border;
}

bool hasMouseBeenOver (const juce::Component& menu)
{
    return menu.getProperties()[mouseHasBeenOverId];
}

void noteMousePosition (juce::Point<int> screenPoint)
{
    for (auto* menu : findShowing())
        if (contains (*menu, screenPoint))
            menu->getProperties().set (mouseHasBeenOverId, true);
}

bool isAboveOrBelowScrollingMenu (const juce::Component& menu, juce::Point<int> screenPoint)
{
    if (! (menu.isVisible() && canScroll (menu) && hasMouseBeenOver (menu)))
        return false;

    const auto p = menu.getLocalPoint (nullptr, screenPoint);
    return juce::isPositiveAndBelow (p.x, menu.getWidth()) && ! juce::isPositiveAndBelow (p.y, menu.getHeight());
}

bool isPointAboveOrBelowActiveMenu (juce::Point<int> screenPoint)
{
    const auto menus = findShowing();
    return std::any_of (menus.begin(), menus.end(),
                        [screenPoint] (const auto* menu) { return isAboveOrBelowScrollingMenu (*menu, screenPoint); });
}

bool isOverMenu (juce::Point<int> screenPoint)
{
    auto& desktop = juce::Desktop::getInstance();

    for (int i = desktop.getNumComponents(); --i >= 0;)
    {
        const auto* window = desktop.getComponent (i);

        if (window->isVisible() && window->getName() == menuName && window->getScreenBounds().contains (screenPoint))
            return true;
    }

    return isPointAboveOrBelowActiveMenu (screenPoint);
}
} // namespace tarvik::OpenMenus

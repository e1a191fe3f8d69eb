#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

namespace tarvik::OpenMenus
{
/** What can be learnt from outside about the popup menus that are open, whose windows are the modal components named
    "menu": on the desktop, or inside a parent for a menu shown there. The menu library keeps its own account of them
    to itself. Message thread only.
*/

/** Every showing menu window, front-most first. */
std::vector<juce::Component*> findShowing();

/** Whether a menu window's items are scrolled away from their first position or do not fit its height. */
bool canScroll (const juce::Component& menu);

/** Whether the mouse has been over the menu window while a watchdog looked. */
bool hasMouseBeenOver (const juce::Component& menu);

/** Notes, for every showing menu window under the point, that the mouse has been over it. */
void noteMousePosition (juce::Point<int> screenPoint);

/** Whether the screen point is within the width of a scrolling menu that the mouse has been over, above or below
    it: there the mouse is on its way to scroll the menu rather than away from it.
*/
bool isAboveOrBelowScrollingMenu (const juce::Component& menu, juce::Point<int> screenPoint);

/** The same, for any showing menu window. */
bool isPointAboveOrBelowActiveMenu (juce::Point<int> screenPoint);

/** Whether the screen point is over a menu window of its own on the desktop, or above or below a scrolling one. */
bool isOverMenu (juce::Point<int> screenPoint);
} // namespace tarvik::OpenMenus

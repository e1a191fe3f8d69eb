#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace tarvik
{
/** Closes every open popup menu once the mouse leaves both the owner's window and the menus, after it has been inside,
    and whenever the owner is moved or resized: a host does not tell a plug-in that its window lost the mouse, so a
    menu would otherwise stay open over the host. Looks ten times a second. Message thread only; the owner must outlive
    it.
*/
class MenuAutoDismiss final : private juce::ComponentListener, private juce::Timer
{
public:
    explicit MenuAutoDismiss (juce::Component& owner);
    ~MenuAutoDismiss() override;

    /** One look at the mouse. The timer calls it. */
    void checkMouse();

    // What it acts on and looks at. Each may be replaced; an empty one does nothing or counts as false.
    std::function<void()> dismissMenus = [] { juce::PopupMenu::dismissAllActiveMenus(); };
    std::function<juce::Point<int>()> mousePosition = [] { return juce::Desktop::getMousePosition(); };
    std::function<juce::Rectangle<int>()> ownerArea;
    std::function<bool (juce::Point<int>)> isOverMenu;

private:
    void componentMovedOrResized (juce::Component&, bool wasMoved, bool wasResized) override;
    void timerCallback() override { checkMouse(); }

    juce::Component& owner;
    bool wasInside = false;

    JUCE_DECLARE_NON_COPYABLE (MenuAutoDismiss)
};
} // namespace tarvik

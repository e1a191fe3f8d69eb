#include "framework/ui/dialogs/CardFocus.h"

namespace tarvik
{
bool tabIntoChildren (juce::Component& card, const juce::KeyPress& key)
{
    // The window system moves the focus from a component among the children of its container; a card that holds the
    // focus itself lies in the container around it, so Tab would leave it for what it covers.
    if (key.getKeyCode() != juce::KeyPress::tabKey || ! card.hasKeyboardFocus (false))
        return false;

    const auto mods = key.getModifiers();

    if (mods.isCtrlDown() || mods.isAltDown() || mods.isCommandDown())
        return false;

    const auto traverser = card.createKeyboardFocusTraverser();

    if (traverser == nullptr)
        return false;

    const auto children = traverser->getAllComponents (&card);

    if (children.empty())
        return true;

    (mods.isShiftDown() ? children.back() : children.front())->grabKeyboardFocus();
    return true;
}
} // namespace tarvik

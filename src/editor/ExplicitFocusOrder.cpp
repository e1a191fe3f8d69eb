/*
 * Answers focus queries by taking the standard traverser's component list and reordering the
 * members that also appear in a ranking. getAllComponents() does the reordering; the default, next
 * and previous queries all read its result, so they agree with one another. The ranking is locked
 * anew on each call, so its owner may drop it at any time between calls.
 */
#include "editor/ExplicitFocusOrder.h"

#include <algorithm>

namespace orv
{
ExplicitFocusOrder::ExplicitFocusOrder (std::weak_ptr<const Order> orderToFollow, bool forKeyboard)
    : order (std::move (orderToFollow)),
      keyboard (forKeyboard)
{
    if (keyboard)
        standard = std::make_unique<juce::KeyboardFocusTraverser>();
    else
        standard = std::make_unique<juce::FocusTraverser>();
}

std::vector<juce::Component*> ExplicitFocusOrder::getAllComponents (juce::Component* parentComponent)
{
    auto all = standard->getAllComponents (parentComponent);
    // The lock keeps the ranking alive until this call returns.
    const auto ranking = order.lock();

    if (ranking == nullptr)
        return all;

    const auto rankOf = [&ranking] (const juce::Component* c)
    {
        // An entry whose component was deleted reads as null and matches nothing here.
        const auto found =
            std::find_if (ranking->begin(), ranking->end(), [c] (const auto& entry) { return entry == c; });
        return found == ranking->end() ? -1 : static_cast<int> (found - ranking->begin());
    };

    // The listed components take the places that the listed ones held, in the list's order; the rest stay put.
    std::vector<size_t> places;
    std::vector<juce::Component*> listed;

    // With A, B, C, D from the standard traverser and a ranking of D, B, the places are 1 and 3
    // and the result is A, D, C, B.
    for (size_t i = 0; i < all.size(); ++i)
    {
        if (rankOf (all[i]) >= 0)
        {
            places.push_back (i);
            listed.push_back (all[i]);
        }
    }

    std::stable_sort (listed.begin(), listed.end(),
                      [&rankOf] (const auto* a, const auto* b) { return rankOf (a) < rankOf (b); });

    for (size_t i = 0; i < places.size(); ++i)
        all[places[i]] = listed[i];

    return all;
}

juce::Component* ExplicitFocusOrder::getDefaultComponent (juce::Component* parentComponent)
{
    const auto all = getAllComponents (parentComponent);
    return all.empty() ? nullptr : all.front();
}

juce::Component* ExplicitFocusOrder::step (juce::Component* current, int direction)
{
    if (current == nullptr)
        return nullptr;

    auto* const container = keyboard ? current->findKeyboardFocusContainer() : current->findFocusContainer();

    if (container == nullptr)
        return nullptr;

    const auto all = getAllComponents (container);
    const auto found = std::find (all.begin(), all.end(), current);

    // A component that the container's list leaves out has no index to step from, so the standard
    // traverser decides.
    if (found == all.end())
        return direction > 0 ? standard->getNextComponent (current) : standard->getPreviousComponent (current);

    // Stepping past either end gives null; there is no wrapping round.
    const auto index = (found - all.begin()) + direction;
    return index >= 0 && index < static_cast<std::ptrdiff_t> (all.size()) ? all[static_cast<size_t> (index)] : nullptr;
}

juce::Component* ExplicitFocusOrder::getNextComponent (juce::Component* current)
{
    return step (current, 1);
}

juce::Component* ExplicitFocusOrder::getPreviousComponent (juce::Component* current)
{
    return step (current, -1);
}
} // namespace orv

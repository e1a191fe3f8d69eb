#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <vector>

namespace orv
{
/** A focus traverser that visits the components of a given list in the list's order, whichever parents they have:
    JUCE orders focus only among siblings, so a button inside a group would otherwise be reached only after all of the
    group's siblings. Everything that is not in the list keeps the place that the standard traverser gives it. Entries
    that have gone, are hidden or are disabled are passed over. The traverser holds the list weakly: once its owner has
    let the list go, the traverser orders as the standard one does, so that a focus change during the owner's
    destruction never reads a list that is gone. Message thread only.
*/
class ExplicitFocusOrder : public juce::ComponentTraverser
{
public:
    using Order = std::vector<juce::Component::SafePointer<juce::Component>>;

    /** For the keyboard (Tab) when keyboard is set, else for screen readers. */
    ExplicitFocusOrder (std::weak_ptr<const Order> order, bool keyboard);

    juce::Component* getDefaultComponent (juce::Component* parentComponent) override;
    juce::Component* getNextComponent (juce::Component* current) override;
    juce::Component* getPreviousComponent (juce::Component* current) override;
    std::vector<juce::Component*> getAllComponents (juce::Component* parentComponent) override;

private:
    juce::Component* step (juce::Component* current, int direction);

    const std::weak_ptr<const Order> order;
    const bool keyboard;
    std::unique_ptr<juce::ComponentTraverser> standard;
};
} // namespace orv

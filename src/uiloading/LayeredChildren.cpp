/*
 * Keeps a map from component to layer number and restacks the owner's children from it. Adding a
 * child or setting a layer through this class reorders at once; a child added to the owner
 * directly takes its place at the next reorder.
 */
#include "uiloading/LayeredChildren.h"

#include <algorithm>
#include <vector>

namespace TarvikLabs::UILoading
{
LayeredChildren::LayeredChildren (juce::Component& ownerToStack) : owner (ownerToStack) {}

void LayeredChildren::addAndMakeVisible (juce::Component& child, int layer)
{
    owner.addAndMakeVisible (child);
    setLayer (child, layer);
}

void LayeredChildren::addChildComponent (juce::Component& child, int layer)
{
    owner.addChildComponent (child);
    setLayer (child, layer);
}

void LayeredChildren::setLayer (juce::Component& child, int layer)
{
    layers.insert_or_assign (&child, Entry { &child, layer });
    reorder();
}

int LayeredChildren::getLayer (juce::Component* child) const
{
    const auto found = layers.find (child);
    // A SafePointer becomes null when its component is deleted, so a stale entry fails this
    // comparison.
    return found != layers.end() && found->second.child == child ? found->second.layer : defaultLayer;
}

void LayeredChildren::reorder()
{
    // Works on a copy, because toFront changes the owner's child list.
    std::vector<std::pair<juce::Component*, int>> stack;

    for (auto* child : owner.getChildren())
        stack.emplace_back (child, getLayer (child));

    std::stable_sort (stack.begin(), stack.end(), [] (const auto& a, const auto& b) { return a.second < b.second; });

    // Bringing each to the front in ascending order leaves the highest layer frontmost.
    for (const auto& [child, layer] : stack)
        child->toFront (false);
}
} // namespace TarvikLabs::UILoading

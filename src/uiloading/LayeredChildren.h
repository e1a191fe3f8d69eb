#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <unordered_map>

namespace TarvikLabs::UILoading
{
/** Stacks the children of one component by layer number instead of by the order they were added in: higher layers
    lie in front, equal layers keep their order, and a child without a layer counts as layer 100. Message thread only.
*/
class LayeredChildren
{
public:
    static constexpr int defaultLayer = 100;

    explicit LayeredChildren (juce::Component& owner);

    void addAndMakeVisible (juce::Component& child, int layer);
    void addChildComponent (juce::Component& child, int layer);

    /** Records the layer, also for a component that is not yet a child; it takes effect once it is one. */
    void setLayer (juce::Component& child, int layer);

    /** Restacks every child of the owner by its layer. */
    void reorder();

private:
    /** The layer and the component it was given to, so that a new component at a deleted one's address does not
        inherit its layer.
    */
    struct Entry
    {
        juce::Component::SafePointer<juce::Component> child;
        int layer;
    };

    int getLayer (juce::Component*) const;

    juce::Component& owner;
    std::unordered_map<const juce::Component*, Entry> layers;
};
} // namespace TarvikLabs::UILoading

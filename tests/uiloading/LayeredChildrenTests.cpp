/*
 * Checks that an owner's child list is kept sorted by layer, lowest at the back, with equal layers
 * left in the order they had. JUCE lists children from back to front, so the string from stackOf
 * reads the same way. Adding a child or changing a layer through LayeredChildren sorts at once,
 * while a child added straight to the owner stays where it is until reorder runs.
 */
#include "uiloading/LayeredChildren.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <new>

namespace TarvikLabs::UILoading::test
{
namespace
{
juce::String stackOf (const juce::Component& owner)
{
    juce::String names;

    for (const auto* child : owner.getChildren())
        names << child->getName();

    return names;
}
} // namespace

TEST (LayeredChildren, StacksByLayerAndKeepsTheOrderOfEqualLayers)
{
    juce::Component owner, a ("A"), b ("B"), c ("C"), d ("D"), e ("E");
    LayeredChildren layers (owner);

    layers.addAndMakeVisible (a, 100);
    layers.addAndMakeVisible (b, 0);
    layers.addChildComponent (c, 100);
    EXPECT_EQ (stackOf (owner), "BAC");
    EXPECT_TRUE (a.isVisible());
    EXPECT_FALSE (c.isVisible());

    // Added behind the layers' back, D counts as 100: in front of A and C, which came before it, behind 101.
    layers.addAndMakeVisible (e, 101);
    owner.addAndMakeVisible (d);
    // toBack makes the child order D B A C E. The sort takes equal layers in that order, so D ends
    // up before A and C.
    d.toBack();
    layers.reorder();
    EXPECT_EQ (stackOf (owner), "BDACE");

    layers.reorder();
    EXPECT_EQ (stackOf (owner), "BDACE");

    layers.setLayer (a, -5);
    EXPECT_EQ (stackOf (owner), "ABDCE");
}

TEST (LayeredChildren, ALayerWaitsForItsComponentToBecomeAChild)
{
    juce::Component owner, a ("A"), b ("B"), late ("L");
    LayeredChildren layers (owner);
    layers.addAndMakeVisible (a, 10);
    layers.addAndMakeVisible (b, 20);

    // The layer is remembered for a component that is not a child yet, without making it one.
    layers.setLayer (late, 0);
    EXPECT_EQ (stackOf (owner), "AB");
    EXPECT_EQ (late.getParentComponent(), nullptr);

    owner.addAndMakeVisible (late);
    EXPECT_EQ (stackOf (owner), "ABL");
    layers.reorder();
    EXPECT_EQ (stackOf (owner), "LAB");
}
TEST (LayeredChildren, ANewComponentDoesNotInheritTheLayerOfADeletedOne)
{
    juce::Component owner, front ("F");
    LayeredChildren layers (owner);
    layers.addAndMakeVisible (front, 200);

    // Made twice in the same storage, so that the second has the first's address, as a reused allocation would.
    alignas (juce::Component) std::byte storage[sizeof (juce::Component)];
    auto* const gone = new (storage) juce::Component ("G");
    layers.addAndMakeVisible (*gone, 300);
    gone->~Component();

    auto* const late = new (storage) juce::Component ("N");
    owner.addAndMakeVisible (late);
    layers.reorder();
    // A remembered 300 would put N in front of F at 200; the default 100 puts it behind.
    EXPECT_EQ (stackOf (owner), "NF");
    late->~Component();
}
} // namespace TarvikLabs::UILoading::test

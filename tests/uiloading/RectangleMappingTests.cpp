/*
 * Checks how a rectangle is mapped, rounded to whole pixels and applied to a component.
 * mapRectangle and rectToRectTransform scale by the ratio of two rectangles;
 * getEnclosingIntRectangle rounds the edges outwards; setBoundsWithTransform gives the component
 * such enclosing bounds plus a transform that brings them back onto the exact area. The edge cases
 * are sources with nothing to divide by, values outside the int range and areas too small for a
 * usable transform.
 */
#include "uiloading/RectangleMapping.h"

#include <gtest/gtest.h>

#include <limits>

namespace TarvikLabs::UILoading::test
{
TEST (RectangleMapping, MapsOneRectangleOntoAnother)
{
    // The scales are 25 / 100 = 0.25 across and 200 / 50 = 4 down, exact in binary, so the results
    // can be compared for equality.
    const juce::Rectangle<float> from { 10.0f, 20.0f, 100.0f, 50.0f }, to { -4.0f, 6.0f, 25.0f, 200.0f };
    const auto t = rectToRectTransform (from, to);

    // Corners go to corners; the centre to the centre.
    for (const auto& [point, expected] : { std::pair { from.getTopLeft(), to.getTopLeft() },
                                           { from.getBottomRight(), to.getBottomRight() },
                                           { from.getCentre(), to.getCentre() } })
        EXPECT_EQ (point.transformedBy (t), expected);

    // (35, 25, 20, 10) lies a quarter across and a tenth down, a fifth wide and a fifth high.
    EXPECT_EQ (mapRectangle (from, to, { 35.0f, 25.0f, 20.0f, 10.0f }),
               juce::Rectangle<float> (-4.0f + 6.25f, 6.0f + 20.0f, 5.0f, 40.0f));
}

TEST (RectangleMapping, AnEmptySourceCollapsesOntoTheTargetsOriginInsteadOfDividingByZero)
{
    // No size at all, no width, and a negative width, which counts as empty too. Just x and width
    // are checked, because the last two sources do have a height to scale by.
    for (const auto from : { juce::Rectangle<float>(), { 0.0f, 0.0f, 0.0f, 950.0f }, { 0.0f, 0.0f, -10.0f, 5.0f } })
    {
        const auto mapped = mapRectangle (from, { 3.0f, 4.0f, 100.0f, 100.0f }, { 10.0f, 10.0f, 20.0f, 20.0f });
        EXPECT_TRUE (std::isfinite (mapped.getX()) && std::isfinite (mapped.getWidth())) << from.toString();
        EXPECT_EQ (mapped.getX(), 3.0f) << from.toString();
        EXPECT_EQ (mapped.getWidth(), 0.0f) << from.toString();
    }
}

TEST (RectangleMapping, TheEnclosingRectangleStaysInsideTheIntRange)
{
    constexpr auto inf = std::numeric_limits<float>::infinity();
    constexpr auto nan = std::numeric_limits<float>::quiet_NaN();
    constexpr auto intMax = std::numeric_limits<int>::max();
    constexpr auto intMin = std::numeric_limits<int>::min();

    struct Case
    {
        juce::Rectangle<float> area;
        juce::Rectangle<int> expected;
    };

    // Edges are rounded and clamped before the size is taken. The area at 1.0e12 has both edges at
    // intMax and so no width; the one from -1.0e12 to 1.0e12 would be wider than an int holds, so
    // its width stops at intMax. NaN or infinity gives an empty rectangle.
    const Case cases[] = {
        { { 41.152264f, 20.526316f, 41.563786f, 13.547368f }, { 41, 20, 42, 15 } },
        { { -0.5f, -1.5f, 1.0f, 1.0f }, { -1, -2, 2, 2 } },
        { { 3.0f, 4.0f, 0.0f, 0.0f }, { 3, 4, 0, 0 } },
        { { 1.0e12f, 0.0f, 1.0f, 1.0f }, { intMax, 0, 0, 1 } },
        { { -1.0e12f, 0.0f, 2.0e12f, 1.0f }, { intMin, 0, intMax, 1 } },
        { { nan, 0.0f, 1.0f, 1.0f }, {} },
        { { 0.0f, 0.0f, inf, 1.0f }, {} },
    };

    for (const auto& [area, expected] : cases)
        EXPECT_EQ (getEnclosingIntRectangle (area), expected) << area.toString();
}

TEST (RectangleMapping, AComponentCoversTheAreaExactly)
{
    juce::Component component;
    setBoundsWithTransform (component, { 10.25f, 5.5f, 50.5f, 16.5f });

    EXPECT_EQ (component.getBounds(), juce::Rectangle<int> (10, 5, 51, 17));

    // The whole-pixel corners land on the area's corners.
    const auto t = component.getTransform();
    EXPECT_EQ (juce::Point<float> (10.0f, 5.0f).transformedBy (t), juce::Point<float> (10.25f, 5.5f));
    const auto far = juce::Point<float> (61.0f, 22.0f).transformedBy (t);
    // The horizontal scale is 50.5 / 51, which is not exact in binary, hence the tolerant
    // comparison.
    EXPECT_FLOAT_EQ (far.x, 60.75f);
    EXPECT_FLOAT_EQ (far.y, 22.0f);

    // Placing it again starts from no transform, so the result is the same.
    setBoundsWithTransform (component, { 10.25f, 5.5f, 50.5f, 16.5f });
    EXPECT_EQ (component.getTransform(), t);

    // none stays null, and the call on it must simply do nothing.
    std::unique_ptr<juce::Component> held = std::make_unique<juce::Component>(), none;
    setBoundsWithTransform (held, { 1.0f, 2.0f, 3.0f, 4.0f });
    setBoundsWithTransform (none, { 1.0f, 2.0f, 3.0f, 4.0f });
    EXPECT_EQ (held->getBounds(), juce::Rectangle<int> (1, 2, 3, 4));
    EXPECT_TRUE (held->getTransform().isIdentity());
}

TEST (RectangleMapping, AnAreaWithoutSizeGetsNoTransform)
{
    constexpr auto nan = std::numeric_limits<float>::quiet_NaN();

    struct Case
    {
        juce::Rectangle<float> area;
        juce::Rectangle<int> expected;
    };

    // From 10.5 with no width, the edges round to 10 and 11, so the bounds are 1 wide although the
    // area has no size.
    for (const auto& [area, expected] :
         { Case { { 10.5f, 3.0f, 0.0f, 0.0f }, { 10, 3, 1, 0 } },
           { { 2.0f, 3.0f, 4.0f, 0.0f }, { 2, 3, 4, 0 } },
           { { 0.0f, 0.0f, 1.0e-30f, 1.0e-30f }, { 0, 0, 1, 1 } }, // a scale too small to invert
           { { nan, nan, nan, nan }, {} } })
    {
        juce::Component component;
        // Starting with a transform shows that the call clears an old one, not just that it sets
        // none.
        component.setTransform (juce::AffineTransform::scale (2.0f));
        setBoundsWithTransform (component, area);

        EXPECT_EQ (component.getBounds(), expected) << area.toString();
        EXPECT_TRUE (component.getTransform().isIdentity()) << area.toString();
    }
}
} // namespace TarvikLabs::UILoading::test

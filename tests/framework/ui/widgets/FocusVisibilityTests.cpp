/*
 * Follows the focus ring's visibility across two components, to show that the choice is shared and
 * not kept for each.
 */
#include "framework/ui/theme/FocusRing.h"
#include "framework/ui/widgets/FocusVisibility.h"

#include <gtest/gtest.h>

TEST (FocusVisibility, TabShowsTheRingAClickHidesItAndCodeKeepsTheLastChoice)
{
    juce::Component a, b;
    const auto visible = [] (juce::Component& c) { return (bool) c.getProperties()[tarvik::focusVisibleId()]; };

    tarvik::noteFocusCause (a, juce::Component::focusChangedByTabKey);
    EXPECT_TRUE (visible (a));
    // Nothing was noted for b before, so its visible ring can only come from the Tab focus on a.
    tarvik::noteFocusCause (b, juce::Component::focusChangedDirectly);
    EXPECT_TRUE (visible (b));

    tarvik::noteFocusCause (a, juce::Component::focusChangedByMouseClick);
    EXPECT_FALSE (visible (a));
    tarvik::noteFocusCause (b, juce::Component::focusChangedDirectly);
    EXPECT_FALSE (visible (b));
}

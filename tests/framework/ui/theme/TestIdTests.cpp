/*
 * Checks that setTestId writes the test-id property in both cases but fills the component ID only
 * where there was none: named stays "knob".
 */
#include "framework/ui/theme/TestId.h"

#include <gtest/gtest.h>

TEST (TestId, NamesTheComponentAndKeepsAComponentIdItHas)
{
    juce::Component fresh, named;
    named.setComponentID ("knob");

    tarvik::setTestId (fresh, "editor");
    tarvik::setTestId (named, "knob.drive");

    EXPECT_EQ (fresh.getProperties()["test-id"].toString(), "editor");
    EXPECT_EQ (fresh.getComponentID(), "editor");
    EXPECT_EQ (named.getProperties()["test-id"].toString(), "knob.drive");
    EXPECT_EQ (named.getComponentID(), "knob");
}

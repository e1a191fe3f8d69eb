/*
 * Checks that the area stores its text while letting mouse clicks through and staying hidden from
 * accessibility.
 */
#include "framework/ui/widgets/TooltipArea.h"

#include <gtest/gtest.h>

TEST (TooltipArea, HoldsItsTextAndStaysOutOfTheWay)
{
    tarvik::TooltipArea area;
    EXPECT_TRUE (area.getText().isEmpty());

    area.setText ("Adjust how loud you hit the processing chain");
    EXPECT_EQ (area.getText(), "Adjust how loud you hit the processing chain");

    // Both start true, so the call must clear them to pass.
    bool clicksSelf = true, clicksChildren = true;
    area.getInterceptsMouseClicks (clicksSelf, clicksChildren);
    EXPECT_FALSE (clicksSelf);
    EXPECT_FALSE (clicksChildren);
    EXPECT_FALSE (area.isAccessible());
    EXPECT_FALSE (area.isOpaque());
}

/*
 * Checks the tooltip property's identifier text, and that repeated calls give one object.
 */
#include "framework/ui/tooltips/TooltipId.h"

#include <gtest/gtest.h>

TEST (TooltipId, IsOneSharedPropertyNamedTooltip)
{
    EXPECT_EQ (tarvik::tooltipId().toString(), "Tooltip");
    EXPECT_EQ (&tarvik::tooltipId(), &tarvik::tooltipId());
}

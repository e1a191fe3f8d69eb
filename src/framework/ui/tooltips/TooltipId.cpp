/*
 * Hands out one shared identifier, made on the first call.
 */
#include "framework/ui/tooltips/TooltipId.h"

namespace tarvik
{
const juce::Identifier& tooltipId()
{
    static const juce::Identifier id { "Tooltip" };
    return id;
}
} // namespace tarvik

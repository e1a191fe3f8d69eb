#pragma once

#include <juce_core/juce_core.h>

namespace tarvik
{
/** The component property under which a panel keeps a control's help text, for the tooltip display to find.
    Made on first use, so that it exists before any static that needs it. Message thread.
*/
const juce::Identifier& tooltipId();
} // namespace tarvik

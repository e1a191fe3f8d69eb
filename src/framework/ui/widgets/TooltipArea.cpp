#include "framework/ui/widgets/TooltipArea.h"

namespace tarvik
{
TooltipArea::TooltipArea()
{
    setInterceptsMouseClicks (false, false);
    setAccessible (false);
    setOpaque (false);
}

void TooltipArea::setText (const juce::String& newText)
{
    // Set on every tick of the tooltip display, so an unchanged text must cost nothing.
    if (newText == text)
        return;

    text = newText;
    repaint();
}
} // namespace tarvik

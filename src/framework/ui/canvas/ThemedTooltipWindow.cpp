/*
 * Gives the tooltip window's destructor its one out-of-line definition.
 */
#include "framework/ui/canvas/ThemedTooltipWindow.h"

namespace tarvik
{
ThemedTooltipWindow::~ThemedTooltipWindow() = default;
} // namespace tarvik

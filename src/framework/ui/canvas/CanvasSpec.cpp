#include "framework/ui/canvas/CanvasSpec.h"

#include <cmath>

namespace tarvik
{
int CanvasSpec::heightForWidth (int windowWidth) const noexcept
{
    // The tiny allowance keeps an exact ratio from rounding up a whole pixel.
    return (int) std::ceil ((double) logicalHeight() * (double) windowWidth / (double) logicalWidth() - 1e-6);
}

int CanvasSpec::widthAtScale (float scale) const noexcept
{
    // The allowance keeps a scale such as 0.6, which floats hold a little short, from losing a pixel.
    return (int) std::floor ((float) logicalWidth() / artScale * scale + 0.001f);
}
} // namespace tarvik

#include "uiloading/AspectRatioListener.h"

namespace TarvikLabs::UILoading
{
void AspectRatioListener::componentMovedOrResized (juce::Component& component, bool, bool wasResized)
{
    if (! wasResized)
        return;

    // Truncated, so the height never grows past what the width allows.
    const auto height = (int) (component.getWidth() / ratio);

    // The setSize below calls back here; the heights then agree and the recursion stops.
    if (height != component.getHeight())
        component.setSize (component.getWidth(), height);
}
} // namespace TarvikLabs::UILoading

#include "framework/ui/widgets/FocusVisibility.h"

#include "framework/ui/theme/FocusRing.h"

namespace tarvik
{
void noteFocusCause (juce::Component& c, juce::Component::FocusChangeType cause)
{
    // Until the user has moved focus either way, focus that code moves shows no ring.
    static bool lastVisible = false;

    if (cause == juce::Component::focusChangedByTabKey)
        lastVisible = true;
    else if (cause == juce::Component::focusChangedByMouseClick)
        lastVisible = false;

    c.getProperties().set (focusVisibleId(), lastVisible);
}
} // namespace tarvik

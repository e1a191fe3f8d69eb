#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace tarvik
{
/** A place on a panel where help texts show in place of floating tips. It holds the text its owner gives it; a
    subclass draws it. It takes no clicks, is no part of what screen readers see, and is not opaque.
    Message thread only.
*/
class TooltipArea : public juce::Component
{
public:
    TooltipArea();

    /** Stores the text, repainting only when it changed. */
    void setText (const juce::String& newText);

    const juce::String& getText() const noexcept { return text; }

private:
    juce::String text;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TooltipArea)
};
} // namespace tarvik

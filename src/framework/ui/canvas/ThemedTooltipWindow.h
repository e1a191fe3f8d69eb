#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace tarvik
{
/** The editor's tooltip window, drawn by the look and feel of the editor it lives in. Message thread only. */
class ThemedTooltipWindow final : public juce::TooltipWindow
{
public:
    using juce::TooltipWindow::TooltipWindow;
    ~ThemedTooltipWindow() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ThemedTooltipWindow)
};
} // namespace tarvik

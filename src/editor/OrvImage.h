#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orv
{
/** A still picture of the panel, stretched over its bounds. It takes no clicks and screen readers skip it.
    Message thread only.
*/
class OrvImage : public juce::Component
{
public:
    explicit OrvImage (juce::Image image);

    void paint (juce::Graphics&) override;

    const juce::Image image;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrvImage)
};
} // namespace orv

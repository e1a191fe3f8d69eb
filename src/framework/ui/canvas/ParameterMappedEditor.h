#pragma once

#include "framework/ui/canvas/ParameterMap.h"
#include "framework/ui/canvas/ThemedTooltipWindow.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

namespace tarvik
{
/** A plug-in editor that tells the host which parameter a control stands for, from a parameter map, and shows
    tooltips. Clicks take the keyboard focus nowhere in it, and in the standalone application its window leaves the
    focus to it. Message thread only.
*/
class ParameterMappedEditor : public juce::AudioProcessorEditor
{
public:
    /** The map is not owned and must outlive the editor. */
    ParameterMappedEditor (juce::AudioProcessor&, ParameterMap&);
    ~ParameterMappedEditor() override;

    int getControlParameterIndex (juce::Component&) override;
    void parentHierarchyChanged() override;

protected:
    ParameterMap& parameterMap;

    /** Shows tooltips after 700 ms. A derived editor that shows them its own way may delete it. */
    std::unique_ptr<ThemedTooltipWindow> tooltipWindow;

private:
    JUCE_DECLARE_NON_COPYABLE (ParameterMappedEditor)
};
} // namespace tarvik

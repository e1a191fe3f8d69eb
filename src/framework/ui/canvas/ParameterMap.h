#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <map>
#include <memory>
#include <vector>

namespace tarvik
{
/** Which host parameter each control of a panel stands for, so that the host can tell which parameter the mouse is
    over; it also keeps the panel's slider attachments. It holds no ownership of the controls, which must outlive
    their use here. Message thread only.
*/
class ParameterMap
{
public:
    explicit ParameterMap (juce::AudioProcessorValueTreeState& parameterState);

    /** Records the control as the parameter's, and names it after the parameter where it has no title or test id yet.
        An id the parameter state does not know changes nothing.
    */
    void map (juce::Component* control, const juce::String& parameterId);

    /** The host index of the parameter recorded for the component or the nearest of its ancestors, or -1. */
    int findParameterIndex (const juce::Component& component) const;

    juce::AudioProcessorValueTreeState& state;

    /** Attachments that a panel made, kept for as long as the map. */
    std::vector<std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment>> sliderAttachments;

private:
    std::map<const juce::Component*, int> componentIndices;

    JUCE_DECLARE_NON_COPYABLE (ParameterMap)
};
} // namespace tarvik

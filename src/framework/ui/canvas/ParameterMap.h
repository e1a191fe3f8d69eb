#pragma once

#include "framework/ui/canvas/SliderBinding.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <map>
#include <memory>
#include <vector>

namespace tarvik
{
/** Which host parameter each control of a panel stands for, so that the host can tell which parameter the mouse is
    over; it also keeps the panel's slider bindings, and with them the change gestures that the sliders begin. It
    holds no ownership of the controls, which must outlive the map. Message thread only.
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

    /** Binds the slider to the parameter for as long as the map lives, and maps it; an id the parameter state does
        not know binds nothing. The binding, and with it any gesture still open, ends with the map.
    */
    void bind (juce::Slider& slider, const juce::String& parameterId);

    /** Ends every gesture that a bound slider holds open now; a drag that goes on begins a new one. */
    void endGestures();

    juce::AudioProcessorValueTreeState& state;

private:
    std::map<const juce::Component*, int> componentIndices;
    std::vector<std::unique_ptr<SliderBinding>> sliderBindings;

    JUCE_DECLARE_NON_COPYABLE (ParameterMap)
};
} // namespace tarvik

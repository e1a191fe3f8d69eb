#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace tarvik
{
/** Binds a slider to a parameter: the slider takes the parameter's range, texts and default, follows the parameter,
    and moves it. It owns the change gesture that the slider's movements make, so that the host hears exactly one end
    for every begin, whatever ends the movement:

    - a drag (a press, the wheel, a double click to the default) is one gesture from its start to its end;
    - a change outside any drag (the keyboard, a value set in code) is a gesture of its own;
    - endGesture() ends the gesture of a drag that is still going on, and the drag's next change begins a new one;
    - the binding going in the middle of a drag (the editor closing with the button still down) ends the gesture.

    The parameter and the slider must outlive it. Message thread only.
*/
class SliderBinding : private juce::Slider::Listener
{
public:
    SliderBinding (juce::RangedAudioParameter&, juce::Slider&);
    ~SliderBinding() override;

    /** Ends the gesture now, if one is open. */
    void endGesture();

    bool isInGesture() const noexcept { return inGesture; }

    juce::Slider& getSlider() noexcept { return slider; }

private:
    void sliderValueChanged (juce::Slider*) override;
    void sliderDragStarted (juce::Slider*) override;
    void sliderDragEnded (juce::Slider*) override;

    void takeParameterRange();
    void showParameterValue (float value);
    void beginGesture();

    juce::RangedAudioParameter& parameter;
    juce::Slider& slider;
    juce::ParameterAttachment attachment;

    int dragDepth = 0;
    bool inGesture = false;
    bool followingParameter = false;

    JUCE_DECLARE_NON_COPYABLE (SliderBinding)
};
} // namespace tarvik

#include "framework/ui/canvas/SliderBinding.h"

#include <utility>

namespace tarvik
{
SliderBinding::SliderBinding (juce::RangedAudioParameter& parameterToBind, juce::Slider& sliderToBind)
    : parameter (parameterToBind),
      slider (sliderToBind),
      attachment (parameter, [this] (float value) { showParameterValue (value); })
{
    takeParameterRange();
    attachment.sendInitialUpdate();
    slider.valueChanged();
    slider.addListener (this);
}

SliderBinding::~SliderBinding()
{
    slider.removeListener (this);
    endGesture();
}

void SliderBinding::takeParameterRange()
{
    auto& p = parameter;
    slider.valueFromTextFunction = [&p] (const juce::String& text)
    { return static_cast<double> (p.convertFrom0to1 (p.getValueForText (text))); };
    slider.textFromValueFunction = [&p] (double value)
    { return p.getText (p.convertTo0to1 (static_cast<float> (value)), 0); };
    slider.setDoubleClickReturnValue (true, static_cast<double> (p.convertFrom0to1 (p.getDefaultValue())));

    // The slider maps through the parameter's own range, so that a skewed or stepped parameter feels the same on it.
    const auto& range = p.getNormalisableRange();
    juce::NormalisableRange<double> sliderRange {
        static_cast<double> (range.start), static_cast<double> (range.end),
        [&p] (double, double, double proportion)
        { return static_cast<double> (p.convertFrom0to1 (static_cast<float> (proportion))); },
        [&p] (double, double, double value)
        { return static_cast<double> (p.convertTo0to1 (static_cast<float> (value))); },
        [&p] (double, double, double value)
        { return static_cast<double> (p.getNormalisableRange().snapToLegalValue (static_cast<float> (value))); }
    };
    sliderRange.interval = static_cast<double> (range.interval);
    sliderRange.skew = static_cast<double> (range.skew);
    sliderRange.symmetricSkew = range.symmetricSkew;
    slider.setNormalisableRange (sliderRange);
}

void SliderBinding::showParameterValue (float value)
{
    const juce::ScopedValueSetter<bool> following (followingParameter, true);
    slider.setValue (static_cast<double> (value), juce::sendNotificationSync);
}

void SliderBinding::sliderValueChanged (juce::Slider*)
{
    if (followingParameter)
        return;

    const auto value = static_cast<float> (slider.getValue());

    if (dragDepth == 0)
    {
        attachment.setValueAsCompleteGesture (value);
        return;
    }

    // A drag whose gesture was ended early is still the user's edit, and it goes on as a new one.
    if (! inGesture)
        beginGesture();

    attachment.setValueAsPartOfGesture (value);
}

void SliderBinding::sliderDragStarted (juce::Slider*)
{
    // A key or the wheel used in the middle of a drag nests inside it, and the drag's gesture takes it in.
    if (dragDepth++ == 0 && ! inGesture)
        beginGesture();
}

void SliderBinding::sliderDragEnded (juce::Slider*)
{
    if (dragDepth == 0)
        return;

    if (--dragDepth == 0)
        endGesture();
}

void SliderBinding::beginGesture()
{
    inGesture = true;
    attachment.beginGesture();
}

void SliderBinding::endGesture()
{
    if (std::exchange (inGesture, false))
        attachment.endGesture();
}
} // namespace tarvik

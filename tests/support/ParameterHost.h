#pragma once

#include "support/BareProcessor.h"

namespace test
{
/** A processor that has parameters and does nothing else. */
class ParameterHost : public BareProcessor
{
public:
    explicit ParameterHost (juce::AudioProcessorValueTreeState::ParameterLayout layout)
        : parameters (*this, nullptr, "PARAMS", std::move (layout))
    {
    }

    juce::RangedAudioParameter& parameter (const juce::String& id) const { return *parameters.getParameter (id); }

    /** In the parameter's own units, as the audio thread reads it. */
    float get (const juce::String& id) const { return *parameters.getRawParameterValue (id); }

    /** As automation would. */
    void set (const juce::String& id, float value)
    {
        parameter (id).setValueNotifyingHost (parameter (id).convertTo0to1 (value));
    }

    /** As a user would, within a gesture. */
    void drag (const juce::String& id, float value)
    {
        parameter (id).beginChangeGesture();
        set (id, value);
        parameter (id).endChangeGesture();
    }

    juce::AudioProcessorValueTreeState parameters;
};
} // namespace test

#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace test
{
/** A processor that has parameters and does nothing else. */
class ParameterHost : public juce::AudioProcessor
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

private:
    const juce::String getName() const override { return {}; }
    void prepareToPlay (double, int) override {}
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override {}
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    juce::AudioProcessorEditor* createEditor() override { return nullptr; }
    bool hasEditor() const override { return false; }
    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}
    void getStateInformation (juce::MemoryBlock&) override {}
    void setStateInformation (const void*, int) override {}
};
} // namespace test

#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace test
{
/** What a host hears of one parameter's change gestures: how many began and ended, and whether they ever came out of
    turn (an end with none open, or a begin with one open). The parameter must outlive it.
*/
struct GestureCount final : juce::AudioProcessorParameter::Listener
{
    explicit GestureCount (juce::AudioProcessorParameter& p) : parameter (p) { parameter.addListener (this); }
    ~GestureCount() override { parameter.removeListener (this); }

    void parameterValueChanged (int, float) override {}

    void parameterGestureChanged (int, bool starting) override
    {
        outOfTurn = outOfTurn || starting == open;
        open = starting;
        (starting ? begins : ends) += 1;
    }

    /** Every gesture that began has ended, each in its turn. */
    bool balanced() const { return ! open && ! outOfTurn && begins == ends; }

    juce::AudioProcessorParameter& parameter;
    int begins = 0, ends = 0;
    bool open = false, outOfTurn = false;
};
} // namespace test

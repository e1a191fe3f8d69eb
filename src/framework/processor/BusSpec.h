#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <utility>
#include <vector>

namespace tarvik
{
/** The buses that a product offers, and the main-bus layouts that it accepts. */
struct BusSpec
{
    using Layout = std::pair<juce::AudioChannelSet, juce::AudioChannelSet>; ///< Input, output.

    /** Every accepted pair of main input and output. The first is also the default. */
    std::vector<Layout> supportedLayouts {};

    juce::AudioChannelSet sidechain {}; ///< Disabled if it has no channels.
    juce::AudioChannelSet auxOutput {}; ///< Disabled if it has no channels.
    juce::String auxOutputName {};
};
} // namespace tarvik

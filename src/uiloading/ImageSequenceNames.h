#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

namespace TarvikLabs::UILoading
{
/** The full names of a frame sequence, and what the loaders share in putting one together. Any thread. */

/** prefix + name + suffix, for each name in order. */
std::vector<juce::String>
makeSequenceNames (const juce::String& prefix, const juce::StringArray& names, const juce::String& suffix);

/** prefix + the number in plain decimal (a negative one keeps its sign) + suffix, for each number in order. */
std::vector<juce::String>
makeSequenceNames (const juce::String& prefix, const juce::Array<int>& frameNumbers, const juce::String& suffix);

/** 0 to count - 1; none when count is not positive. */
juce::Array<int> makeFrameNumbers (int count);

/** Sequences up to this long are decoded on the calling thread; longer ones on a pool. */
constexpr std::size_t maxSerialSequenceLength = 10;

/** The valid images, in order, each as a new Image sharing its pixels: missing frames close up. */
juce::OwnedArray<juce::Image> collectValidFrames (const std::vector<juce::Image>& frames);
} // namespace TarvikLabs::UILoading

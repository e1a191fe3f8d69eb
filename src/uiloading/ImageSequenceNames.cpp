/*
 * Turns a prefix, a suffix and a list of names or numbers into the full names of a sequence, and
 * packs the loaded images into the owning array handed to callers. The functions keep no state.
 */
#include "uiloading/ImageSequenceNames.h"

namespace TarvikLabs::UILoading
{
std::vector<juce::String>
makeSequenceNames (const juce::String& prefix, const juce::StringArray& names, const juce::String& suffix)
{
    std::vector<juce::String> result;
    result.reserve (static_cast<size_t> (names.size()));

    for (const auto& name : names)
        result.push_back (prefix + name + suffix);

    return result;
}

std::vector<juce::String>
makeSequenceNames (const juce::String& prefix, const juce::Array<int>& frameNumbers, const juce::String& suffix)
{
    std::vector<juce::String> result;
    result.reserve (static_cast<size_t> (frameNumbers.size()));

    // Numbers are not zero-padded: "k_", 7 and ".png" give "k_7.png".
    for (const auto number : frameNumbers)
        result.push_back (prefix + juce::String (number) + suffix);

    return result;
}

juce::Array<int> makeFrameNumbers (int count)
{
    juce::Array<int> numbers;

    for (int i = 0; i < count; ++i)
        numbers.add (i);

    return numbers;
}

juce::OwnedArray<juce::Image> collectValidFrames (const std::vector<juce::Image>& frames)
{
    juce::OwnedArray<juce::Image> result;

    // Dropping an invalid frame shifts the later ones: if frame 1 of four is null, frame 2 moves
    // to index 1.
    for (const auto& frame : frames)
        if (frame.isValid())
            result.add (new juce::Image (frame));

    return result;
}
} // namespace TarvikLabs::UILoading

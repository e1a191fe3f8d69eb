/*
 * Builds the full file names for the three ways of asking for a sequence and passes them to the
 * one virtual call that each loader implements, so a new kind of loader gets all three forms from
 * a single override.
 */
#include "uiloading/ImageLoader.h"

#include "uiloading/ImageSequenceNames.h"

namespace TarvikLabs::UILoading
{
juce::OwnedArray<juce::Image>
ImageLoader::loadImageSequence (const juce::String& prefix, const juce::StringArray& names, const juce::String& suffix)
{
    return loadImageSequenceFromFilenames (makeSequenceNames (prefix, names, suffix));
}

juce::OwnedArray<juce::Image> ImageLoader::loadImageSequence (const juce::String& prefix,
                                                              const juce::Array<int>& frameNumbers,
                                                              const juce::String& suffix)
{
    return loadImageSequenceFromFilenames (makeSequenceNames (prefix, frameNumbers, suffix));
}

juce::OwnedArray<juce::Image>
ImageLoader::loadImageSequence (const juce::String& prefix, int count, const juce::String& suffix)
{
    // The prefix "k", a count of 3 and the suffix ".png" ask for k0.png, k1.png and k2.png.
    return loadImageSequenceFromFilenames (makeSequenceNames (prefix, makeFrameNumbers (count), suffix));
}
} // namespace TarvikLabs::UILoading

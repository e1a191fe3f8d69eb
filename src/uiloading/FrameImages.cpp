/*
 * Turns the names in a control's metadata into loader calls for its masks, frame numbers and frame
 * pair.
 */
#include "uiloading/FrameImages.h"

namespace TarvikLabs::UILoading
{
juce::Image loadHitboxMask (ImageLoader& loader, const ComponentMetadata& m)
{
    return m.hitboxMask.isEmpty() ? juce::Image() : loader.loadImage (m.hitboxMask);
}

juce::Image loadSequenceMask (ImageLoader& loader, const ComponentMetadata& m)
{
    // The prefix "knob_" and the suffix ".png" give "knob_mask.png".
    return loader.loadImage (m.fileNamePrefix + "mask" + m.fileNameSuffix);
}

juce::Array<int> getFrameNumbers (int count)
{
    juce::Array<int> numbers;

    for (int i = 0; i < count; ++i)
        numbers.add (i);

    return numbers;
}

std::unique_ptr<ImageFramePair> loadFramePair (ImageLoader& loader, const ComponentMetadata& m)
{
    if (m.fileNameSuffix2x.isEmpty())
        return nullptr;

    auto pair = std::make_unique<ImageFramePair>();
    pair->frames1x = loader.loadImageSequence (m.fileNamePrefix, m.numberOfFrames, m.fileNameSuffix);
    // Both lists use the same prefix and frame count and differ only in the suffix, so an index
    // means the same frame in each as long as every image loads.
    pair->frames2x = loader.loadImageSequence (m.fileNamePrefix, m.numberOfFrames, m.fileNameSuffix2x);
    return pair;
}
} // namespace TarvikLabs::UILoading

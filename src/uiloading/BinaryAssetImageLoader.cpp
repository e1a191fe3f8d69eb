/*
 * Turns file names into resource names, asks the decoded-image cache for each and decodes only
 * what it lacks. Single images and short sequences go one at a time through loadImage. Longer
 * sequences take three passes: cache look-ups, a pooled decode of the misses, then storing and
 * logging on the calling thread.
 */
#include "uiloading/BinaryAssetImageLoader.h"

#include "uiloading/ImageDecoding.h"
#include "uiloading/ImageLoadingThreadPools.h"
#include "uiloading/ImageSequenceNames.h"

namespace TarvikLabs::UILoading
{
juce::Image BinaryAssetImageLoader::loadImage (const juce::String& name)
{
    if (name.isEmpty())
        return {};

    return loadImageByResourceName (toResourceName (name));
}

juce::String BinaryAssetImageLoader::loadText (const juce::String& name)
{
    return getText (name);
}

juce::OwnedArray<juce::Image>
BinaryAssetImageLoader::loadImageSequenceFromFilenames (const std::vector<juce::String>& names)
{
    // One slot per name, so the frames stay in the order of the names whichever decode ends first.
    std::vector<juce::Image> frames (names.size());

    if (names.size() <= maxSerialSequenceLength)
    {
        for (size_t i = 0; i < names.size(); ++i)
            frames[i] = loadImage (names[i]);

        return collectValidFrames (frames);
    }

    // The cache and the log are used here, on the calling thread; the pool only decodes.
    auto& cache = getDecodedImages();
    std::vector<juce::String> resourceNames;
    std::vector<size_t> misses;

    for (size_t i = 0; i < names.size(); ++i)
    {
        // Pushed for empty names too, so that one index fits names, resourceNames and frames.
        resourceNames.push_back (toResourceName (names[i]));

        if (names[i].isNotEmpty())
            frames[i] = cache.find (resourceNames[i].hashCode64());

        // An empty name lands here as well; it is not decoded, but the last pass logs it.
        if (! frames[i].isValid())
            misses.push_back (i);
    }

    // Each task writes a different element of frames, so no lock is needed. The lambda refers to
    // locals, which must outlive every task.
    runOnPool (*SharedImageLoadingThreadPool::getInstance(), static_cast<int> (misses.size()),
               [&] (int task)
               {
                   // With misses { 1, 4 }, task 1 decodes frame 4.
                   const auto i = misses[static_cast<size_t> (task)];

                   if (names[i].isNotEmpty())
                       frames[i] = decodeResource (resourceNames[i]);
               });

    for (const auto i : misses)
    {
        if (frames[i].isValid())
            cache.add (resourceNames[i].hashCode64(), frames[i]);
        else
            juce::Logger::writeToLog ("Could not load " + names[i]);
    }

    return collectValidFrames (frames);
}

juce::Image BinaryAssetImageLoader::loadImageByResourceName (const juce::String& resourceName)
{
    return getDecodedImages().findOrDecode (resourceName.hashCode64(), [&] { return decodeResource (resourceName); });
}

juce::Image BinaryAssetImageLoader::decodeResource (const juce::String& resourceName) const
{
    int size = 0;
    const auto* data = getNamedResourceFunction (resourceName.toRawUTF8(), size);

    // Tested before the cast, which would turn a negative size into a huge one.
    if (data == nullptr || size < 1)
        return {};

    return decodeImage (data, static_cast<size_t> (size));
}
} // namespace TarvikLabs::UILoading

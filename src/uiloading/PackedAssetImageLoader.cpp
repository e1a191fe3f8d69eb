/*
 * Loads images and texts by entry name from a packed-asset source, with the decoded-image cache in
 * front of the images. Single images and short sequences go one by one through the cache's
 * findOrDecode. Longer sequences are looked up first, then only the misses are decoded in parallel
 * and added to the cache. Both ways use the same hash of the name as key and the same decode step.
 */
#include "uiloading/PackedAssetImageLoader.h"

#include "packedassets/PackedAssetAccessors.h"
#include "uiloading/ImageDecoding.h"
#include "uiloading/ImageLoadingThreadPools.h"
#include "uiloading/ImageSequenceNames.h"

namespace TarvikLabs::UILoading
{
PackedAssetImageLoader::PackedAssetImageLoader (std::shared_ptr<tarvik::packedassets::PackedAssetSource> sourceToUse)
    : source (std::move (sourceToUse))
{
}

juce::Image PackedAssetImageLoader::loadImage (const juce::String& name)
{
    return loadImageFromSource (name);
}

juce::String PackedAssetImageLoader::loadText (const juce::String& name)
{
    if (source == nullptr || name.isEmpty())
        return {};

    return tarvik::packedassets::getString (*source, name.toStdString());
}

juce::OwnedArray<juce::Image>
PackedAssetImageLoader::loadImageSequenceFromFilenames (const std::vector<juce::String>& names)
{
    // One slot per name, so pool tasks write to separate elements and the order of names survives
    // whichever task ends first.
    std::vector<juce::Image> frames (names.size());

    if (names.size() <= maxSerialSequenceLength)
    {
        for (size_t i = 0; i < names.size(); ++i)
            frames[i] = loadImageFromSource (names[i]);

        return collectValidFrames (frames);
    }

    // Only the reading and decoding go to the pool; the cache is looked up and filled here.
    auto& cache = getDecodedImages();
    std::vector<size_t> misses;

    for (size_t i = 0; i < names.size(); ++i)
    {
        frames[i] = cache.find (names[i].hashCode64());

        if (! frames[i].isValid())
            misses.push_back (i);
    }

    // The tasks refer to local variables, so runOnPool must not return before the last one ends.
    // With misses 2 and 5, task 1 fills frame 5. Tasks may call readEntry on the source at the
    // same time.
    runOnPool (*PackedImageLoadingThreadPool::getInstance(), static_cast<int> (misses.size()),
               [&] (int task)
               { frames[misses[static_cast<size_t> (task)]] = decode (names[misses[static_cast<size_t> (task)]]); });

    // Failed frames are not added, so an invalid image never enters the cache from here.
    for (const auto i : misses)
        if (frames[i].isValid())
            cache.add (names[i].hashCode64(), frames[i]);

    return collectValidFrames (frames);
}

juce::Image PackedAssetImageLoader::loadImageFromSource (const juce::String& name)
{
    return getDecodedImages().findOrDecode (name.hashCode64(), [&] { return decode (name); });
}

juce::Image PackedAssetImageLoader::decode (const juce::String& name) const
{
    const auto bytes = readAssetBytes (name);

    if (! bytes.has_value() || bytes->empty())
        return {};

    return decodeImage (bytes->data(), bytes->size());
}

std::optional<std::vector<std::uint8_t>> PackedAssetImageLoader::readAssetBytes (const juce::String& name) const
{
    if (source == nullptr || name.isEmpty())
        return std::nullopt;

    // The pointer refers to the text inside name, so it holds only while name lives. sizeInBytes
    // counts the terminating zero, which is taken off: "a.png" gives 6 - 1 = 5 bytes.
    const auto utf8 = name.toUTF8();
    return source->readEntry ({ utf8.getAddress(), utf8.sizeInBytes() - 1 });
}
} // namespace TarvikLabs::UILoading

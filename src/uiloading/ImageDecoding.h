#pragma once

#include "packedassets/ImageDecoding.h"

namespace TarvikLabs::UILoading
{
/** The container's decoder serves every loader, so that no picture reaches JUCE's PNG reader. */
using tarvik::packedassets::decodeImage;

/** The picture in JUCE's process-wide image cache under the hash, or else the one that decode() makes, which is
    cached under it when it is valid.
*/
template <typename Decode>
juce::Image loadThroughCache (juce::int64 hash, Decode&& decode)
{
    if (auto cached = juce::ImageCache::getFromHashCode (hash); cached.isValid())
        return cached;

    auto image = decode();

    if (image.isValid())
        juce::ImageCache::addImageToCache (image, hash);

    return image;
}
} // namespace TarvikLabs::UILoading

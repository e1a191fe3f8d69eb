#pragma once

#include <juce_graphics/juce_graphics.h>

namespace TarvikLabs::UILoading
{
/** Decodes a picture held in memory: PNG here, through libpng's checked reader, and the other formats through JUCE.
    Damaged or truncated data gives a null image. Any thread: it shares nothing between calls.
*/
juce::Image decodeImage (const void* data, size_t size);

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

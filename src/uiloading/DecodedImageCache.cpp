/*
 * Shares one cache among its live holders and looks pictures up by hash. A static mutex guards the
 * sharing, and each cache's own mutex guards its map.
 */
#include "uiloading/DecodedImageCache.h"

namespace TarvikLabs::UILoading
{
std::shared_ptr<DecodedImageCache> DecodedImageCache::acquire()
{
    // Held weakly here, so that its holders alone decide how long the pictures live.
    static std::mutex sharing;
    static std::weak_ptr<DecodedImageCache> shared;

    // Held across both the check and the making, so two threads cannot each make a cache.
    const std::scoped_lock lock (sharing);
    auto cache = shared.lock();

    if (cache == nullptr)
    {
        cache = std::make_shared<DecodedImageCache>();
        shared = cache;
    }

    return cache;
}

juce::Image DecodedImageCache::find (juce::int64 hash) const
{
    const std::scoped_lock lock (mutex);
    const auto found = images.find (hash);
    return found != images.end() ? found->second : juce::Image();
}

void DecodedImageCache::add (juce::int64 hash, const juce::Image& image)
{
    if (! image.isValid())
        return;

    const std::scoped_lock lock (mutex);
    // Replaces an earlier picture under the hash, whereas findOrDecode keeps the first.
    images.insert_or_assign (hash, image);
}

void DecodedImageCache::releaseUnused()
{
    const std::scoped_lock lock (mutex);
    // A count of 1 is the map's own reference; a copy handed out by find shares the pixels and
    // raises it to 2.
    std::erase_if (images, [] (const auto& entry) { return entry.second.getReferenceCount() <= 1; });
}

size_t DecodedImageCache::size() const
{
    const std::scoped_lock lock (mutex);
    return images.size();
}
} // namespace TarvikLabs::UILoading

#pragma once

#include <juce_graphics/juce_graphics.h>

#include <memory>
#include <mutex>
#include <unordered_map>

namespace TarvikLabs::UILoading
{
/** The pictures that the image loaders have decoded, by a 64-bit hash of their name. Every loader of the process holds
    the same cache while it lives, so that two editors share their pictures and a layout that is built again finds them
    decoded; whatever should keep them between editors (a plug-in instance, say) holds it too, and the last holder
    to go takes the pictures with it. Nothing is let go on a clock: a picture stays for as long as any holder lives,
    unless releaseUnused() drops it.

    It has no timer and no part in JUCE's shutdown, so that it is never torn down on a thread other than the one that
    let go of the last holder. Any thread: a mutex guards the pictures.
*/
class DecodedImageCache
{
public:
    /** The cache that its live holders share, made now when none lives. */
    static std::shared_ptr<DecodedImageCache> acquire();

    /** The picture under the hash, or a null image. */
    juce::Image find (juce::int64 hash) const;

    /** Keeps the picture under the hash; a null one is not kept. */
    void add (juce::int64 hash, const juce::Image&);

    /** The picture under the hash, or else the one that decode() makes, kept when it is valid. decode() runs without
        the lock, so two threads that miss together may both decode; the first one kept is the one both return.
    */
    template <typename Decode>
    juce::Image findOrDecode (juce::int64 hash, Decode&& decode)
    {
        if (auto cached = find (hash); cached.isValid())
            return cached;

        auto image = decode();

        if (! image.isValid())
            return image;

        const std::scoped_lock lock (mutex);
        return images.try_emplace (hash, image).first->second;
    }

    /** Drops every picture that nothing outside the cache holds, so that the next request decodes it again. */
    void releaseUnused();

    /** The number of pictures kept. */
    size_t size() const;

private:
    mutable std::mutex mutex;
    std::unordered_map<juce::int64, juce::Image> images;
};
} // namespace TarvikLabs::UILoading

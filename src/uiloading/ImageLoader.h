#pragma once

#include "uiloading/DecodedImageCache.h"

#include <juce_graphics/juce_graphics.h>

#include <memory>
#include <vector>

namespace TarvikLabs::UILoading
{
/** Where the layout and its components get their pictures and texts from, by name. A missing image comes back null and
    a missing text empty; a sequence holds the frames that loaded, in order, the missing ones left out. Every loader
    keeps what it decodes in the process's decoded-image cache, which all the loaders that live share. Message thread;
    the calls block until their result is ready.
*/
struct ImageLoader
{
    virtual ~ImageLoader() = default;

    virtual juce::Image loadImage (const juce::String& name) = 0;

    /** prefix + name + suffix, for each name. */
    juce::OwnedArray<juce::Image>
    loadImageSequence (const juce::String& prefix, const juce::StringArray& names, const juce::String& suffix);

    /** prefix + the frame number in plain decimal + suffix, for each number. */
    juce::OwnedArray<juce::Image>
    loadImageSequence (const juce::String& prefix, const juce::Array<int>& frameNumbers, const juce::String& suffix);

    /** The frame numbers 0 to count - 1. */
    juce::OwnedArray<juce::Image> loadImageSequence (const juce::String& prefix, int count, const juce::String& suffix);

    /** The frames of these full names that loaded, in order. Each loader has its own. */
    virtual juce::OwnedArray<juce::Image> loadImageSequenceFromFilenames (const std::vector<juce::String>& names) = 0;

    virtual juce::String loadText (const juce::String& name) = 0;

    /** The pictures decoded by this loader and every other one that lives. */
    DecodedImageCache& getDecodedImages() const noexcept { return *decodedImages; }

private:
    const std::shared_ptr<DecodedImageCache> decodedImages = DecodedImageCache::acquire();
};
} // namespace TarvikLabs::UILoading

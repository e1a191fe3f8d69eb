#pragma once

#include "uiloading/BinaryAssetLoader.h"
#include "uiloading/ImageLoader.h"

#include <vector>

namespace TarvikLabs::UILoading
{
/** Pictures and texts from a compiled-in resource table, by the names the files had ("my-knob 2.png" is the resource
    "myknob_2_png"). Images are cached by resource name; sequences of more than ten frames are decoded on the shared
    image pool, and the frames that fail are named in the log. Message thread; the calls block until done.
*/
struct BinaryAssetImageLoader : public BinaryAssetUtilities::BinaryAssetLoader, public ImageLoader
{
    using BinaryAssetLoader::BinaryAssetLoader;

    juce::Image loadImage (const juce::String& name) override;
    juce::String loadText (const juce::String& name) override;
    juce::OwnedArray<juce::Image> loadImageSequenceFromFilenames (const std::vector<juce::String>& names) override;

private:
    /** loadImage for a name that already is a resource name. */
    juce::Image loadImageByResourceName (const juce::String& resourceName);

    /** Decodes the resource, without the cache; null when it is missing or not an image. Any thread. */
    juce::Image decodeResource (const juce::String& resourceName) const;
};
} // namespace TarvikLabs::UILoading

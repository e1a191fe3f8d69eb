#pragma once

#include "packedassets/PackedAssetSource.h"
#include "uiloading/ImageLoader.h"

#include <memory>
#include <optional>
#include <vector>

namespace TarvikLabs::UILoading
{
/** Pictures and texts from a packed-asset container, by entry name. Decoded images are kept in the decoded-image cache
    under the name, so a name is decoded once while any loader lives, whichever loader asks. Sequences of more than
    ten frames are decoded on the packed-image pool. Message thread; the calls block until done.
*/
struct PackedAssetImageLoader : public ImageLoader
{
    /** A null source serves only what the decoded-image cache already holds. */
    explicit PackedAssetImageLoader (std::shared_ptr<tarvik::packedassets::PackedAssetSource> source);

    juce::Image loadImage (const juce::String& name) override;
    juce::String loadText (const juce::String& name) override;
    juce::OwnedArray<juce::Image> loadImageSequenceFromFilenames (const std::vector<juce::String>& names) override;

    const std::shared_ptr<tarvik::packedassets::PackedAssetSource> source;

private:
    juce::Image loadImageFromSource (const juce::String& name);
    std::optional<std::vector<std::uint8_t>> readAssetBytes (const juce::String& name) const;
    juce::Image decode (const juce::String& name) const;
};
} // namespace TarvikLabs::UILoading

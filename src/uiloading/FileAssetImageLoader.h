#pragma once

#include "uiloading/ImageLoader.h"

#include <vector>

namespace TarvikLabs::UILoading
{
/** Pictures and texts from loose files in a folder and its sub-folders, by relative path such as "sub/a.png". A name
    that would lead out of the folder ("../x", "/etc/x", "~/x") finds nothing. Images are cached by full path.
    Everything runs on the calling thread. Message thread.
*/
struct FileAssetImageLoader : public ImageLoader
{
    explicit FileAssetImageLoader (const juce::File& folder);

    juce::Image loadImage (const juce::String& name) override;
    juce::String loadText (const juce::String& name) override;
    juce::OwnedArray<juce::Image> loadImageSequenceFromFilenames (const std::vector<juce::String>& names) override;

    const juce::File folder;

private:
    /** The file the name stands for, or none when the name is empty or leads out of the folder. */
    juce::File findFile (const juce::String& name) const;
};
} // namespace TarvikLabs::UILoading

/*
 * Reads pictures and texts from disk for names relative to one folder. Both kinds of lookup first
 * pass through findFile, which turns a refused name into an empty juce::File, so a refused name
 * and a missing file end alike: a null image or an empty text. Images then go through the shared
 * decoded-image cache, while texts are read anew on each call.
 */
#include "uiloading/FileAssetImageLoader.h"

#include "uiloading/ImageDecoding.h"
#include "uiloading/ImageSequenceNames.h"

namespace TarvikLabs::UILoading
{
FileAssetImageLoader::FileAssetImageLoader (const juce::File& folderToUse) : folder (folderToUse) {}

juce::Image FileAssetImageLoader::loadImage (const juce::String& name)
{
    const auto file = findFile (name);

    // Checked before the cache is asked, so a file that has since been deleted gives null even if
    // its picture was decoded earlier.
    if (! file.existsAsFile())
        return {};

    return getDecodedImages().findOrDecode (file.hashCode64(),
                                            [&file]
                                            {
                                                juce::MemoryBlock bytes;
                                                // A failed read gives a null image, the same answer
                                                // as for a missing file.
                                                return file.loadFileAsData (bytes)
                                                           ? decodeImage (bytes.getData(), bytes.getSize())
                                                           : juce::Image();
                                            });
}

juce::String FileAssetImageLoader::loadText (const juce::String& name)
{
    const auto file = findFile (name);
    return file.existsAsFile() ? file.loadFileAsString() : juce::String();
}

juce::OwnedArray<juce::Image>
FileAssetImageLoader::loadImageSequenceFromFilenames (const std::vector<juce::String>& names)
{
    std::vector<juce::Image> frames;
    frames.reserve (names.size());

    for (const auto& name : names)
        frames.push_back (loadImage (name));

    // Names that failed are still null entries here; they are dropped only now, so a later frame
    // moves down to fill the gap.
    return collectValidFrames (frames);
}

juce::File FileAssetImageLoader::findFile (const juce::String& name) const
{
    if (name.isEmpty())
        return {};

    // getChildFile takes a leading "/" or "~" as a path of its own and resolves "..", so the result is checked
    // rather than the name: whatever lands outside the folder is not ours to read.
    const auto file = folder.getChildFile (name);
    // With the folder /skin/b, "../b/x" comes back to /skin/b/x and is accepted, while "../x"
    // becomes /skin/x and is refused.
    return file.isAChildOf (folder) ? file : juce::File();
}
} // namespace TarvikLabs::UILoading

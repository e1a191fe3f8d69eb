/*
 * Serves images and texts from maps by name, and offers helpers that build a mask and sample a
 * painted component. A name that was never added gives an invalid image or an empty string and
 * leaves the maps unchanged. Image requests are recorded before the lookup, so failed ones show up
 * too.
 */
#include "MemoryImageLoader.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace TarvikLabs::UILoading::test
{
void MemoryImageLoader::addSolidImage (const juce::String& name, juce::Colour colour, int width, int height)
{
    juce::Image image (juce::Image::ARGB, width, height, true);
    image.clear (image.getBounds(), colour);
    addImage (name, image);
}

juce::Image MemoryImageLoader::loadImage (const juce::String& name)
{
    requests.add (name);
    const auto found = images.find (name);
    return found != images.end() ? found->second : juce::Image();
}

juce::OwnedArray<juce::Image> MemoryImageLoader::loadImageSequenceFromFilenames (const std::vector<juce::String>& names)
{
    // Names without an image are skipped, so the result can be shorter than the list and later
    // frames move up.
    juce::OwnedArray<juce::Image> frames;

    for (const auto& name : names)
        if (auto image = loadImage (name); image.isValid())
            frames.add (new juce::Image (image));

    return frames;
}

juce::String MemoryImageLoader::loadText (const juce::String& name)
{
    const auto found = texts.find (name);
    return found != texts.end() ? found->second : juce::String();
}

juce::Image makeRightHalfMask (int width, int height)
{
    juce::Image mask (juce::Image::ARGB, width, height, true);
    mask.clear ({ 0, 0, width / 2, height }, juce::Colours::white.withAlpha ((juce::uint8) 127));
    // The remainder goes to the right half, so the halves leave no gap at odd widths: 5 splits
    // into 2 and 3.
    mask.clear ({ width / 2, 0, width - width / 2, height }, juce::Colours::white.withAlpha ((juce::uint8) 128));
    return mask;
}

juce::Colour colourAtCentre (juce::Component& component)
{
    const auto snapshot = component.createComponentSnapshot (component.getLocalBounds(), true, 1.0f);
    return snapshot.getPixelAt (snapshot.getWidth() / 2, snapshot.getHeight() / 2);
}
} // namespace TarvikLabs::UILoading::test

/*
 * Draws one picture, either through the resampler it derives from or from a frame pair. The
 * constructor hands the component to the resampler as its owner and stores the picture as source
 * frame 0. The factory adds the pair afterwards, when the layout names a second file, and from
 * then on paint uses the pair instead of the resampled copy.
 */
#include "uiloading/ImageComponent.h"

#include "uiloading/FrameImages.h"

namespace TarvikLabs::UILoading
{
ImageComponent::ImageComponent (const juce::String& name,
                                const juce::Image& image,
                                const ComponentMetadata&,
                                const juce::Image& clipMask,
                                const juce::Image& hitboxMaskToUse)
    : juce::Component (name),
      DeferredImageResampler (*this, clipMask),
      hitboxMask (hitboxMaskToUse)
{
    setOpaque (false);
    // Added even when the image is null, so frame 0 exists for drawFrame from the start.
    sourceFrames.add (new juce::Image (image));
}

ImageComponent::~ImageComponent() = default;

bool ImageComponent::hitTest (int x, int y)
{
    return hitTestWithMask (*this, x, y, hitboxMask, hitThreshold);
}

void ImageComponent::paint (juce::Graphics& g)
{
    if (sourceFrames.isEmpty())
        drawFallback (g, *this, "Invalid Image: " + getName());
    else if (framePair != nullptr)
        drawFromFramePair (*framePair, g, 0, *this);
    else
        drawFrame (g, 0);
}

juce::String ImageComponentFactory::getMaskName (const juce::String& file)
{
    // The split is at the last dot, which the second part keeps: "a.b.png" gives "a.b" + "_mask" +
    // ".png".
    return file.upToLastOccurrenceOf (".", false, false) + "_mask" + file.fromLastOccurrenceOf (".", true, false);
}

juce::Component* ImageComponentFactory::createComponent (const ComponentMetadata& m)
{
    auto* const component =
        new ImageComponent (m.name, imageLoader->loadImage (m.file), m, imageLoader->loadImage (getMaskName (m.file)),
                            loadHitboxMask (*imageLoader, m));

    if (m.file2x.isNotEmpty())
    {
        component->framePair = std::make_unique<ImageFramePair>();
        // The pair owns its own juce::Image objects, separate from the source frame, so the
        // standard picture is asked for again by name.
        component->framePair->frames1x.add (new juce::Image (imageLoader->loadImage (m.file)));
        component->framePair->frames2x.add (new juce::Image (imageLoader->loadImage (m.file2x)));
    }

    return component;
}
} // namespace TarvikLabs::UILoading

/*
 * Turns layout elements into the product's widgets. registerProductFactories() ties each factory
 * to an element type; its createComponent() then loads the element's frames through the image
 * loader, checks that they suffice and hands them to a knob, a picture, a needle or a button.
 * Where they do not suffice, the element gets a placeholder instead. A needle takes its geometry
 * from the opaque columns of its two frames.
 */
#include "editor/ProductFactories.h"

#include "editor/OrvImage.h"
#include "editor/OrvImageButton.h"
#include "editor/OrvNeedle.h"
#include "editor/TarvikKnob.h"
#include "uiloading/PlaceholderComponent.h"

namespace orv
{
using TarvikLabs::UILoading::ComponentMetadata;
using TarvikLabs::UILoading::PlaceholderComponent;

namespace
{
// Nothing here keeps the new component, so the caller has to take ownership of the pointer.
juce::Component* placeholderFor (const ComponentMetadata& m)
{
    return new PlaceholderComponent (m.name, m);
}

/** "meter_" + ".png" names "meter.png": a still VU part is named by its prefix without the frame separator. */
juce::String stillImageName (const ComponentMetadata& m)
{
    const auto separator = m.fileNamePrefix.lastIndexOfChar ('_');
    const auto stem = separator >= 0 ? m.fileNamePrefix.substring (0, separator) : m.fileNamePrefix;
    return stem + m.fileNameSuffix;
}

// Reads both frames unconditionally, so the caller must have checked that two were loaded. The
// picture is cropped to the opaque columns of the resting needle, and the two left edges, say 10
// at rest and 90 at full scale, are measured in the uncropped frame, whose width goes along with
// them.
juce::Component* makeNeedle (const ComponentMetadata& m, const juce::OwnedArray<juce::Image>& frames)
{
    const auto& atRest = *frames[0];
    const auto restBounds = findImageOpaqueBounds (atRest);
    const auto fullBounds = findImageOpaqueBounds (*frames[1]);

    auto* const needle = new OrvNeedle (atRest.getClippedImage (restBounds), static_cast<float> (atRest.getWidth()),
                                        static_cast<float> (restBounds.getX()), static_cast<float> (fullBounds.getX()));
    needle->setName (m.name);
    return needle;
}
} // namespace

juce::Component* TarvikKnobFactory::createComponent (const ComponentMetadata& m)
{
    auto frames = imageLoader->loadImageSequence (m.fileNamePrefix, m.numberOfFrames, m.fileNameSuffix);

    if (frames.isEmpty())
        return placeholderFor (m);

    auto* const knob = new TarvikKnob (std::move (frames));
    knob->setName (m.name);
    knob->setSliderStyle (juce::Slider::RotaryVerticalDrag);
    knob->setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    // An interval of zero means that values do not snap. The knob starts in the middle without
    // telling its listeners.
    knob->setRange (0.0, 1.0, 0.0);
    knob->setValue (0.5, juce::dontSendNotification);
    knob->setOpaque (false);
    return knob;
}

juce::Component* OrvVuFactory::createComponent (const ComponentMetadata& m)
{
    if (m.numberOfFrames == 1)
    {
        const auto image = imageLoader->loadImage (stillImageName (m));

        if (! image.isValid())
            return placeholderFor (m);

        auto* const still = new OrvImage (image);
        still->setName (m.name);
        return still;
    }

    if (m.numberOfFrames == 2)
    {
        const auto frames = imageLoader->loadImageSequence (m.fileNamePrefix, 2, m.fileNameSuffix);

        // If one of the pair failed to load, control falls through to the placeholder below.
        if (frames.size() == 2)
            return makeNeedle (m, frames);
    }

    return placeholderFor (m);
}

OrvButtonsFactory::OrvButtonsFactory (TarvikLabs::UILoading::ImageLoader* loader)
    : ComponentFactory (loader),
      radioGroupFactory (loader)
{
}

juce::Component* OrvButtonsFactory::createComponent (const ComponentMetadata& m)
{
    // Decided by name before any frame is loaded: the nested factory alone determines what the
    // group element becomes.
    if (m.name == radioGroupName)
        return radioGroupFactory.createComponent (m);

    auto frames = imageLoader->loadImageSequence (m.fileNamePrefix, m.numberOfFrames, m.fileNameSuffix);

    // A button that lacks a frame would show the wrong state for it, so it is left for the placeholder to flag.
    if (frames.isEmpty() || frames.size() != m.numberOfFrames)
        return placeholderFor (m);

    auto* const button = new OrvImageButton (m.name, std::move (frames));
    // A click leaves the keyboard focus where it was, while the keyboard itself can still reach
    // the button.
    button->setMouseClickGrabsKeyboardFocus (false);
    button->setOpaque (false);
    button->setWantsKeyboardFocus (true);
    return button;
}

void registerProductFactories (TarvikLabs::UILoading::ComponentFactoryRegistry& registry)
{
    registry.registerFactory<TarvikKnobFactory> ("KNOBS", "raster");
    registry.registerFactory<OrvVuFactory> ("VU", "raster");
    registry.registerFactory<OrvButtonsFactory> ("BUTTONS", "raster");
}

// Scans column by column and remembers the first and the last hit, so gaps between them are
// included. Hits at columns 3 and 7 give x = 3 and a width of 7 - 3 + 1 = 5. Even the faintest
// alpha counts.
juce::Rectangle<int> findImageOpaqueBounds (const juce::Image& image)
{
    const auto width = image.getWidth(), height = image.getHeight();

    // An invalid image has no pixels to map, so it must leave before BitmapData is made; its size
    // is 0 by 0.
    if (! image.isValid())
        return { 0, 0, width, height };

    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);

    const auto columnIsOpaque = [&] (int x)
    {
        for (int y = 0; y < height; ++y)
            if (pixels.getPixelColour (x, y).getAlpha() > 0)
                return true;

        return false;
    };

    int first = -1, last = -1;

    for (int x = 0; x < width; ++x)
    {
        if (columnIsOpaque (x))
        {
            if (first < 0)
                first = x;

            last = x;
        }
    }

    if (first < 0)
        return { 0, 0, width, height };

    return { first, 0, last - first + 1, height };
}
} // namespace orv

#pragma once

#include "uiloading/ImageLoader.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <map>

namespace TarvikLabs::UILoading::test
{
/** An ImageLoader over pictures and texts held in memory, for tests. */
class MemoryImageLoader : public ImageLoader
{
public:
    void addImage (const juce::String& name, const juce::Image& image) { images[name] = image; }
    void addText (const juce::String& name, const juce::String& text) { texts[name] = text; }

    /** A frame of one colour, so that whatever scale it is drawn at, its inside keeps that colour. */
    void addSolidImage (const juce::String& name, juce::Colour colour, int width = 20, int height = 20);

    juce::Image loadImage (const juce::String& name) override;
    juce::String loadText (const juce::String& name) override;
    juce::OwnedArray<juce::Image> loadImageSequenceFromFilenames (const std::vector<juce::String>& names) override;

    /** Every name asked for, in order. */
    juce::StringArray requests;

private:
    std::map<juce::String, juce::Image> images;
    std::map<juce::String, juce::String> texts;
};

/** A mask whose left half has alpha 127, just too clear to be hit, and whose right half has alpha 128. */
juce::Image makeRightHalfMask (int width, int height);

/** The colour at the centre of a component as it paints itself, children included. */
juce::Colour colourAtCentre (juce::Component&);
} // namespace TarvikLabs::UILoading::test

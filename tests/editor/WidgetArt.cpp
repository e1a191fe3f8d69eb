/*
 * Paints in code the pictures that the widget tests hand to the widgets, and takes pictures of the
 * widgets in turn. The frame makers return an OwnedArray, so the images belong to whoever receives
 * it. The functions share no state, and equal arguments give equal art.
 */
#include "WidgetArt.h"

#include <gtest/gtest.h>

#include <cmath>

namespace test
{
juce::OwnedArray<juce::Image> solidFrames (std::initializer_list<juce::Colour> colours, int width, int height)
{
    juce::OwnedArray<juce::Image> frames;

    for (const auto colour : colours)
    {
        // The pixels start out undefined, which is fine only because the next line fills the whole
        // frame.
        auto* frame = frames.add (std::make_unique<juce::Image> (juce::Image::ARGB, width, height, false));
        frame->clear (frame->getBounds(), colour);
    }

    return frames;
}

juce::OwnedArray<juce::Image> knobStrip (int numFrames, int size)
{
    juce::OwnedArray<juce::Image> frames;
    const auto s = static_cast<float> (size);
    const auto centre = juce::Point<float> (s, s) / 2.0f;

    for (int i = 0; i < numFrames; ++i)
    {
        auto* frame = frames.add (std::make_unique<juce::Image> (juce::Image::ARGB, size, size, true));
        juce::Graphics g (*frame);
        // With 64 frames, frame 0 is at -135 degrees, frame 63 at +135 and the step about 4.3. The
        // max keeps a single frame from dividing by zero; it stays at -135.
        const auto angle = juce::degreesToRadians (-135.0f + 270.0f * (float) i / (float) std::max (numFrames - 1, 1));

        g.setColour (juce::Colour (0xff2b2b2e));
        g.fillEllipse (juce::Rectangle<float> (s, s).reduced (s * 0.12f));
        g.setColour (juce::Colour (0xff48484c));
        g.drawEllipse (juce::Rectangle<float> (s, s).reduced (s * 0.12f), s * 0.02f);

        juce::Path pointer;
        // Built around the origin and pointing up, so that the rotation turns it about the disc's
        // centre once it is moved there. Its tip at 0.36 of the size stays inside the disc's
        // radius of 0.38.
        pointer.addRoundedRectangle (-s * 0.025f, -s * 0.36f, s * 0.05f, s * 0.16f, s * 0.02f);
        g.setColour (juce::Colour (0xfff2f2f2));
        g.fillPath (pointer, juce::AffineTransform::rotation (angle).translated (centre));
    }

    return frames;
}

juce::OwnedArray<juce::Image> buttonFrames (const juce::String& label, int width, int height)
{
    juce::OwnedArray<juce::Image> frames;
    // The order here is the order of the frames, so swapping two fills would swap the states they
    // stand for.
    const juce::Colour fills[] = { juce::Colour (0xff3a3a3e), juce::Colour (0xff8a6d24), juce::Colour (0xff202022),
                                   juce::Colour (0xffb8912f) };

    for (const auto fill : fills)
    {
        auto* frame = frames.add (std::make_unique<juce::Image> (juce::Image::ARGB, width, height, true));
        juce::Graphics g (*frame);
        const auto area = frame->getBounds().toFloat().reduced (2.0f);
        g.setColour (fill);
        g.fillRoundedRectangle (area, (float) height * 0.2f);
        g.setColour (juce::Colours::white.withAlpha (0.85f));
        g.setFont ((float) height * 0.45f);
        g.drawText (label, area, juce::Justification::centred);
    }

    return frames;
}

juce::Image barImage (int canvasWidth, int canvasHeight, int x, int width)
{
    juce::Image image (juce::Image::ARGB, canvasWidth, canvasHeight, true);
    image.clear ({ x, 0, width, canvasHeight }, juce::Colour (0xffd23c28));
    return image;
}

juce::Image snapshotOnGround (juce::Component& c, float scale)
{
    const auto snapshot = c.createComponentSnapshot (c.getLocalBounds(), true, scale);
    // Left uncleared because fillAll covers every pixel before the snapshot goes on top.
    juce::Image ground (juce::Image::ARGB, snapshot.getWidth(), snapshot.getHeight(), false);
    juce::Graphics g (ground);
    g.fillAll (juce::Colour (0xffd8d8d8));
    g.drawImageAt (snapshot, 0, 0);
    return ground;
}
} // namespace test

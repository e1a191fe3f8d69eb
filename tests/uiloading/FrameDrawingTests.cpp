/*
 * Checks how a component's frames reach the screen: the rectangle they are stretched over, the
 * clicks a mask lets through, the scales treated as one, and the image that gets drawn. The
 * drawing checks paint into an off-screen image and read single pixels back. Each image is one
 * flat colour, so the colour read tells which image was used. Sub-pixel placement travels through
 * the component's floatX, floatY, floatW and floatH properties, which the tests set by hand in
 * place of a layout.
 */
#include "LogCapture.h"

#include "uiloading/DeferredImageResampler.h"
#include "uiloading/FrameDrawing.h"

#include <gtest/gtest.h>

#include <limits>

namespace TarvikLabs::UILoading::test
{
namespace
{
// The image is created without clearing its memory, so the clear that follows is what gives every
// pixel a defined value.
juce::Image solid (juce::Colour colour, int width = 8, int height = 8)
{
    juce::Image image (juce::Image::ARGB, width, height, false);
    image.clear (image.getBounds(), colour);
    return image;
}

juce::Image snapshot (juce::Component& component)
{
    return component.createComponentSnapshot (component.getLocalBounds(), true, 1.0f);
}

/** A picture component as the layout makes them, with one frame. */
struct Picture : public juce::Component, public ImageResampler::DeferredImageResampler
{
    // Component is the first base, so it is already constructed when the resampler base receives a
    // reference to it.
    explicit Picture (const juce::Image& frame) : DeferredImageResampler (*this, {})
    {
        sourceFrames.add (new juce::Image (frame));
    }

    int frameToDraw = 0;
    void paint (juce::Graphics& g) override { drawFrame (g, frameToDraw); }
};
} // namespace

TEST (FrameDrawing, TheDrawingAreaIsTheLayoutsSubPixelRectangleWhenAllFourPartsAreThere)
{
    juce::Component component;
    component.setSize (51, 17);
    EXPECT_EQ (getDrawArea (component), juce::Rectangle<float> (0, 0, 51, 17));

    component.getProperties().set ("floatX", 0.25);
    component.getProperties().set ("floatY", 0.0);
    component.getProperties().set ("floatW", 50.5);
    // With floatH still unset the three other values are ignored as a group, and the integer
    // bounds come back unchanged.
    EXPECT_EQ (getDrawArea (component), juce::Rectangle<float> (0, 0, 51, 17)) << "three of four";

    component.getProperties().set ("floatH", 16.5);
    EXPECT_EQ (getDrawArea (component), juce::Rectangle<float> (0.25f, 0, 50.5f, 16.5f));
}

TEST (FrameDrawing, AMaskHitsWhereItIsMoreThanHalfOpaqueOnComponentsThatTakeClicks)
{
    juce::Component component;
    component.setSize (100, 100);
    // Created cleared, so every mask pixel starts at alpha 0 and a hit can come only from the one
    // pixel set below.
    juce::Image mask (juce::Image::ARGB, 200, 200, true);

    EXPECT_TRUE (hitTestWithMask (component, 99, 0, {}, 127)) << "no mask: the whole rectangle";
    // Bounds are half-open: a width of 100 covers x from 0 to 99, so (99, 0) is inside and (100,
    // 100) is not, even without a mask.
    EXPECT_FALSE (hitTestWithMask (component, 100, 100, {}, 127));

    // (50, 20) on the component is (100, 40) on a mask twice its size.
    for (const auto& [alpha, hit] : { std::pair { 127, false }, { 128, true }, { 255, true } })
    {
        // The threshold of 127 is exclusive, so alpha 127 misses and 128 is the lowest value that
        // hits.
        mask.setPixelAt (100, 40, juce::Colours::white.withAlpha (static_cast<juce::uint8> (alpha)));
        EXPECT_EQ (hitTestWithMask (component, 50, 20, mask, 127), hit) << alpha;
    }

    // One component pixel further right maps to mask column 102, which the loop never touched.
    EXPECT_FALSE (hitTestWithMask (component, 51, 20, mask, 127)) << "its neighbour is transparent";
    EXPECT_FALSE (hitTestWithMask (component, 100, 100, mask, 127));
    EXPECT_FALSE (hitTestWithMask (component, -1, 20, mask, 127));

    // The component itself stops taking clicks while its children still may. That must win over
    // both an opaque mask pixel, left at alpha 255 by the loop, and a missing mask.
    component.setInterceptsMouseClicks (false, true);
    EXPECT_FALSE (hitTestWithMask (component, 50, 20, mask, 127));
    EXPECT_FALSE (hitTestWithMask (component, 50, 20, {}, 127));
}

TEST (FrameDrawing, OnlyAScaleOfOneWithinRoundingCountsAsUnitScale)
{
    // Epsilon is the gap from 1.0 to the next double above it, and half of that is the gap to the
    // next one below. The nearest neighbours on both sides must therefore pass, while four steps
    // up must not.
    constexpr auto epsilon = std::numeric_limits<double>::epsilon();

    for (const auto& [scale, unit] : { std::pair { 1.0, true },
                                       { 1.0 + epsilon, true },
                                       { 1.0 - epsilon / 2, true },
                                       { 1.0 + 4 * epsilon, false },
                                       { 1.25, false },
                                       { 0.0, false },
                                       { std::numeric_limits<double>::infinity(), false },
                                       { std::numeric_limits<double>::quiet_NaN(), false } })
        EXPECT_EQ (isUnitScale (scale), unit) << scale;
}

TEST (FrameDrawing, FramePairsAndSourceFramesAreStretchedOverTheDrawingArea)
{
    // No display here, as in a host without a window system: the standard frames and the source frames are drawn.
    juce::Component component;
    component.setSize (10, 10);
    // The area covers the right half of the 10 x 10 component, from x = 5 to 10, so one pixel on
    // each side of x = 5 shows whether the offset was applied.
    component.getProperties().set ("floatX", 5.0);
    component.getProperties().set ("floatY", 0.0);
    component.getProperties().set ("floatW", 5.0);
    component.getProperties().set ("floatH", 10.0);

    ImageFramePair pair;
    pair.frames1x.add (new juce::Image (solid (juce::Colours::red)));
    // Blue marks the double-size list: if it were chosen here, the pixel read back at (7, 5) would
    // not be red.
    pair.frames2x.add (new juce::Image (solid (juce::Colours::blue, 16, 16)));

    juce::Image canvas (juce::Image::ARGB, 10, 10, true);
    {
        juce::Graphics g (canvas);
        drawFromFramePair (pair, g, 0, component);
        // Index 1 is past the end of a list with one frame. The area must still be red afterwards,
        // so this call may not paint over the first one.
        drawFromFramePair (pair, g, 1, component);
    }
    EXPECT_EQ (canvas.getPixelAt (2, 5), juce::Colour (0x00000000)) << "left of the area";
    EXPECT_EQ (canvas.getPixelAt (7, 5), juce::Colours::red);

    // Must exist before the snapshot is taken, since the message it is searched for is logged
    // during painting.
    const LogCapture log;
    Picture picture (solid (juce::Colours::green));
    picture.setSize (10, 10);
    EXPECT_EQ (snapshot (picture).getPixelAt (5, 5), juce::Colours::green);
    EXPECT_TRUE (log.lines.contains ("DeferredImageResampler: Failed to detect display!"));

    // The picture holds a single source frame, so index 1 takes the fallback path, which fills
    // with a translucent grey.
    picture.frameToDraw = 1;
    const auto fallback = snapshot (picture).getPixelAt (0, 0);
    // Only alpha is compared, because colour channels stored premultiplied by a low alpha can come
    // back slightly rounded.
    EXPECT_EQ (fallback.getAlpha(), juce::Colours::darkgrey.withAlpha (0.3f).getAlpha()) << "Invalid Image Index";
}
} // namespace TarvikLabs::UILoading::test

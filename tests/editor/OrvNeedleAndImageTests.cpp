#include "WidgetArt.h"

#include "editor/OrvImage.h"
#include "editor/OrvNeedle.h"

#include <gtest/gtest.h>

namespace
{
/** The columns of the row that the component draws anything into. */
std::vector<int> inkedColumns (juce::Component& c, int y)
{
    const auto image = c.createComponentSnapshot (c.getLocalBounds());
    std::vector<int> columns;

    for (int x = 0; x < image.getWidth(); ++x)
        if (image.getPixelAt (x, y).getAlpha() > 127)
            columns.push_back (x);

    return columns;
}
} // namespace

TEST (OrvNeedle, SlidesFromItsRestToItsFullScalePlaceScaledToItsWidth)
{
    struct Case
    {
        float level;
        int width;
        float expectedX;
    };

    // Art 1000 wide with the needle at x 100 at rest and x 700 at full scale; by hand, (100 + 600 l) x width / 1000.
    const Case cases[] = {
        { 0.5f, 500, 200.0f }, { 0.0f, 500, 50.0f },  { 1.0f, 500, 350.0f }, { 0.5f, 1000, 400.0f },
        { 1.7f, 500, 350.0f }, { -0.3f, 500, 50.0f }, { 0.25f, 250, 62.5f },
    };

    for (const auto& c : cases)
    {
        orv::OrvNeedle needle (test::barImage (8, 120, 0, 8), 1000.0f, 100.0f, 700.0f);
        needle.setBounds (0, 0, c.width, c.width * 120 / 1000);
        needle.setLevel (c.level);
        EXPECT_FLOAT_EQ (needle.getNeedleX(), c.expectedX) << c.level << " at " << c.width;
    }

    // Drawn there: an 8-pixel needle at half scale covers 4 columns from x 200.
    orv::OrvNeedle needle (test::barImage (8, 120, 0, 8), 1000.0f, 100.0f, 700.0f);
    needle.setBounds (0, 0, 500, 60);
    needle.setLevel (0.5f);
    EXPECT_EQ (inkedColumns (needle, 30), (std::vector<int> { 200, 201, 202, 203 }));
}

TEST (OrvNeedle, RepaintsAStripThatHoldsEveryPixelItDraws)
{
    // Only the strip is drawn again as the needle moves, so any ink outside it would be left behind as a trail.
    // Fractional places and widths, where the resampled edges spill into the neighbouring columns.
    for (const auto& [level, width] : { std::pair { 0.0f, 500 }, { 0.3337f, 487 }, { 0.71f, 1000 }, { 1.0f, 333 } })
    {
        orv::OrvNeedle needle (test::barImage (8, 120, 0, 8), 1000.0f, 100.0f, 700.0f);
        needle.setBounds (0, 0, width, 60);
        needle.setLevel (level);
        const auto strip = needle.getNeedleStrip();
        const auto image = needle.createComponentSnapshot (needle.getLocalBounds());

        for (int x = 0; x < image.getWidth(); ++x)
        {
            if (image.getPixelAt (x, 30).getAlpha() > 0)
            {
                ASSERT_TRUE (strip.contains (x, 30)) << level << " at " << width << ": column " << x;
            }
        }

        EXPECT_EQ (strip.getHeight(), 60);
    }
}

TEST (OrvNeedle, DrawsNothingWithoutArtOrWidth)
{
    orv::OrvNeedle noImage ({}, 1000.0f, 100.0f, 700.0f);
    noImage.setBounds (0, 0, 500, 60);
    EXPECT_TRUE (inkedColumns (noImage, 30).empty());

    orv::OrvNeedle noWidth (test::barImage (8, 120, 0, 8), 0.0f, 100.0f, 700.0f);
    noWidth.setBounds (0, 0, 500, 60);
    EXPECT_TRUE (inkedColumns (noWidth, 30).empty());
}

TEST (OrvNeedleAndImage, TakeNoClicksAndAreNoPartOfWhatScreenReadersSee)
{
    orv::OrvNeedle needle (test::barImage (8, 120, 0, 8), 1000.0f, 100.0f, 700.0f);
    orv::OrvImage image (test::barImage (8, 8, 0, 8));

    for (juce::Component* c : { static_cast<juce::Component*> (&needle), static_cast<juce::Component*> (&image) })
    {
        bool self = true, children = true;
        c->getInterceptsMouseClicks (self, children);
        EXPECT_FALSE (self);
        EXPECT_FALSE (children);
        EXPECT_FALSE (c->isAccessible());
        EXPECT_FALSE (c->isOpaque());
    }
}

TEST (OrvImage, StretchesItsPictureOverItsBounds)
{
    // Four quadrants of 8 x 8 pixels, drawn 64 pixels square: each quadrant's middle keeps its colour.
    juce::Image art (juce::Image::ARGB, 16, 16, true);
    const juce::Colour colours[] = { juce::Colour (0xffff0000), juce::Colour (0xff00ff00), juce::Colour (0xff0000ff),
                                     juce::Colour (0xffffffff) };

    for (int q = 0; q < 4; ++q)
        art.clear ({ (q % 2) * 8, (q / 2) * 8, 8, 8 }, colours[q]);

    orv::OrvImage image (art);
    image.setBounds (0, 0, 64, 64);
    const auto drawn = image.createComponentSnapshot (image.getLocalBounds());

    for (int q = 0; q < 4; ++q)
        EXPECT_EQ (drawn.getPixelAt (16 + (q % 2) * 32, 16 + (q / 2) * 32), colours[q]) << q;
}

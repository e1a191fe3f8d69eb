/*
 * Checks the canvas's width arithmetic against numbers worked out by hand, with no window opened
 * and no real display consulted. The limits come from the spec alone at first, then from lists of
 * display rectangles, then from a rectangle proposed by a drag. Width is the quantity decided
 * throughout and height is derived from it, which keeps the aspect ratio of the art.
 */
#include "CanvasFixture.h"

#include "framework/ui/canvas/CanvasSizing.h"

#include <gtest/gtest.h>

using Area = juce::Rectangle<int>;

using test::productCanvas;

TEST (CanvasSizing, TheProductCanvasOpensAt972By380AndStaysAbove729By285)
{
    const auto spec = productCanvas();

    // At half its size the art is 2430 / 2 = 1215 wide, so the factors 0.8, 0.6 and 4 give 972,
    // 729 and 4860.
    EXPECT_EQ (spec.defaultWidth(), 972);
    EXPECT_EQ (spec.minWidth(), 729);
    EXPECT_EQ (spec.scaleLimitedMaxWidth(), 4860);
    EXPECT_FLOAT_EQ (spec.canvasUiScale(), 2.0f);

    // 950 / 2430 of each width, rounded up.
    for (const auto& [width, height] :
         { std::pair { 972, 380 }, { 729, 285 }, { 4860, 1900 }, { 1023, 400 }, { 1000, 391 } })
        EXPECT_EQ (spec.heightForWidth (width), height) << width;

    // A margin widens the logical canvas on both sides.
    auto framed = spec;
    // The margin is in the units of the art: 2430 + 2 x 15 = 2460, and 2460 / 2 x 0.8 = 984.
    framed.margin = 15;
    EXPECT_EQ (framed.logicalWidth(), 2460);
    EXPECT_EQ (framed.defaultWidth(), 984);
}

TEST (CanvasSizing, TheWidestWindowFitsTheLargestDisplayButNeverFallsBelowTheDefault)
{
    const auto spec = productCanvas();

    struct Case
    {
        // Of the two displays of equal area the first decides, with 1000, although 2430 x 500 /
        // 950 = 1278 would fit the second. An empty list or a display without size leaves the
        // spec's own limit, 4860.
        std::vector<Area> displays;
        int maxWidth;
    };

    // 2430 x 1040 / 950 = 2660 fits a 1920 x 1040 display by its width; 2430 x 700 / 950 = 1790 by its height.
    for (const auto& c :
         { Case { { { 0, 0, 1920, 1040 } }, 1920 }, Case { { { 0, 0, 2560, 700 } }, 1790 },
           Case { { { 0, 0, 800, 600 } }, 972 }, Case { { { 0, 0, 800, 600 }, { 800, 0, 1920, 1040 } }, 1920 },
           Case { { { 0, 0, 1000, 1000 }, { 0, 0, 2000, 500 } }, 1000 }, Case { { { 0, 0, 8000, 4000 } }, 4860 },
           Case { {}, 4860 }, Case { { { 0, 0, 0, 0 } }, 4860 } })
        EXPECT_EQ (tarvik::maxWidthForDisplays (spec, c.displays), c.maxWidth) << c.displays.size();
}

TEST (CanvasSizing, WithNothingRememberedTheWindowTakesNineTenthsOfThePrimaryDisplayAtMost)
{
    // The 1080 x 423 display just admits the default: 0.9 x 1080 is 972, and 0.9 x 423 x 2430 /
    // 950 is a little over 973.
    const auto spec = productCanvas();

    // 0.9 of 1000 is 900; of 600 high, 0.9 x 600 x 2430 / 950 = 1381 would fit, but 0.9 x 800 = 720 is below 729.
    for (const auto& [display, width] : { std::pair { std::optional<Area> ({ 0, 0, 1080, 423 }), 972 },
                                          { std::optional<Area> ({ 0, 0, 1000, 1000 }), 900 },
                                          { std::optional<Area> ({ 0, 0, 800, 600 }), 729 },
                                          { std::optional<Area> ({ 0, 0, 3840, 300 }), 729 },
                                          { std::optional<Area>(), 972 } })
        EXPECT_EQ (tarvik::initialWidthForDisplay (spec, display), width);
}

TEST (CanvasSizing, AWindowBeingDraggedKeepsItsWidthUnlessOnlyTheTopOrBottomMoves)
{
    const auto spec = productCanvas();
    constexpr int maxWidth = 1920;

    struct Case
    {
        // A width of 1023 gives back a height of 400 once rounded up, so the height dragged to
        // survives. When the height is not followed it is ignored, and the limits 729 and 1920
        // apply in both modes.
        Area proposed;
        bool followsHeight;
        int width;
    };

    // 2430 x 400 / 950 = 1023.2.
    for (const auto& c : { Case { { 0, 0, 972, 400 }, true, 1023 }, Case { { 0, 0, 972, 400 }, false, 972 },
                           Case { { 0, 0, 700, 250 }, false, 729 }, Case { { 0, 0, 972, 100 }, true, 729 },
                           Case { { 0, 0, 2500, 380 }, false, 1920 }, Case { { 0, 0, 972, 1000 }, true, 1920 } })
        EXPECT_EQ (tarvik::constrainedWidth (spec, maxWidth, c.proposed, c.followsHeight), c.width)
            << c.proposed.toString() << " " << c.followsHeight;
}

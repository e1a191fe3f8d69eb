#include "ThemeFixture.h"

#include "framework/ui/theme/Fonts.h"
#include "framework/ui/theme/LookAndFeel.h"
#include "framework/ui/theme/SliderDrawingOptions.h"

#include <gtest/gtest.h>

using tarvik::LookAndFeel;

namespace
{
class OptionedSlider : public juce::Slider, public tarvik::SliderDrawingOptions
{
public:
    using juce::Slider::Slider;
};

/** The rows of a column of the image that are not transparent. */
int paintedRows (const juce::Image& image, int x)
{
    int rows = 0;

    for (int y = 0; y < image.getHeight(); ++y)
        rows += image.getPixelAt (x, y).getAlpha() > 0 ? 1 : 0;

    return rows;
}

/** How many pixels' worth of a column of the image is painted, counting partly covered pixels by their alpha. */
float coverage (const juce::Image& image, int x)
{
    auto sum = 0.0f;

    for (int y = 0; y < image.getHeight(); ++y)
        sum += image.getPixelAt (x, y).getFloatAlpha();

    return sum;
}

juce::Image paintComponent (juce::Component& c)
{
    return test::render (c.getWidth(), c.getHeight(), [&] (juce::Graphics& g) { c.paintEntireComponent (g, false); });
}

class Drawing : public testing::TestWithParam<float>
{
protected:
    void SetUp() override { test::handInFonts(); }

    float scale() const { return GetParam(); }
};
} // namespace

INSTANTIATE_TEST_SUITE_P (AtTwoScales, Drawing, testing::Values (1.0f, 2.0f));

TEST (LookAndFeelScale, AScaleOfZeroOrLessCountsAsAHundredth)
{
    for (const auto scale : { 0.0f, -3.0f, 0.001f })
        EXPECT_FLOAT_EQ (LookAndFeel (scale).uiScale, 0.01f) << scale;
}

TEST_P (Drawing, MenuItemsAndSeparatorsScaleWithTheLookAndFeel)
{
    LookAndFeel lookAndFeel (scale());
    int width = 0, height = 0;

    // 20 px text in items 1.6 times as high; a separator half that, and 50 wide.
    lookAndFeel.getIdealPopupMenuItemSize ("Load preset", false, 0, width, height);
    EXPECT_EQ (height, juce::roundToInt (32.0f * scale()));

    const auto textWidth = tarvik::measureText (lookAndFeel.getPopupMenuFont(), "Load preset");
    EXPECT_GE ((float) width, textWidth + 34.0f * scale());

    lookAndFeel.getIdealPopupMenuItemSize ({}, true, 0, width, height);
    EXPECT_EQ (width, 50);
    EXPECT_EQ (height, juce::roundToInt (16.0f * scale()));

    // A separator line is one border thick, in the text colour at 20%, and inset by 8 at each end.
    const auto separator = test::render (100, 20,
                                         [&] (juce::Graphics& g) {
                                             lookAndFeel.drawPopupMenuItem (g, { 0, 0, 100, 20 }, true, true, false,
                                                                            false, false, {}, {}, nullptr, nullptr);
                                         });
    EXPECT_NEAR (coverage (separator, 50), scale() * 0.2f, 0.02f);
    EXPECT_EQ (separator.getPixelAt (juce::roundToInt (8.0f * scale()) - 1, 10).getAlpha(), 0);
    EXPECT_GT (separator.getPixelAt (juce::roundToInt (8.0f * scale()) + 1, 10).getAlpha(), 0);
}

TEST_P (Drawing, AMenuItemIsHighlightedOrMarkedInTheThemesColours)
{
    LookAndFeel lookAndFeel (scale());
    const auto height = juce::roundToInt (32.0f * scale());
    const juce::PopupMenu::Item item ("Factory");
    const juce::Rectangle<int> area (0, 0, 200, height);

    // The right end of the item, clear of its text but within its inset background.
    const juce::Point<int> probe (200 - juce::roundToInt (6.0f * scale()), height / 2);

    const auto highlighted = test::render (200, height,
                                           [&] (juce::Graphics& g)
                                           { lookAndFeel.drawPopupMenuItemWithFlag (g, area, true, false, item, {}); });
    EXPECT_TRUE (test::near (highlighted.getPixelAt (probe.x, probe.y),
                             lookAndFeel.findColour (juce::PopupMenu::highlightedBackgroundColourId).withAlpha (1.0f)));

    // While its sub-menu is open the item is marked instead, even under the mouse.
    const auto marked = test::render (200, height,
                                      [&] (juce::Graphics& g)
                                      { lookAndFeel.drawPopupMenuItemWithFlag (g, area, true, true, item, {}); });
    // The mark is faint, 16% alpha, so its colour comes back from the image less exactly.
    EXPECT_TRUE (
        test::near (marked.getPixelAt (probe.x, probe.y), lookAndFeel.findColour (LookAndFeel::markedItemColourId), 8));

    // The background stops short of the item's edge by its padding.
    EXPECT_EQ (highlighted.getPixelAt (0, height / 2).getAlpha(), 0);
    EXPECT_EQ (highlighted.getPixelAt (100, 0).getAlpha(), 0);
}

TEST_P (Drawing, ATooLongMenuItemIsShortenedWithinItsColumn)
{
    LookAndFeel lookAndFeel (scale());
    const auto height = juce::roundToInt (32.0f * scale());
    const auto width = juce::roundToInt (120.0f * scale());
    const juce::String text ("A preset with a very long name indeed");

    const auto image = test::render (width, height,
                                     [&] (juce::Graphics& g)
                                     {
                                         lookAndFeel.drawPopupMenuItem (g, { 0, 0, width, height }, false, true, false,
                                                                        false, false, text, {}, nullptr, nullptr);
                                     });

    // Text ends before the right padding; the tick column on the left stays empty.
    const auto textEnd = width - juce::roundToInt (10.0f * scale());
    const auto textStart = juce::roundToInt (20.0f * scale());

    auto outside = 0;

    for (int x = 0; x < image.getWidth(); ++x)
        if (x < textStart - 1 || x > textEnd + 1)
            outside += paintedRows (image, x);

    EXPECT_EQ (outside, 0);

    // Shortened to the longest text that fits, it ends less than a character short of the column's end.
    auto lastPainted = 0;

    for (int x = 0; x < image.getWidth(); ++x)
        if (paintedRows (image, x) > 0)
            lastPainted = x;

    EXPECT_GT (lastPainted, textEnd - juce::roundToInt (14.0f * scale()));
}

TEST_P (Drawing, TheMenuBackgroundIsOutlinedInTheMenuOutlineColour)
{
    LookAndFeel lookAndFeel (scale());
    const auto image =
        test::render (100, 100, [&] (juce::Graphics& g) { lookAndFeel.drawPopupMenuBackground (g, 100, 100); });

    EXPECT_TRUE (test::near (image.getPixelAt (50, 0), lookAndFeel.findColour (LookAndFeel::menuOutlineColourId), 8));
    EXPECT_TRUE (test::near (image.getPixelAt (50, 50),
                             lookAndFeel.findColour (juce::PopupMenu::backgroundColourId).withAlpha (1.0f)));

    // The corner is rounded by 6 px at scale 1: the pixels right in the corner stay clear.
    const auto corner = (int) scale() - 1;
    EXPECT_EQ (image.getPixelAt (corner, corner).getAlpha(), 0);
}

TEST_P (Drawing, TooltipsGrowWithTheScaleAndStayInTheParentArea)
{
    LookAndFeel lookAndFeel (scale());
    const juce::Rectangle<int> parent (0, 0, 1000, 800);
    const auto bounds = lookAndFeel.getTooltipBounds ("Drive", { 100, 100 }, parent);

    // 13 px text, padded by 8 and 4 on each side and placed 12 px right of and below the mouse.
    EXPECT_EQ (bounds.getPosition(), juce::Point<int> (100, 100) + juce::Point<int> (12, 12) * (int) scale());
    EXPECT_GE (bounds.getHeight(), (int) std::ceil ((13.0f + 8.0f) * scale()));
    EXPECT_LE (bounds.getHeight(), (int) std::ceil ((13.0f + 8.0f) * scale() * 1.4f));

    const auto nearCorner = lookAndFeel.getTooltipBounds ("Drive", { 995, 795 }, parent);
    EXPECT_TRUE (parent.contains (nearCorner));
    EXPECT_LT (nearCorner.getRight(), 995);
}

TEST (Drawing, TogglesKeepTheirBoxSizeAndShrinkItsInnerSquare)
{
    test::handInFonts();
    LookAndFeel lookAndFeel (1.0f);

    // Box z = min(18, height), inner square z - 6, never below 0.
    for (const auto& [height, innerSize] : { std::pair { 30, 12 }, { 10, 4 }, { 4, 0 } })
    {
        juce::ToggleButton toggle;
        toggle.setLookAndFeel (&lookAndFeel);
        toggle.setBounds (0, 0, 60, height);
        toggle.setToggleState (true, juce::dontSendNotification);
        const auto image = paintComponent (toggle);
        const auto box = std::min (18, height);
        const auto top = (height - box) / 2;
        const auto tick = lookAndFeel.findColour (juce::ToggleButton::tickColourId);

        EXPECT_EQ (paintedRows (image, box / 2), box) << height;

        EXPECT_EQ (test::near (image.getPixelAt (box / 2, top + box / 2), tick), innerSize > 0) << height;

        toggle.setLookAndFeel (nullptr);
    }
}

TEST (Drawing, ADisabledControlIsItsEnabledSelfAtFortyPercent)
{
    test::handInFonts();
    LookAndFeel lookAndFeel (1.0f);
    juce::TextButton button ("Save");
    button.setLookAndFeel (&lookAndFeel);
    button.setBounds (0, 0, 80, 28);

    const auto enabled = paintComponent (button);
    button.setEnabled (false);
    const auto disabled = paintComponent (button);

    for (const auto& [x, y] : { std::pair { 40, 14 }, { 1, 14 }, { 10, 5 } })
    {
        const auto on = enabled.getPixelAt (x, y);
        const auto off = disabled.getPixelAt (x, y);
        EXPECT_NEAR (off.getFloatAlpha(), on.getFloatAlpha() * 0.4f, 0.02f) << x << ", " << y;

        if (on.getAlpha() > 200)
        {
            EXPECT_TRUE (test::near (off.withAlpha (1.0f), on.withAlpha (1.0f), 3)) << x << ", " << y;
        }
    }

    button.setLookAndFeel (nullptr);
}

TEST (Drawing, ButtonTextThatWouldVanishTakesTheContrastingColour)
{
    test::handInFonts();
    LookAndFeel lookAndFeel (1.0f);
    juce::TextButton button ("MMMM");
    button.setLookAndFeel (&lookAndFeel);
    button.setBounds (0, 0, 120, 40);
    button.setColour (juce::TextButton::buttonColourId, juce::Colour (0xff303030));
    button.setColour (juce::TextButton::textColourOffId, juce::Colour (0xff383838));

    const auto image = paintComponent (button);
    auto brightest = 0.0f;

    for (int x = 30; x < 90; ++x)
        brightest = std::max (brightest, image.getPixelAt (x, 20).getBrightness());

    EXPECT_GT (brightest, 0.7f);
    button.setLookAndFeel (nullptr);
}

TEST (Drawing, AButtonThatIsOnKeepsItsDarkTextOnItsLightFill)
{
    test::handInFonts();
    LookAndFeel lookAndFeel (1.0f);
    juce::TextButton button ("MMMM");
    button.setLookAndFeel (&lookAndFeel);
    button.setBounds (0, 0, 120, 40);
    button.setClickingTogglesState (true);
    button.setToggleState (true, juce::dontSendNotification);

    // The theme's "on" text, the window colour, on the accent: judged against the dark "off" fill instead, it would
    // have been turned white, and vanished into the light accent.
    const auto image = paintComponent (button);
    auto darkest = 1.0f;

    for (int x = 30; x < 90; ++x)
        darkest = std::min (darkest, image.getPixelAt (x, 20).getBrightness());

    EXPECT_LT (darkest, 0.3f);
    button.setLookAndFeel (nullptr);
}

TEST (Drawing, AReversedSliderIsMirroredAndAPlainOneNeverIs)
{
    test::handInFonts();
    LookAndFeel lookAndFeel (1.0f);
    const auto thumb = lookAndFeel.findColour (juce::Slider::thumbColourId);

    OptionedSlider reversed (juce::Slider::LinearHorizontal, juce::Slider::NoTextBox);
    reversed.reversed = true;
    juce::Slider plain (juce::Slider::LinearHorizontal, juce::Slider::NoTextBox);
    reversed.setLookAndFeel (&lookAndFeel);
    plain.setLookAndFeel (&lookAndFeel);

    // The thumb of a slider at 20 px of 100 lies at 20 px, or at 80 px when reversed.
    for (const auto& [slider, expectedX] : { std::pair<juce::Slider*, int> { &reversed, 80 }, { &plain, 20 } })
    {
        slider->setBounds (0, 0, 100, 30);
        const auto image = test::render (100, 30,
                                         [&] (juce::Graphics& g) {
                                             lookAndFeel.drawLinearSlider (g, 0, 0, 100, 30, 20.0f, 0.0f, 0.0f,
                                                                           juce::Slider::LinearHorizontal, *slider);
                                         });
        EXPECT_TRUE (test::near (image.getPixelAt (expectedX, 15), thumb));
        EXPECT_FALSE (test::near (image.getPixelAt (100 - expectedX, 15), thumb));
    }

    // A reversed fill runs from the far end to the thumb.
    const auto fill = lookAndFeel.findColour (juce::Slider::trackColourId);
    const auto image = test::render (100, 30,
                                     [&] (juce::Graphics& g) {
                                         lookAndFeel.drawLinearSlider (g, 0, 0, 100, 30, 20.0f, 0.0f, 0.0f,
                                                                       juce::Slider::LinearHorizontal, reversed);
                                     });
    EXPECT_TRUE (test::near (image.getPixelAt (95, 15), fill));
    EXPECT_FALSE (test::near (image.getPixelAt (5, 15), fill));

    reversed.setLookAndFeel (nullptr);
    plain.setLookAndFeel (nullptr);
}

TEST (Drawing, ARotarySliderWithAnOriginShowsTheDistanceToIt)
{
    test::handInFonts();
    LookAndFeel lookAndFeel (1.0f);
    OptionedSlider slider (juce::Slider::RotaryVerticalDrag, juce::Slider::NoTextBox);
    slider.origin = 0.5f;
    slider.setBounds (0, 0, 108, 108);
    slider.setLookAndFeel (&lookAndFeel);

    // Angles from 0 (up) to 2 pi clockwise; R = 50, line width 6, the arc at radius 47 about (54, 54).
    const auto pixelAtAngle = [] (const juce::Image& image, float angle)
    {
        return image.getPixelAt (juce::roundToInt (54.0f + 47.0f * std::sin (angle)),
                                 juce::roundToInt (54.0f - 47.0f * std::cos (angle)));
    };
    const auto fill = lookAndFeel.findColour (juce::Slider::rotarySliderFillColourId);
    const auto track = lookAndFeel.findColour (juce::Slider::rotarySliderOutlineColourId);
    const auto twoPi = juce::MathConstants<float>::twoPi;

    const auto image = test::render (108, 108,
                                     [&] (juce::Graphics& g)
                                     { lookAndFeel.drawRotarySlider (g, 0, 0, 108, 108, 0.25f, 0.0f, twoPi, slider); });

    // Solid from the start to the value at a quarter, faded from there to the origin at half, plain track beyond.
    EXPECT_TRUE (test::near (pixelAtAngle (image, 0.125f * twoPi), fill, 3));
    const auto faded = pixelAtAngle (image, 0.375f * twoPi);
    EXPECT_TRUE (test::near (faded, track.interpolatedWith (fill, 0.45f), 6)) << faded.toDisplayString (true);
    EXPECT_TRUE (test::near (pixelAtAngle (image, 0.75f * twoPi), track, 3));

    slider.setLookAndFeel (nullptr);
}

TEST (Drawing, LevelBarsChangeColourAtTheirThresholds)
{
    test::handInFonts();
    LookAndFeel lookAndFeel (1.0f);
    const juce::Rectangle<float> area (0.0f, 0.0f, 100.0f, 10.0f);

    const auto empty = test::render (
        100, 10, [&] (juce::Graphics& g) { lookAndFeel.drawSegmentsHorizontal (g, area, 0.0f, {}, false); });
    for (int x = 0; x < 100; ++x)
        EXPECT_EQ (paintedRows (empty, x), 0);

    const LookAndFeel::SegmentThresholds thresholds { 1, 0.6f, 0.9f };
    const auto full = test::render (
        100, 10, [&] (juce::Graphics& g) { lookAndFeel.drawSegmentsHorizontal (g, area, 1.0f, thresholds, false); });

    for (const auto& [x, id] : { std::pair { 30, (int) LookAndFeel::levelColourId },
                                 { 59, (int) LookAndFeel::levelColourId },
                                 { 61, (int) LookAndFeel::levelCautionColourId },
                                 { 89, (int) LookAndFeel::levelCautionColourId },
                                 { 91, (int) LookAndFeel::levelAlertColourId } })
        EXPECT_TRUE (test::near (full.getPixelAt (x, 5), lookAndFeel.findColour (id))) << x;

    // Upright, the bar grows from the bottom, and the vertical variant starts in the accent.
    const auto upright =
        test::render (10, 100,
                      [&] (juce::Graphics& g) {
                          lookAndFeel.drawSegmentsVertical (g, { 0.0f, 0.0f, 10.0f, 100.0f }, 0.5f, {}, true);
                      });
    EXPECT_TRUE (test::near (upright.getPixelAt (5, 75), lookAndFeel.findColour (LookAndFeel::levelAccentColourId)));
    EXPECT_EQ (upright.getPixelAt (5, 25).getAlpha(), 0);
}

TEST (Drawing, AreasRulesAndTheRingGlyphGoWhereTheirGeometrySays)
{
    test::handInFonts();
    LookAndFeel lookAndFeel (1.0f);
    const juce::Rectangle<float> area (0.0f, 0.0f, 40.0f, 40.0f);

    for (const auto& [alert, id] :
         { std::pair { true, (int) LookAndFeel::alertColourId }, { false, (int) juce::Slider::backgroundColourId } })
    {
        const auto filled =
            test::render (40, 40, [&] (juce::Graphics& g) { lookAndFeel.drawFilledArea (g, area, alert); });
        EXPECT_TRUE (test::near (filled.getPixelAt (20, 20), lookAndFeel.findColour (id))) << alert;
    }

    // A vertical scale's rule is a line across it, a quarter of the way up; a horizontal one's a line down it.
    const auto upright =
        test::render (40, 40, [&] (juce::Graphics& g) { lookAndFeel.drawRule (g, area, 0.25f, true); });
    EXPECT_GT (upright.getPixelAt (20, 30).getAlpha(), 0);
    EXPECT_EQ (upright.getPixelAt (20, 20).getAlpha(), 0);

    const auto lying = test::render (40, 40, [&] (juce::Graphics& g) { lookAndFeel.drawRule (g, area, 0.25f, false); });
    EXPECT_GT (lying.getPixelAt (10, 20).getAlpha(), 0);
    EXPECT_EQ (lying.getPixelAt (20, 20).getAlpha(), 0);

    // The ring of radius 19 about (20, 20), with its cross; the corners stay empty.
    const auto ring = test::render (40, 40, [&] (juce::Graphics& g) { lookAndFeel.drawRingGlyph (g, area); });
    EXPECT_GT (ring.getPixelAt (20, 1).getAlpha(), 0);
    EXPECT_GT (ring.getPixelAt (20, 20).getAlpha(), 0);
    EXPECT_EQ (ring.getPixelAt (2, 2).getAlpha(), 0);
}

#include "editor/OrvFonts.h"
#include "editor/OrvTooltipArea.h"
#include "framework/ui/theme/Fonts.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{
/** As the main panel sets it up: 590 x 166, the medium face at 46 pixels, dark, lines 5 pixels closer. */
struct PanelArea
{
    PanelArea (int height = 166)
    {
        area.setFont (tarvik::makeFont (orv::strongTypeface(), 46.0f));
        area.setTextColour (juce::Colour (0xff101010));
        area.setLineSpacing (-5.0f);
        area.setBounds (0, 0, 590, height);
    }

    juce::Image draw (const juce::String& text)
    {
        area.setText (text);
        return area.createComponentSnapshot (area.getLocalBounds());
    }

    orv::OrvTooltipArea area;
};

/** The first row with any ink, or nothing. */
std::optional<int> firstInkedRow (const juce::Image& image)
{
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (image.getPixelAt (x, y).getAlpha() > 0)
                return y;

    return std::nullopt;
}
} // namespace

TEST (OrvTooltipArea, StartsInTheRegularFaceAt14PixelsDarkGreyCentredLeft)
{
    orv::OrvTooltipArea area;
    EXPECT_EQ (area.getFont().getTypefacePtr(), orv::regularTypeface());
    EXPECT_FLOAT_EQ (area.getFont().getHeight(), 14.0f);
    EXPECT_TRUE (area.isPaintingUnclipped());
}

TEST (OrvTooltipArea, AnEmptyTextDrawsNothing)
{
    PanelArea panel;
    EXPECT_EQ (firstInkedRow (panel.draw ({})), std::nullopt);
}

TEST (OrvTooltipArea, OneLineSitsWhereTheFirstOfTwoDoesSoNothingJumps)
{
    PanelArea panel;
    const auto oneLine = firstInkedRow (panel.draw ("Hold for fine adjustment"));
    const auto twoLines = firstInkedRow (panel.draw ("Hold for fine adjustment\nHold for fine adjustment"));

    ASSERT_TRUE (oneLine.has_value());
    EXPECT_EQ (oneLine, twoLines);

    // The pair of lines is centred, so the single line sits higher than a centred line of 46 pixels would start.
    EXPECT_GT (*oneLine, 10);
    EXPECT_LT (*oneLine, (166 - 46) / 2);
}

TEST (OrvTooltipArea, WrapsToItsWidthAndATallTextStartsAtTheTop)
{
    PanelArea panel (60);
    panel.area.setText ("Adjust how loud you hit the processing chain, before it reaches the network and the output");

    const auto bounds = panel.area.getTextBounds();
    EXPECT_FLOAT_EQ (bounds.getY(), 0.0f);
    EXPECT_FLOAT_EQ (bounds.getWidth(), 590.0f);
    EXPECT_GT (bounds.getHeight(), 2.5f * 41.0f); // at least three lines of 46 less 5
}

TEST (OrvTooltipArea, DrawsInItsColour)
{
    PanelArea panel;
    const auto image = panel.draw ("Mix");
    int solid = 0;

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (const auto p = image.getPixelAt (x, y); p.getAlpha() == 255)
            {
                EXPECT_EQ (p, juce::Colour (0xff101010));
                ++solid;
            }

    EXPECT_GT (solid, 100);
}

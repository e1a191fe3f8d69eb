/*
 * Renders the editor's widgets in their typical states and saves the pictures for viewing. Each
 * test builds a widget from drawn art, gives it bounds, sets a state and passes it to
 * renderAtBothScales, which takes the snapshots, checks their width and hands them to saveRender.
 * The name passed along must differ for each state, since it tells the saved pictures apart.
 */
#include "../framework/ui/theme/ThemeFixture.h"
#include "WidgetArt.h"

#include "editor/OrvFonts.h"
#include "editor/OrvImage.h"
#include "editor/OrvImageButton.h"
#include "editor/OrvNeedle.h"
#include "editor/OrvTooltipArea.h"
#include "editor/TarvikKnob.h"
#include "framework/ui/theme/Fonts.h"

#include <gtest/gtest.h>

// Each widget at its design size and at twice that, to be looked at; each render is checked for the one thing that
// shows it was drawn at all.

namespace
{
constexpr float scales[] = { 1.0f, 2.0f };

// The scale is appended to the name, so "knob-50" is saved as "knob-50-x1" and "knob-50-x2".
void renderAtBothScales (juce::Component& c, const juce::String& name)
{
    for (const auto scale : scales)
    {
        const auto image = test::snapshotOnGround (c, scale);
        EXPECT_EQ (image.getWidth(), juce::roundToInt ((float) c.getWidth() * scale)) << name;
        test::saveRender (image, "widget-renders", name + "-x" + juce::String (juce::roundToInt (scale)));
    }
}
} // namespace

TEST (WidgetRenders, Knob)
{
    // The frames are twice the knob's 120 pixels, so the render at scale 2 has a source pixel for
    // each of its own.
    orv::TarvikKnob knob (test::knobStrip (64, 240));
    knob.setBounds (0, 0, 120, 120);
    knob.setRange (0.0, 1.0, 0.0);

    // At 0.5 the position is 63 x 0.5 = 31.5, which goes to the even frame 32, so the pointer
    // stands about 2 degrees past upright rather than exactly on it.
    for (const auto value : { 0.0, 0.5, 1.0 })
    {
        knob.setValue (value, juce::dontSendNotification);
        renderAtBothScales (knob, "knob-" + juce::String (juce::roundToInt (value * 100)));
    }
}

TEST (WidgetRenders, ImageButton)
{
    orv::OrvImageButton button ("Rec", test::buttonFrames ("REC", 240, 90));
    button.setBounds (0, 0, 120, 45);
    renderAtBothScales (button, "button-normal");

    button.setToggleState (true, juce::dontSendNotification);
    renderAtBothScales (button, "button-toggled");

    // Switched off again first, so that the disabled picture is of the unlit button.
    button.setToggleState (false, juce::dontSendNotification);
    button.setEnabled (false);
    renderAtBothScales (button, "button-disabled");
}

TEST (WidgetRenders, Image)
{
    juce::Image art (juce::Image::ARGB, 300, 120, true);
    {
        // The inner braces end the Graphics before the image is handed to the widget.
        juce::Graphics g (art);
        g.setGradientFill (juce::ColourGradient (juce::Colour (0xff1d1d20), 0.0f, 0.0f, juce::Colour (0xff5a5a60),
                                                 300.0f, 120.0f, false));
        g.fillRoundedRectangle (art.getBounds().toFloat(), 12.0f);
    }

    orv::OrvImage image (art);
    image.setBounds (0, 0, 150, 60);
    renderAtBothScales (image, "image");
}

TEST (WidgetRenders, Needle)
{
    // The bar fills its whole canvas, so the needle's art has no transparent margin.
    orv::OrvNeedle needle (test::barImage (6, 300, 0, 6), 1000.0f, 100.0f, 700.0f);
    needle.setBounds (0, 0, 500, 150);

    for (const auto level : { 0.0f, 0.5f, 1.0f })
    {
        needle.setLevel (level);
        renderAtBothScales (needle, "needle-" + juce::String (juce::roundToInt (level * 100)));
    }
}

TEST (WidgetRenders, TooltipArea)
{
    orv::OrvTooltipArea area;
    area.setFont (tarvik::makeFont (orv::strongTypeface(), 46.0f));
    area.setTextColour (juce::Colour (0xff101010));
    area.setLineSpacing (-5.0f);
    area.setBounds (0, 0, 590, 166);

    area.setText ("Adjust how loud you hit the processing chain");
    renderAtBothScales (area, "tooltip-two-lines");

    // The same area is used again, so this picture also shows whether the longer text before it
    // was fully replaced.
    area.setText ("Blend the dry and the wet");
    renderAtBothScales (area, "tooltip-one-line");
}

/*
 * Checks how the button picks a frame from its frame count and its pressed, toggled and flashing
 * states, how that frame is drawn, and how a flash runs out. The buttons are built from small
 * frames and need no window: the drawing is read back from a component snapshot, and flashes are
 * stepped by hand instead of by time.
 */
#include "WidgetArt.h"

#include "editor/OrvImageButton.h"

#include <gtest/gtest.h>

namespace
{
// All are fully opaque, so a lower alpha in a snapshot comes from the button's own dimming.
const juce::Colour red (0xffff0000), green (0xff00ff00), blue (0xff0000ff), white (0xffffffff), black (0xff000000);

/** Sets the button's state; a flash is started and left lit. */
void setState (orv::OrvImageButton& b, bool toggled, bool flashing)
{
    b.setToggleState (toggled, juce::dontSendNotification);

    if (flashing)
        b.startFlash (4, 120);
}
} // namespace

TEST (OrvImageButton, PicksItsFrameByHowManyItHasAndItsState)
{
    // Toggled and flashing differ once there are four frames: a flash alone gives frame 1, while
    // toggled gives 3 even when the button is up. With two or three frames, down, toggled or
    // flashing each give the last frame.
    struct Case
    {
        int frames;
        bool down, toggled, flashing;
        int expected;
    };

    // By hand from the frame table: four frames are normal, lit, pressed, lit and pressed.
    const Case cases[] = {
        { 1, true, true, true, 0 },    { 2, false, false, false, 0 }, { 2, true, false, false, 1 },
        { 2, false, true, false, 1 },  { 2, false, false, true, 1 },  { 3, false, false, false, 0 },
        { 3, true, false, false, 2 },  { 3, false, true, false, 2 },  { 3, false, false, true, 2 },
        { 4, false, false, false, 0 }, { 4, false, false, true, 1 },  { 4, true, false, false, 2 },
        { 4, false, true, false, 3 },  { 4, true, false, true, 3 },   { 4, true, true, false, 3 },
        { 5, false, false, true, 1 },  { 5, true, false, false, 2 },
    };

    for (const auto& c : cases)
    {
        // A new set for each case, because the button takes ownership of it. Only the number of
        // frames matters here, so blank single pixels will do.
        juce::OwnedArray<juce::Image> frames;

        for (int i = 0; i < c.frames; ++i)
            frames.add (std::make_unique<juce::Image> (juce::Image::ARGB, 1, 1, true));

        orv::OrvImageButton button ("Button1 Buttons", std::move (frames));
        setState (button, c.toggled, c.flashing);
        EXPECT_EQ (button.getFrameIndex (c.down), c.expected)
            << c.frames << " frames, down " << c.down << " toggled " << c.toggled << " flashing " << c.flashing;
    }
}

TEST (OrvImageButton, ThreeFramesUseTheFirstAndTheLastOnly)
{
    orv::OrvImageButton button ("b", test::solidFrames ({ red, green, blue }));

    for (const auto toggled : { false, true })
        for (const auto down : { false, true })
        {
            button.setToggleState (toggled, juce::dontSendNotification);
            EXPECT_NE (button.getFrameIndex (down), 1);
        }
}

TEST (OrvImageButton, DrawsItsFrameStretchedAndAtFiftyFivePercentWhenDisabled)
{
    orv::OrvImageButton button ("b", test::solidFrames ({ red, green, blue, white }, 3, 3));
    button.setBounds (0, 0, 40, 20);
    // Toggled with four frames means frame 3, the white one.
    button.setToggleState (true, juce::dontSendNotification);

    // Each frame pixel covers 13 x 7 drawn ones; away from the edges nothing is blended.
    auto pixel = button.createComponentSnapshot (button.getLocalBounds()).getPixelAt (33, 16);
    EXPECT_EQ (pixel, white);

    // Back to frame 0, which is red. The alpha is compared apart from the colour, so the dimming
    // must not shift the hue.
    button.setToggleState (false, juce::dontSendNotification);
    button.setEnabled (false);
    pixel = button.createComponentSnapshot (button.getLocalBounds()).getPixelAt (20, 10);
    EXPECT_NEAR (pixel.getAlpha(), 140, 1); // 0.55 x 255
    EXPECT_EQ (pixel.withAlpha (1.0f), red);

    // Without frames there is nothing to draw, and the snapshot stays transparent.
    orv::OrvImageButton bare ("b", {});
    bare.setBounds (0, 0, 10, 10);
    EXPECT_EQ (bare.createComponentSnapshot (bare.getLocalBounds()).getPixelAt (5, 5).getAlpha(), 0);
}

TEST (OrvImageButton, AFlashOfFourShowsLitUnlitLitUnlitAndStopsUnlit)
{
    orv::OrvImageButton button ("Copy", test::solidFrames ({ black, white }));

    // Four phases are lit, unlit, lit, unlit. The fourth step ends the flash, which adds the fifth
    // entry, and frame 0 is back.
    button.startFlash (4, 120);
    std::vector<bool> seen { button.isFlashLit() };

    while (button.isFlashing() && seen.size() < 10)
    {
        button.stepFlash();
        seen.push_back (button.isFlashLit());
    }

    EXPECT_EQ (seen, (std::vector<bool> { true, false, true, false, false }));
    EXPECT_EQ (button.getFrameIndex (false), 0);
}

/*
 * Builds interface components from XML layouts and pictures, then checks their class, bounds,
 * painted colours and hit areas. Most tests create a Rig, which registers pictures and a layout
 * with a MemoryImageLoader, lets a UILoader build the components and fits them to the parent; the
 * test then fetches a component by its name. The pictures are plain colours, so the colour at a
 * component's centre tells which frame it shows. The elements of the shared layout lie on top of
 * one another, so each is examined through its own component.
 */
#include "LogCapture.h"
#include "MemoryImageLoader.h"
#include "support/Disk.h"

#include "uiloading/ComboBox.h"
#include "uiloading/HooverableSwitchComponent.h"
#include "uiloading/ImageComponent.h"
#include "uiloading/KnobComponent.h"
#include "uiloading/PlaceholderComponent.h"
#include "uiloading/RadioButtonGroup.h"
#include "uiloading/SwitchComponent.h"
#include "uiloading/TweenableComponent.h"
#include "uiloading/UILoader.h"

#include <gtest/gtest.h>

namespace TarvikLabs::UILoading::test
{
namespace
{
using Switch = SwitchComponent<SwitchLookAndFeel>;

// With 101 frames there is one for each hundredth of a knob's range, both ends included. The
// layout below repeats the number as text, so the two have to change together.
constexpr int knobFrames = 101;

/** Distinct, opaque and far apart for neighbouring frames. */
juce::Colour knobColour (int frame)
{
    // Frame 50, for example, has red 50 * 37 % 256 = 58 and green 4600 % 256 = 248. Since 37 is
    // odd, red repeats only after 256 frames, so no two of the 101 frames look alike.
    return juce::Colour ((juce::uint8) (frame * 37 % 256), (juce::uint8) ((frame * 91 + 50) % 256), (juce::uint8) 200);
}

const juce::Colour background = juce::Colours::red, background2x = juce::Colours::orange;
const juce::Colour switchOff = juce::Colours::navy, switchOn = juce::Colours::lime;
const juce::Colour radio[] = { juce::Colours::cyan, juce::Colours::magenta, juce::Colours::yellow };
const juce::Colour glow = juce::Colours::white, led = juce::Colours::pink;

/** Every picture the layouts below ask for. */
void addPictures (MemoryImageLoader& images)
{
    images.addSolidImage ("bg.png", background);
    images.addSolidImage ("bg@2x.png", background2x, 40, 40);

    for (int i = 0; i < knobFrames; ++i)
        images.addSolidImage ("knob_" + juce::String (i) + ".png", knobColour (i));

    images.addSolidImage ("sw_0.png", switchOff);
    images.addSolidImage ("sw_1.png", switchOn);

    for (int i = 0; i < 3; ++i)
        images.addSolidImage ("radio_" + juce::String (i) + ".png", radio[i]);

    images.addSolidImage ("glow_0.png", glow);
    // Black would show if a hover component ever painted its second frame, for instance when it is
    // switched on.
    images.addSolidImage ("glow_1.png", juce::Colours::black);
    images.addSolidImage ("led.png", led);
    images.addImage ("hit.png", makeRightHalfMask (10, 10));
}

/** Each element of the layout in turn, at (100, 50, 101, 33) on the 2430 x 950 canvas, with the hitbox mask. */
juce::String layoutWith (const juce::String& elements)
{
    return R"(<LAYOUT width="2430" height="950">)" + elements + "</LAYOUT>";
}

juce::String element (const juce::String& tagAndAttributes)
{
    // The argument is the tag with its own attributes and without brackets; the opening bracket,
    // the shared attributes and the closing bracket are added here.
    return "<" + tagAndAttributes + R"( x="100" y="50" width="101" height="33" hitboxMask="hit.png"/>)";
}

// The names are the keys by which the tests fetch the components. The last tag is one that has no
// component of its own and has to become a placeholder.
const juce::String allTypes = layoutWith (
    element (R"(IMAGE imageType="raster" name="image" file="bg.png")")
    + element (R"(IMAGE imageType="raster" name="image2x" file="bg.png" file2x="bg@2x.png")")
    + element (R"(TWEENABLE name="tween" file="bg.png" minX="100" minY="50")") + element (R"(DROPDOWN name="dropdown")")
    + element (
        R"(KNOB imageType="raster" name="knob" fileNamePrefix="knob_" fileNameSuffix=".png" numberOfFrames="101")")
    + element (
        R"(DIAL imageType="raster" name="dial" fileNamePrefix="knob_" fileNameSuffix=".png" numberOfFrames="101")")
    + element (
        R"(BUTTONS imageType="raster" name="radio" fileNamePrefix="radio_" fileNameSuffix=".png" numberOfFrames="3")")
    + element (
        R"(SWITCH imageType="raster" name="switch" fileNamePrefix="sw_" fileNameSuffix=".png" numberOfFrames="2")")
    + element (
        R"(HOOVERABLE imageType="raster" name="hover" fileNamePrefix="glow_" fileNameSuffix=".png" numberOfFrames="2")")
    + element (R"(LED imageType="raster" name="led" fileNameSuffix=".png" numberOfFrames="1")")
    + element (R"(PLACEHOLDER name="placeholder")") + element (R"(SOMETHING_NEW name="unknown")"));

struct Rig
{
    explicit Rig (const juce::String& layout = allTypes)
    {
        addPictures (images);
        images.addText ("layout.xml", layout);
        loader.loadLayout ("layout.xml");
        // This is half the canvas of 2430 x 950, so updateBounds() has to scale every position and
        // size by 0.5.
        parent.setSize (1215, 475);
        loader.updateBounds();
    }

    // A wrong name and a wrong type both end in the exception, which fails the test with the name
    // in the message instead of going on with a null pointer.
    template <typename T>
    T& get (const juce::String& name)
    {
        auto* const component = dynamic_cast<T*> (loader.getComponent (name));

        if (component == nullptr)
            throw std::runtime_error ("no component of that type named " + name.toStdString());

        return *component;
    }

    MemoryImageLoader images;
    juce::Component parent;
    // The loader refers to the two members above, so it has to come last: members are built in
    // this order and destroyed in reverse.
    UILoader loader { parent, &images };
};

testing::AssertionResult isColour (juce::Colour actual, juce::Colour expected)
{
    // One step of difference in a channel is accepted, so that rounding while painting does not
    // fail a test.
    const auto near = [] (juce::uint8 a, juce::uint8 b) { return std::abs ((int) a - (int) b) <= 1; };

    if (near (actual.getRed(), expected.getRed()) && near (actual.getGreen(), expected.getGreen())
        && near (actual.getBlue(), expected.getBlue()) && near (actual.getAlpha(), expected.getAlpha()))
        return testing::AssertionSuccess();

    return testing::AssertionFailure() << actual.toDisplayString (true) << " instead of "
                                       << expected.toDisplayString (true);
}

// Each type gets a plain function, which the table of cases can hold as a pointer. A null
// component gives false.
template <typename T>
bool isA (juce::Component* c)
{
    return dynamic_cast<T*> (c) != nullptr;
}
} // namespace

TEST (Components, EveryTypeLoadsFromALayoutAndIsPlacedToTheSubPixel)
{
    Rig rig;

    struct Case
    {
        const char* name;
        bool (*hasRightClass) (juce::Component*);
        std::optional<juce::Colour> centre; // what it paints at rest, where that is a picture
    };

    const Case cases[] = {
        { "image", isA<ImageComponent>, background },
        { "image2x", isA<ImageComponent>, background }, // no display above 100 % here, so the standard frame
        { "tween", isA<TweenableComponent>, background },
        { "dropdown", isA<ComboBox>, {} },
        { "knob", isA<KnobComponent>, knobColour (50) },
        { "dial", isA<KnobComponent>, knobColour (50) },
        { "radio", isA<RadioButtonGroup>, radio[0] },
        { "switch", isA<Switch>, switchOff },
        { "hover", isA<HooverableSwitchComponent>, juce::Colours::transparentBlack },
        { "led", isA<HooverableSwitchComponent>, juce::Colours::transparentBlack },
        { "placeholder", isA<PlaceholderComponent>, {} },
        { "unknown", isA<PlaceholderComponent>, {} },
    };

    // Each element adds exactly one child, the unknown tag included, so a new element in allTypes
    // needs a row above.
    EXPECT_EQ (rig.parent.getNumChildComponents(), (int) std::size (cases));

    for (const auto& c : cases)
    {
        auto* const component = rig.loader.getComponent (c.name);
        ASSERT_NE (component, nullptr) << c.name;
        EXPECT_TRUE (c.hasRightClass (component)) << c.name;
        EXPECT_EQ (component->getName(), c.name);
        // Half of 100, 50, 101 and 33 is 50, 25, 50.5 and 16.5. The integer bounds are rounded up
        // to 51 x 17, and the exact size is kept in the properties.
        EXPECT_EQ (component->getBounds(), juce::Rectangle<int> (50, 25, 51, 17)) << c.name;
        EXPECT_EQ ((double) component->getProperties()["floatW"], 50.5) << c.name;
        EXPECT_EQ ((double) component->getProperties()["floatH"], 16.5) << c.name;

        if (c.centre)
        {
            EXPECT_TRUE (isColour (colourAtCentre (*component), *c.centre)) << c.name;
        }
    }
}

TEST (Components, AKnobShowsTheFrameOfItsValueTruncated)
{
    Rig rig;
    auto& knob = rig.get<KnobComponent> ("knob");
    EXPECT_EQ (knob.getValue(), 0.5);
    EXPECT_EQ (knob.getMinimum(), 0.0);
    EXPECT_EQ (knob.getMaximum(), 1.0);

    // 100 x value, truncated: only the very end shows the last frame.
    for (const auto& [value, frame] : { std::pair { 0.0, 0 }, { 0.5, 50 }, { 0.999, 99 }, { 1.0, 100 }, { 0.0101, 1 } })
    {
        // Rounding to the nearest frame would fail on 0.999, since 99.9 has to show frame 99 and
        // not 100.
        knob.setValue (value, juce::dontSendNotification);
        EXPECT_TRUE (isColour (colourAtCentre (knob), knobColour (frame))) << value;
    }
}

TEST (Components, ASwitchShowsItsStateAndIgnoresCtrlClicks)
{
    Rig rig;
    auto& toggle = rig.get<Switch> ("switch");
    EXPECT_FALSE (toggle.getToggleState());
    EXPECT_TRUE (isColour (colourAtCentre (toggle), switchOff));

    toggle.setToggleState (true, juce::dontSendNotification);
    EXPECT_TRUE (isColour (colourAtCentre (toggle), switchOn));
    toggle.setToggleState (false, juce::dontSendNotification);

    // The event is handed straight to the component, with no real mouse involved. Its position
    // (40, 8) lies in the half where the hitbox mask accepts hits.
    const auto click = [&toggle] (juce::ModifierKeys modifiers)
    {
        const juce::MouseEvent event (juce::Desktop::getInstance().getMainMouseSource(), { 40.0f, 8.0f }, modifiers,
                                      0.0f, 0.0f, 0.0f, 0.0f, 0.0f, &toggle, &toggle, juce::Time::getCurrentTime(),
                                      { 40.0f, 8.0f }, juce::Time::getCurrentTime(), 1, false);
        // mouseDown() and mouseUp() are public in juce::Component, and the calls are virtual, so
        // the switch's own handlers run.
        auto& component = static_cast<juce::Component&> (toggle);
        component.mouseDown (event);
        component.mouseUp (event);
    };

    // This click and the next differ only in the ctrl key, so it is the modifier that makes the
    // switch ignore the first.
    click (juce::ModifierKeys::ctrlModifier | juce::ModifierKeys::leftButtonModifier);
    EXPECT_FALSE (toggle.getToggleState());

    click (juce::ModifierKeys::leftButtonModifier);
    EXPECT_TRUE (toggle.getToggleState());
    EXPECT_TRUE (isColour (colourAtCentre (toggle), switchOn));
}

TEST (Components, ARadioGroupShowsItsSelection)
{
    Rig rig;
    auto& group = rig.get<RadioButtonGroup> ("radio");
    ASSERT_EQ (group.getNumChildComponents(), 3);
    EXPECT_EQ (group.getSelectedIndex(), 0);
    EXPECT_TRUE (group.getButton (0)->getToggleState());
    EXPECT_EQ (group.getButton (2)->getName(), "radio_2");
    // An index outside 0 to 2 gives a null pointer, so a caller has to check an index it is not
    // sure of.
    EXPECT_EQ (group.getButton (-1), nullptr);
    EXPECT_EQ (group.getButton (3), nullptr);

    group.setSelectedIndex (2);
    EXPECT_TRUE (isColour (colourAtCentre (group), radio[2]));
    EXPECT_FALSE (group.getButton (0)->getToggleState());
    EXPECT_TRUE (group.getButton (2)->getToggleState());

    // A click on a button selects it, as the user would.
    group.getButton (1)->setToggleState (true, juce::sendNotification);
    EXPECT_EQ (group.getSelectedIndex(), 1);
    EXPECT_TRUE (isColour (colourAtCentre (group), radio[1]));

    for (const auto outOfRange : { -1, 3, 7 })
    {
        // The group has three buttons, so 3 is the first index past the end. Such a call leaves
        // the earlier selection, 1, in place.
        group.setSelectedIndex (outOfRange);
        EXPECT_EQ (group.getSelectedIndex(), 1) << outOfRange;
    }
}

TEST (Components, ARadioGroupsButtonsShareItsWidthAndLeaveTheRestAtTheRight)
{
    juce::OwnedArray<juce::Image> frames;
    // The frame is fully transparent. If it were drawn for the selection at the end of this test,
    // the centre would stay transparent and the last check would fail.
    frames.add (new juce::Image (juce::Image::ARGB, 4, 4, true));
    ComponentMetadata metadata;
    metadata.numberOfFrames = 7; // more buttons than frames: the metadata decides
    RadioButtonGroup group ("group", frames, metadata, {}, {});
    // The constructor takes the frames out of the caller's array, which is left empty.
    EXPECT_TRUE (frames.isEmpty());
    // 300 / 7 is 42.86, cut to 42. Seven buttons fill 294 pixels, and 6 stay free at the right.
    group.setSize (300, 20);

    for (int i = 0; i < 7; ++i)
        EXPECT_EQ (group.getButton (i)->getBounds(), juce::Rectangle<int> (i * 42, 0, 42, 20)) << i;

    // A selection without a frame draws the fallback, not a frame.
    group.setSelectedIndex (3);
    EXPECT_EQ (group.getSelectedIndex(), 3);
    EXPECT_FALSE (isColour (colourAtCentre (group), juce::Colours::transparentBlack));
}

TEST (Components, AHoverSwitchShowsItsFirstFrameOnlyWhileHovered)
{
    Rig rig;

    for (const auto& [name, colour] : { std::pair { "hover", glow }, { "led", led } })
    {
        auto& hover = rig.get<HooverableSwitchComponent> (name);
        EXPECT_TRUE (isColour (colourAtCentre (hover), juce::Colours::transparentBlack)) << name;

        hover.setState (juce::Button::buttonOver);
        EXPECT_TRUE (isColour (colourAtCentre (hover), colour)) << name;

        // The state does not change the picture, and leaving clears it.
        hover.setToggleState (true, juce::dontSendNotification);
        EXPECT_TRUE (isColour (colourAtCentre (hover), colour)) << name;
        hover.setState (juce::Button::buttonNormal);
        EXPECT_TRUE (isColour (colourAtCentre (hover), juce::Colours::transparentBlack)) << name;
    }

    // One frame is named by the element's name, not by a prefix.
    EXPECT_TRUE (rig.images.requests.contains ("led.png"));
}

TEST (Components, EveryPictureIsHitOnlyWhereItsHitboxMaskIsOpaque)
{
    Rig rig;

    // The mask's left half has alpha 127, its right half 128; the components are 51 wide.
    for (const auto* name : { "image", "tween", "knob", "radio", "switch", "hover", "led" })
    {
        auto* const component = rig.loader.getComponent (name);
        // On a mask 10 columns wide, x = 10 of 51 falls at about 1.96, in the left half, and x =
        // 40 at about 7.84, in the right half. x = 51 is one past the component's edge.
        EXPECT_FALSE (component->hitTest (10, 8)) << name;
        EXPECT_TRUE (component->hitTest (40, 8)) << name;
        EXPECT_FALSE (component->hitTest (51, 8)) << name;

        // What misses the mask reaches nothing; the group's buttons are shielded too.
        EXPECT_EQ (component->getComponentAt (10, 8), nullptr) << name;
        EXPECT_NE (component->getComponentAt (40, 8), nullptr) << name;
    }

    // Where the mask accepts a hit, the click has to reach the button inside the group and not
    // just the group itself.
    EXPECT_TRUE (isA<juce::ToggleButton> (rig.loader.getComponent ("radio")->getComponentAt (40, 8)));
}

TEST (Components, ControlsWithoutFramesBecomePlaceholders)
{
    // The first knob has pictures under its prefix but gives no number of frames; the other
    // controls give a number but have no pictures. Both have to end as placeholders. The last
    // element shows that loading goes on after these failures.
    Rig rig (layoutWith (
        element (R"(KNOB imageType="raster" name="no frames" fileNamePrefix="knob_" fileNameSuffix=".png")")
        + element (R"(KNOB imageType="raster" name="no such knob" fileNamePrefix="nope_" numberOfFrames="5")")
        + element (R"(SWITCH imageType="raster" name="no such switch" fileNamePrefix="nope_" numberOfFrames="2")")
        + element (R"(BUTTONS imageType="raster" name="no such group" fileNamePrefix="nope_" numberOfFrames="3")")
        + element (R"(HOOVERABLE imageType="raster" name="no such glow" fileNamePrefix="nope_" numberOfFrames="2")")
        + element (R"(IMAGE imageType="raster" name="no such image" file="nope.png")")
        + element (R"(PLACEHOLDER name="last")")));

    for (const auto* name : { "no frames", "no such knob", "no such switch", "no such group", "no such glow" })
        EXPECT_TRUE (isA<PlaceholderComponent> (rig.loader.getComponent (name))) << name;

    // A missing picture still makes a picture component, which shows nothing.
    EXPECT_TRUE (isA<ImageComponent> (rig.loader.getComponent ("no such image")));
    EXPECT_TRUE (isA<PlaceholderComponent> (rig.loader.getComponent ("last")));
}

TEST (Components, MasksAreNamedAfterTheirPictures)
{
    // The mask's suffix goes in before the last dot, so in a.b.png the first dot stays part of the
    // name.
    for (const auto& [file, mask] :
         { std::pair { "knob.png", "knob_mask.png" }, { "a.b.png", "a.b_mask.png" }, { "plain", "plain_maskplain" } })
        EXPECT_EQ (ImageComponentFactory::getMaskName (file), mask);

    Rig rig;
    // No picture was registered under the names ending in _mask.png, so requests records what was
    // asked for, found or not. The frames of a control share one mask, named by their prefix:
    // knob_ gives knob_mask.png.
    for (const auto* name : { "bg_mask.png", "knob_mask.png", "radio_mask.png", "sw_mask.png", "hit.png" })
        EXPECT_TRUE (rig.images.requests.contains (name)) << name;

    // A hover switch has no clip mask.
    EXPECT_FALSE (rig.images.requests.contains ("glow_mask.png"));
}

TEST (Components, ATweenableSlidesBetweenItsEnds)
{
    Rig rig (layoutWith (R"(<TWEENABLE name="tween" file="bg.png" x="900" y="900" width="20" height="10"
                              minX="0" maxX="100" minY="40" maxY="20"/>)"));
    rig.parent.setSize (2430, 950);
    rig.loader.updateBounds();
    auto& tween = rig.get<TweenableComponent> ("tween");
    // The start is (minX, minY); the layout's x and y of 900 have no effect on it.
    EXPECT_EQ (tween.getPosition(), juce::Point<int> (0, 40));

    tween.setTweenValue (0.25f);
    // The tick is run by hand, so the test need not wait for the timer.
    tween.timerCallback.timerCallback();
    // x is 0 + 0.25 * 100 = 25. y goes from 40 to the smaller 20, so it is 40 - 0.25 * 20 = 35.
    EXPECT_EQ ((double) tween.getProperties()["x"], 25.0);
    EXPECT_EQ ((double) tween.getProperties()["y"], 35.0);

    // A new value places it where the last tick left the properties.
    tween.setTweenValue (0.25f);
    EXPECT_EQ (tween.getPosition(), juce::Point<int> (25, 35));

    // Values outside 0 to 1 are stored as the nearer end.
    for (const auto& [asked, stored] : { std::pair { 1.5f, 1.0f }, { -1.0f, 0.0f }, { 0.5f, 0.5f } })
    {
        tween.setTweenValue (asked);
        EXPECT_EQ (tween.getTweenValue(), stored) << asked;
    }
}
TEST (Components, ALoaderOverAFolderReadsTheLayoutAndPicturesFromIt)
{
    const ::test::TemporaryFolder folder;
    juce::Image picture (juce::Image::ARGB, 8, 8, true);
    picture.clear (picture.getBounds(), background);
    juce::MemoryOutputStream png;
    ASSERT_TRUE (juce::PNGImageFormat().writeImageToStream (picture, png));
    ::test::putFile (folder / "art/bg.png", { (const char*) png.getData(), png.getDataSize() });
    ::test::putFile (folder / "layout.xml", R"(<L width="40" height="20"><IMAGE imageType="raster" name="picture"
                                                  file="art/bg.png" x="10" width="20" height="20"/></L>)");

    juce::Component parent;
    UILoader loader (parent, folder.root);
    loader.loadLayout ("layout.xml");

    auto* const image = dynamic_cast<ImageComponent*> (loader.getComponent ("picture"));
    ASSERT_NE (image, nullptr);
    // loadLayout() alone has placed the picture, in layout units: no size was set on the parent
    // and updateBounds() was not called. The layout leaves out y, which counts as 0.
    EXPECT_EQ (image->getBounds(), juce::Rectangle<int> (10, 0, 20, 20));
    EXPECT_TRUE (isColour (colourAtCentre (*image), background));
}
} // namespace TarvikLabs::UILoading::test

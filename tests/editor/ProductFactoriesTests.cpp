/*
 * Drives the product's widget factories with images held in memory, so that a case decides exactly
 * which frames can be loaded. A factory case describes an element by its metadata, stores pictures
 * under the names the factory will ask for, and casts the created component to see whether a
 * product widget or a placeholder came out. The factories hand back raw pointers, which the cases
 * take into a unique_ptr at once. The last case runs the same widgets through a loader and a
 * layout text, where the factories have to be registered before the layout is loaded.
 */
#include "../uiloading/MemoryImageLoader.h"

#include "editor/OrvImage.h"
#include "editor/OrvImageButton.h"
#include "editor/OrvNeedle.h"
#include "editor/ProductFactories.h"
#include "editor/TarvikKnob.h"
#include "uiloading/PlaceholderComponent.h"
#include "uiloading/UILoader.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using TarvikLabs::UILoading::ComponentMetadata;
using TarvikLabs::UILoading::PlaceholderComponent;
using TarvikLabs::UILoading::RadioButtonGroup;
using TarvikLabs::UILoading::test::MemoryImageLoader;

// The size is 20 by 20 whatever the pictures measure, which lets a case tell a value taken from a
// picture from one taken from the element. Declaring more frames than were stored is how a case
// makes some of them missing.
ComponentMetadata element (const juce::String& name, const juce::String& prefix, int frames)
{
    ComponentMetadata m;
    m.name = name;
    m.fileNamePrefix = prefix;
    m.fileNameSuffix = ".png";
    m.numberOfFrames = frames;
    m.width = m.height = 20;
    return m;
}

// Numbers run from 0 to count - 1, and the ending must stay the suffix that element() sets, or no
// frame would be found.
void addFrames (MemoryImageLoader& images, const juce::String& prefix, int count)
{
    for (int i = 0; i < count; ++i)
        images.addSolidImage (prefix + juce::String (i) + ".png", juce::Colours::white);
}

/** A transparent frame, 1000 by 40, with opaque columns from x to x + width - 1. */
juce::Image needleFrame (int x, int width)
{
    juce::Image image (juce::Image::ARGB, 1000, 40, true);
    // The ink covers rows 10 to 14 alone, so a cut that trimmed rows as well as columns would come
    // out 5 high instead of 40.
    image.clear ({ x, 10, width, 5 }, juce::Colours::black);
    return image;
}

// False for a null pointer too, and true for a class derived from the expected one.
template <typename Expected>
bool isA (const std::unique_ptr<juce::Component>& c)
{
    return dynamic_cast<Expected*> (c.get()) != nullptr;
}
} // namespace

TEST (ProductFactories, AKnobTakesTheFramesThatLoadButAButtonNeedsAllOfThem)
{
    MemoryImageLoader images;
    // 60 of the 64 declared frames exist, so numbers 60 to 63 fail to load for both elements.
    addFrames (images, "knob_", 60);
    addFrames (images, "button_", 60);

    const std::unique_ptr<juce::Component> knob (
        orv::TarvikKnobFactory (&images).createComponent (element ("Drive Knobs", "knob_", 64)));
    const std::unique_ptr<juce::Component> button (
        orv::OrvButtonsFactory (&images).createComponent (element ("Button1 Buttons", "button_", 64)));

    auto* const asKnob = dynamic_cast<orv::TarvikKnob*> (knob.get());
    ASSERT_NE (asKnob, nullptr);
    EXPECT_EQ (asKnob->getNumFrames(), 60);
    EXPECT_EQ (asKnob->getName(), "Drive Knobs");
    EXPECT_EQ (asKnob->getSliderStyle(), juce::Slider::RotaryVerticalDrag);
    EXPECT_DOUBLE_EQ (asKnob->getValue(), 0.5);
    EXPECT_DOUBLE_EQ (asKnob->getMaximum(), 1.0);

    EXPECT_TRUE (isA<PlaceholderComponent> (button));
    EXPECT_EQ (button->getName(), "Button1 Buttons");
}

TEST (ProductFactories, WithoutAnyFrameEveryElementIsAPlaceholder)
{
    MemoryImageLoader images;

    // The two VU elements take different routes: two declared frames ask for a needle, one for a
    // still picture.
    const std::unique_ptr<juce::Component> made[] = {
        std::unique_ptr<juce::Component> (orv::TarvikKnobFactory (&images).createComponent (element ("k", "k_", 4))),
        std::unique_ptr<juce::Component> (orv::OrvButtonsFactory (&images).createComponent (element ("b", "b_", 2))),
        std::unique_ptr<juce::Component> (orv::OrvVuFactory (&images).createComponent (element ("n", "n_", 2))),
        std::unique_ptr<juce::Component> (orv::OrvVuFactory (&images).createComponent (element ("s", "s_", 1))),
    };

    for (const auto& c : made)
        EXPECT_TRUE (isA<PlaceholderComponent> (c)) << c->getName();
}

TEST (ProductFactories, AButtonWithAllItsFramesIsAnImageButtonThatTheKeyboardReaches)
{
    MemoryImageLoader images;
    addFrames (images, "undo_", 4);

    const std::unique_ptr<juce::Component> made (
        orv::OrvButtonsFactory (&images).createComponent (element ("Button1 Buttons", "undo_", 4)));

    auto* const button = dynamic_cast<orv::OrvImageButton*> (made.get());
    ASSERT_NE (button, nullptr);
    EXPECT_EQ (button->getName(), "Button1 Buttons");
    EXPECT_TRUE (button->getWantsKeyboardFocus());
    // Clicking leaves the keyboard focus where it was, although the button accepts focus by other
    // means.
    EXPECT_FALSE (button->getMouseClickGrabsKeyboardFocus());
    EXPECT_FALSE (button->isFlashing());
}

TEST (ProductFactories, TheModeButtonsElementIsAlwaysTheRadioGroup)
{
    MemoryImageLoader images;
    addFrames (images, "modes_", 2);

    // Three declared and two found would make any other button a placeholder.
    const std::unique_ptr<juce::Component> group (
        orv::OrvButtonsFactory (&images).createComponent (element ("Buttons Buttons", "modes_", 3)));

    auto* const asGroup = dynamic_cast<RadioButtonGroup*> (group.get());
    ASSERT_NE (asGroup, nullptr);
    // Index 2 is the third button: it exists although only two frames were found, so missing art
    // does not shorten the group.
    EXPECT_NE (asGroup->getButton (2), nullptr);
}

TEST (ProductFactories, AStillVuPartIsNamedByItsPrefixUpToTheLastUnderscore)
{
    // Only the last underscore and what follows it is dropped: "glass_vu_x" keeps its first
    // underscore, "glass__" loses one of two, and a prefix without any is used whole.
    const std::pair<const char*, const char*> cases[] = {
        { "glass_", "glass.png" },
        { "glass", "glass.png" },
        { "glass_vu_x", "glass_vu.png" },
        { "glass__", "glass_.png" },
    };

    for (const auto& [prefix, file] : cases)
    {
        // A new loader for each prefix keeps the list of requests down to this one creation.
        MemoryImageLoader images;
        images.addSolidImage (file, juce::Colours::grey);

        const std::unique_ptr<juce::Component> made (
            orv::OrvVuFactory (&images).createComponent (element ("Glass VU", prefix, 1)));

        auto* const still = dynamic_cast<orv::OrvImage*> (made.get());
        ASSERT_NE (still, nullptr) << prefix;
        EXPECT_EQ (still->getName(), "Glass VU");
        // The list must match in full, so trying a numbered name such as "glass_0.png" first would
        // fail here.
        EXPECT_EQ (images.requests, juce::StringArray (file)) << prefix;
        // Both start as true, so a false afterwards can only have been written by the call.
        bool self = true, children = true;
        still->getInterceptsMouseClicks (self, children);
        EXPECT_FALSE (self);
        EXPECT_FALSE (still->isAccessible());
    }
}

TEST (ProductFactories, TheNeedleIsCutFromItsRestFrameAndMovesToItsFullScaleColumn)
{
    MemoryImageLoader images;
    images.addImage ("needle_0.png", needleFrame (120, 4));
    images.addImage ("needle_1.png", needleFrame (880, 4));

    const std::unique_ptr<juce::Component> made (
        orv::OrvVuFactory (&images).createComponent (element ("Needle VU", "needle_", 2)));

    auto* const needle = dynamic_cast<orv::OrvNeedle*> (made.get());
    ASSERT_NE (needle, nullptr);
    EXPECT_EQ (needle->getName(), "Needle VU");
    // The 1000 is the frame's own width, not the element's 20; restX and fullX are columns on that
    // same scale, giving a travel of 880 - 120 = 760.
    EXPECT_FLOAT_EQ (needle->designWidth, 1000.0f);
    EXPECT_FLOAT_EQ (needle->restX, 120.0f);
    EXPECT_FLOAT_EQ (needle->fullX, 880.0f);
    // Columns 120 to 123 are kept at the frame's full height.
    EXPECT_EQ (needle->needleImage.getWidth(), 4);
    EXPECT_EQ (needle->needleImage.getHeight(), 40);
    EXPECT_FLOAT_EQ (needle->getLevel(), 0.0f);
}

TEST (ProductFactories, AVuElementOfAnyOtherFrameCountIsAPlaceholder)
{
    // Three frames are stored so that the element declaring 3 finds every one of them: the count
    // alone makes it a placeholder.
    MemoryImageLoader images;
    images.addImage ("needle_0.png", needleFrame (120, 4));
    images.addImage ("needle_1.png", needleFrame (880, 4));
    images.addImage ("needle_2.png", needleFrame (500, 4));

    for (const auto frames : { 0, 3 })
    {
        const std::unique_ptr<juce::Component> made (
            orv::OrvVuFactory (&images).createComponent (element ("Needle VU", "needle_", frames)));
        EXPECT_TRUE (isA<PlaceholderComponent> (made)) << frames;
    }
}

TEST (ProductFactories, OpaqueBoundsSpanTheInkedColumnsOrTheWholeImageWhenNoneIs)
{
    juce::Image twoMarks (juce::Image::ARGB, 50, 8, true);
    // An alpha of 1 in 255 already counts as ink. The cast picks the overload that takes 0 to 255;
    // as a float, 1 would mean fully opaque.
    twoMarks.setPixelAt (7, 7, juce::Colours::black.withAlpha (static_cast<juce::uint8> (1)));
    twoMarks.setPixelAt (30, 0, juce::Colours::black);

    // Columns 7 to 30, both included, make 30 - 7 + 1 = 24.
    EXPECT_EQ (orv::findImageOpaqueBounds (twoMarks), juce::Rectangle<int> (7, 0, 24, 8));
    // A picture without ink yields its whole area rather than an empty one, so only a null image
    // gives an empty rectangle.
    EXPECT_EQ (orv::findImageOpaqueBounds (juce::Image (juce::Image::ARGB, 30, 6, true)),
               juce::Rectangle<int> (0, 0, 30, 6));
    EXPECT_EQ (orv::findImageOpaqueBounds ({}), juce::Rectangle<int>());
}

TEST (ProductFactories, ALayoutGetsTheProductWidgetsOnceTheyAreRegistered)
{
    MemoryImageLoader images;
    addFrames (images, "knob_", 3);
    addFrames (images, "undo_", 2);
    images.addSolidImage ("glass.png", juce::Colours::grey);
    images.addText ("layout.xml",
                    R"(<layout width="100" height="50">
                         <KNOBS name="Drive Knobs" imageType="raster" fileNamePrefix="knob_" fileNameSuffix=".png"
                                numberOfFrames="3" x="0" y="0" width="20" height="20"/>
                         <BUTTONS name="Button1 Buttons" imageType="raster" fileNamePrefix="undo_"
                                  fileNameSuffix=".png" numberOfFrames="2" x="30" y="0" width="20" height="20"/>
                         <VU name="Glass VU" imageType="raster" fileNamePrefix="glass_" fileNameSuffix=".png"
                             numberOfFrames="1" x="60" y="0" width="20" height="20"/>
                       </layout>)");

    // The images and the parent are declared before the loader, so they are destroyed after it and
    // its pointers to them stay valid.
    juce::Component parent;
    parent.setSize (100, 50);
    TarvikLabs::UILoading::UILoader loader (parent, &images);
    orv::registerProductFactories (loader.getRegistry());
    loader.loadLayout ("layout.xml");

    EXPECT_NE (dynamic_cast<orv::TarvikKnob*> (loader.getComponent ("Drive Knobs")), nullptr);
    EXPECT_NE (dynamic_cast<orv::OrvImageButton*> (loader.getComponent ("Button1 Buttons")), nullptr);
    EXPECT_NE (dynamic_cast<orv::OrvImage*> (loader.getComponent ("Glass VU")), nullptr);
}

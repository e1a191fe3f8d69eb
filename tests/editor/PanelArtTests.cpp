// The panel's art as the module embeds it: the layout reads, every element finds its images in the number and size
// that the layout declares, and the pictures keep the promises the program relies on (the meter's needle meets the
// printed marks, the knob's film strip turns from minimum to maximum, lit frames glow where they should, the text
// grounds are light, the focus rings cross no legend).

#include "editor/LayoutReader.h"
#include "editor/OrvFonts.h"
#include "editor/OrvNeedle.h"
#include "editor/ProductFactories.h"
#include "framework/ui/theme/Fonts.h"
#include "framework/ui/theme/ThemeFixture.h"
#include "packedassets/EmbeddedSource.h"
#include "packedassets/PackedAssetAccessors.h"
#include "uiloading/PackedAssetImageLoader.h"
#include "uiloading/PlaceholderComponent.h"
#include "uiloading/RadioButtonGroup.h"
#include "uiloading/UILoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace
{
using tarvik::packedassets::getEmbeddedSource;

constexpr int canvasWidth = 2430, canvasHeight = 950;

juce::Image image (const juce::String& name)
{
    return tarvik::packedassets::getImage (*getEmbeddedSource(), name.toStdString());
}

std::unique_ptr<juce::XmlElement> readLayout()
{
    const auto source = getEmbeddedSource();
    return source == nullptr ? nullptr : orv::readLayout (tarvik::packedassets::getString (*source, "metadata.xml"));
}

const juce::XmlElement* element (const juce::XmlElement& layout, const juce::String& name)
{
    for (auto* child : layout.getChildIterator())
        if (child->getStringAttribute ("name") == name)
            return child;

    return nullptr;
}

juce::Rectangle<int> boundsOf (const juce::XmlElement& e)
{
    return { e.getIntAttribute ("x"), e.getIntAttribute ("y"), e.getIntAttribute ("width"),
             e.getIntAttribute ("height") };
}

juce::Image frame (const juce::XmlElement& e, int index)
{
    return image (e.getStringAttribute ("fileNamePrefix") + juce::String (index)
                  + e.getStringAttribute ("fileNameSuffix"));
}

/** Of the colour laid over black, so that what is transparent counts as dark. */
float luminance (juce::Colour c)
{
    return (0.2126f * c.getFloatRed() + 0.7152f * c.getFloatGreen() + 0.0722f * c.getFloatBlue()) * c.getFloatAlpha();
}

/** The contrast ratio of two opaque colours as the web's accessibility guidelines define it, from 1 to 21. */
float contrastRatio (juce::Colour a, juce::Colour b)
{
    const auto relative = [] (juce::Colour c)
    {
        const auto linear = [] (float v)
        { return v <= 0.04045f ? v / 12.92f : std::pow ((v + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * linear (c.getFloatRed()) + 0.7152f * linear (c.getFloatGreen())
               + 0.0722f * linear (c.getFloatBlue());
    };
    const auto [darker, lighter] = std::minmax ({ relative (a), relative (b) });
    return (lighter + 0.05f) / (darker + 0.05f);
}

float meanLuminance (const juce::Image& picture, juce::Rectangle<int> area)
{
    double sum = 0;
    int count = 0;

    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x, ++count)
            sum += luminance (picture.getPixelAt (x, y));

    return count == 0 ? 0.0f : static_cast<float> (sum / count);
}

/** The outermost columns holding a pixel of at least this alpha; with 1, as the needle's factory measures them. */
juce::Range<int> columnsWithAlpha (const juce::Image& picture, int minimumAlpha)
{
    int first = -1, last = -1;

    for (int x = 0; x < picture.getWidth(); ++x)
        for (int y = 0; y < picture.getHeight(); ++y)
            if (picture.getPixelAt (x, y).getAlpha() >= minimumAlpha)
            {
                first = first < 0 ? x : first;
                last = x;
                break;
            }

    return { first, last + 1 };
}

class PanelArt : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE (getEmbeddedSource(), nullptr) << "the module holds no asset container";
        layout = readLayout();
        ASSERT_NE (layout, nullptr) << "metadata.xml is missing or does not parse";
    }

    const juce::XmlElement& get (const juce::String& name) const
    {
        const auto* e = element (*layout, name);

        if (e == nullptr)
            throw std::runtime_error (("no element " + name).toStdString());

        return *e;
    }

    std::unique_ptr<juce::XmlElement> layout;
};
} // namespace

TEST_F (PanelArt, TheLayoutHoldsEveryElementOnceWithItsFactoryKey)
{
    EXPECT_EQ (layout->getIntAttribute ("width"), canvasWidth);
    EXPECT_EQ (layout->getIntAttribute ("height"), canvasHeight);

    const std::map<juce::String, juce::String> keys {
        { "Background", "IMAGE" },
        { "Drive Knobs", "KNOBS" },
        { "Mix Knobs", "KNOBS" },
        { "Output Knobs", "KNOBS" },
        { "Buttons Buttons", "BUTTONS" },
        { "Button1 Buttons", "BUTTONS" },
        { "Button2 Buttons", "BUTTONS" },
        { "Button3 Buttons", "BUTTONS" },
        { "Button4 Buttons", "BUTTONS" },
        { "Button5 Buttons", "BUTTONS" },
        { "Button6 Buttons", "BUTTONS" },
        { "Button7 Buttons", "BUTTONS" },
        { "Needle VU", "VU" },
        { "Glass VU", "VU" },
    };

    std::map<juce::String, int> seen;

    for (auto* child : layout->getChildIterator())
    {
        const auto name = child->getStringAttribute ("name");
        ++seen[name];
        ASSERT_TRUE (keys.count (name)) << "unexpected element " << name;
        EXPECT_EQ (child->getTagName(), keys.at (name)) << name;
        EXPECT_EQ (child->getStringAttribute ("imageType"), "raster") << name;
        EXPECT_TRUE (juce::Rectangle<int> (canvasWidth, canvasHeight).contains (boundsOf (*child))) << name;
    }

    for (const auto& [name, key] : keys)
        EXPECT_EQ (seen[name], 1) << name;
}

TEST_F (PanelArt, EveryElementHasItsDeclaredFramesAtItsSize)
{
    const auto background = image (get ("Background").getStringAttribute ("file"));
    EXPECT_EQ (background.getBounds(), juce::Rectangle<int> (canvasWidth, canvasHeight));

    const auto glassElement = get ("Glass VU");
    const auto glassPrefix = glassElement.getStringAttribute ("fileNamePrefix");
    const auto glass = image (glassPrefix.upToLastOccurrenceOf ("_", false, false)
                              + glassElement.getStringAttribute ("fileNameSuffix"));
    EXPECT_EQ (glassElement.getIntAttribute ("numberOfFrames"), 1);
    EXPECT_EQ (glass.getBounds(), boundsOf (glassElement).withZeroOrigin());

    for (auto* e : layout->getChildIterator())
    {
        const auto name = e->getStringAttribute ("name");
        const auto frames = e->getIntAttribute ("numberOfFrames");

        if (name == "Background" || name == "Glass VU")
            continue;

        const auto size = boundsOf (*e).withZeroOrigin();
        const auto isKnob = e->getTagName() == "KNOBS";
        EXPECT_GE (frames, isKnob ? 129 : 2) << name;

        for (int i = 0; i < frames; ++i)
        {
            const auto picture = frame (*e, i);
            ASSERT_TRUE (picture.isValid()) << name << " frame " << i;

            if (isKnob)
            {
                // The knobs share one film strip made for the largest: never scaled up, never distorted.
                EXPECT_EQ (picture.getWidth() * size.getHeight(), picture.getHeight() * size.getWidth()) << name;
                EXPECT_GE (picture.getWidth(), size.getWidth()) << name;
            }
            else
            {
                EXPECT_EQ (picture.getBounds(), size) << name << " frame " << i;
            }
        }

        EXPECT_FALSE (frame (*e, frames).isValid()) << name << " has more frames than it declares";
    }

    // Copy A to B and Copy B to A take turns in one place.
    EXPECT_EQ (boundsOf (get ("Button4 Buttons")), boundsOf (get ("Button5 Buttons")));
}

TEST_F (PanelArt, TheNeedleMeetsThePrintedMarksAtTheLevelsItIsDrivenTo)
{
    const auto& needle = get ("Needle VU");
    const auto meter = boundsOf (needle);
    const auto rest = columnsWithAlpha (frame (needle, 0), 1);
    const auto full = columnsWithAlpha (frame (needle, 1), 1);
    // The pointer is what is fully opaque; a soft shadow may widen the picture around it.
    const auto pointer = columnsWithAlpha (frame (needle, 0), 255);
    ASSERT_TRUE (rest.contains (pointer.getStart()) && pointer.getEnd() <= rest.getEnd());
    ASSERT_FALSE (rest.isEmpty());
    ASSERT_EQ (rest.getLength(), full.getLength());
    EXPECT_LT (rest.getStart(), full.getStart());

    // The program moves the picture's left edge from rest by (full - rest) x travel, and so the pointer with it; the
    // marks it must then meet are printed for -30, -12, -6, 0 and +6 at these travels.
    const float travels[] = { 0.0f, 0.235f, 0.5f, 0.721f, 1.0f };

    // The marks are found in the background itself: in some row of the meter's face exactly five narrow dark marks
    // stand, the long ones; their centres must be where the needle's centre lies at those travels.
    const auto background = image (get ("Background").getStringAttribute ("file"));
    const auto faceLight = meanLuminance (background, meter.reduced (meter.getWidth() / 3, meter.getHeight() / 3));
    bool found = false;

    for (int y = meter.getY() + 4; y < meter.getBottom() - 4 && ! found; ++y)
    {
        std::vector<float> centres;
        int runStart = -1;
        bool narrow = true;

        for (int x = meter.getX() + 2; x <= meter.getRight() - 2; ++x)
        {
            const auto dark = x < meter.getRight() - 2 && luminance (background.getPixelAt (x, y)) < faceLight * 0.6f;

            if (dark && runStart < 0)
                runStart = x;

            if (! dark && runStart >= 0)
            {
                narrow = narrow && x - runStart <= 7;
                centres.push_back (0.5f * static_cast<float> (runStart + x - 1));
                runStart = -1;
            }
        }

        if (centres.size() != 5 || ! narrow)
            continue;

        found = true;
        const auto pointerCentre = 0.5f * static_cast<float> (pointer.getStart() + pointer.getEnd() - 1);

        for (size_t i = 0; i < 5; ++i)
        {
            const auto needleCentre = static_cast<float> (meter.getX()) + pointerCentre
                                      + static_cast<float> (full.getStart() - rest.getStart()) * travels[i];
            EXPECT_NEAR (centres[i], needleCentre, 1.5f) << "mark " << i << " in row " << y;
        }
    }

    EXPECT_TRUE (found) << "no row of the meter's face shows the five long marks";
}

TEST_F (PanelArt, TheKnobTurnsClockwiseFromItsMinimumToItsMaximum)
{
    // The pointer's tail is the one light stroke on the dark skirt: find its angle on a ring through the skirt.
    const auto& drive = get ("Drive Knobs");
    const auto frames = drive.getIntAttribute ("numberOfFrames");

    const auto pointerAngle = [&] (int index)
    {
        const auto picture = frame (drive, index);
        const auto centre = picture.getBounds().toFloat().getCentre();
        const auto radius = static_cast<float> (picture.getWidth()) * 0.3136f;
        float best = -1.0f, bestAngle = 0.0f;

        for (int step = 0; step < 720; ++step)
        {
            const auto angle = static_cast<float> (step) * 0.5f - 180.0f;
            const auto a = juce::degreesToRadians (angle);
            const auto p = centre + juce::Point<float> (radius * std::sin (a), -radius * std::cos (a));
            const auto light = luminance (picture.getPixelAt ((int) p.x, (int) p.y));

            if (light > best)
                best = light, bestAngle = angle;
        }

        return bestAngle;
    };

    // A rotary slider's default travel: 144 degrees either side of the top, clockwise.
    for (const auto& [index, expected] : { std::pair { 0, -144.0f }, { frames / 2, 0.0f }, { frames - 1, 144.0f } })
        EXPECT_NEAR (pointerAngle (index), expected, 3.0f) << "frame " << index;
}

TEST_F (PanelArt, LitFramesGlowWhereTheButtonIsLit)
{
    // A lamp that is on shows as warm, bright pixels: strong red, little blue.
    const auto glowingPixels = [] (const juce::Image& picture, juce::Rectangle<int> area)
    {
        int count = 0;

        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
            {
                const auto c = picture.getPixelAt (x, y);
                const auto red = c.getFloatRed() * c.getFloatAlpha(), blue = c.getFloatBlue() * c.getFloatAlpha();
                count += red >= 0.75f && red - blue >= 0.35f ? 1 : 0;
            }

        return count;
    };

    // The mode group: frame i lights button i, in its third of the group, and no other.
    const auto& group = get ("Buttons Buttons");
    const auto third = group.getIntAttribute ("width") / 3;

    for (int shown = 0; shown < 3; ++shown)
        for (int button = 0; button < 3; ++button)
        {
            const auto area = juce::Rectangle<int> (button * third, 0, third, group.getIntAttribute ("height"));
            const auto glow = glowingPixels (frame (group, shown), area);

            if (button == shown)
                EXPECT_GT (glow, 500) << "frame " << shown << " leaves its button dark";
            else
                EXPECT_LT (glow, 10) << "frame " << shown << " lights button " << button;
        }

    // The snapshot buttons: frames 1 (flash) and 3 (active) lit, 0 (normal) and 2 (pressed) dark.
    for (const auto* name : { "Button3 Buttons", "Button6 Buttons" })
    {
        const auto& button = get (name);
        const auto whole = boundsOf (button).withZeroOrigin();

        for (const auto& [index, lit] : { std::pair { 0, false }, { 1, true }, { 2, false }, { 3, true } })
        {
            const auto glow = glowingPixels (frame (button, index), whole);
            EXPECT_TRUE (lit ? glow > 100 : glow < 5) << name << " frame " << index << ": " << glow;
        }
    }
}

TEST_F (PanelArt, TextIsWrittenOnLightGroundsAndThePresetOnADarkOne)
{
    const auto background = image (get ("Background").getStringAttribute ("file"));

    // The help text (near-black) and each knob's readout (near-black, in the window that its knob names) need a
    // light ground; the preset strip writes light text.
    const juce::Rectangle<int> help { 776, 293, 590, 166 };
    std::vector<std::pair<juce::String, juce::Rectangle<int>>> light { { "help", help } };

    for (const auto* name : { "Drive Knobs", "Mix Knobs", "Output Knobs" })
    {
        const auto window = juce::Rectangle<int>::fromString (get (name).getStringAttribute ("readoutWindow"));
        ASSERT_GT (window.getHeight(), 0) << name;
        // Its rounded corners and the bezel's shade at its rim aside.
        light.push_back ({ name, window.reduced (3) });
    }

    for (const auto& [name, area] : light)
        EXPECT_GT (meanLuminance (background, area), 0.7f) << name;

    // The help text is near-black (0x101010) on a tinted display: on every pixel it may cover, the display keeps it at
    // 7 : 1 or better, so no mark of the art stands where the text is written either.
    auto weakest = 21.0f;

    for (int y = help.getY(); y < help.getBottom(); ++y)
        for (int x = help.getX(); x < help.getRight(); ++x)
            weakest = std::min (weakest, contrastRatio (juce::Colour (0xff101010), background.getPixelAt (x, y)));

    EXPECT_GE (weakest, 7.0f);

    EXPECT_LT (meanLuminance (background, { 939, 114, 554, 69 }), 0.15f);
}

TEST_F (PanelArt, TheBadgesStripAndTheResizeCornerHoldNothingToReadOrTouch)
{
    const auto background = image (get ("Background").getStringAttribute ("file"));

    // The standalone's muted-input badge covers the top 56 units, and at the smallest window (729 wide, a scale of
    // 0.3) its 30 pixels reach 100; the editor's resize corner, 18 pixels square, covers 60 there.
    const juce::Rectangle<int> strip { 0, 0, canvasWidth, 100 }, corner { canvasWidth - 60, canvasHeight - 60, 60, 60 };

    for (auto* e : layout->getChildIterator())
        if (e->getStringAttribute ("name") != "Background")
        {
            EXPECT_FALSE (boundsOf (*e).intersects (strip)) << e->getStringAttribute ("name");
            EXPECT_FALSE (boundsOf (*e).intersects (corner)) << e->getStringAttribute ("name");
        }

    // The bar under the strip is plain brushed metal, with no dark legend and no screw's socket in it; the corner is
    // plain dark body, with no bright screw head.
    const auto [darkest, brightest] = [&]
    {
        auto low = 1.0f, high = 0.0f;

        for (int y = strip.getY(); y < strip.getBottom(); ++y)
            for (int x = strip.getX(); x < strip.getRight(); ++x)
                low = std::min (low, luminance (background.getPixelAt (x, y)));

        for (int y = corner.getY(); y < corner.getBottom(); ++y)
            for (int x = corner.getX(); x < corner.getRight(); ++x)
                high = std::max (high, luminance (background.getPixelAt (x, y)));

        return std::pair { low, high };
    }();

    // The metal is above 0.5, its engraved legends and the screws' sockets below 0.25; the body is below 0.2, a
    // screw's steel head near 1.
    EXPECT_GT (darkest, 0.4f);
    EXPECT_LT (brightest, 0.4f);
}

TEST_F (PanelArt, AKnobsFocusRingCrossesNoneOfItsScalesLegends)
{
    const auto background = image (get ("Background").getStringAttribute ("file"));

    for (const auto* name : { "Drive Knobs", "Mix Knobs", "Output Knobs" })
    {
        // The ring runs round the inside of the knob's square, 3 % of its height wide; the light readout window that
        // it crosses at the bottom aside, nothing engraved may come within 4 units of it.
        const auto knob = boundsOf (get (name)).toFloat();
        const auto window = juce::Rectangle<int>::fromString (get (name).getStringAttribute ("readoutWindow"));
        const auto outer = knob.expanded (4.0f), inner = knob.reduced (0.03f * knob.getHeight() + 4.0f);
        auto brightest = 0.0f;
        juce::Point<int> where;

        for (int y = (int) outer.getY(); y < (int) outer.getBottom(); ++y)
            for (int x = (int) outer.getX(); x < (int) outer.getRight(); ++x)
            {
                const auto centre = juce::Point<float> ((float) x + 0.5f, (float) y + 0.5f);

                if (inner.contains (centre) || window.expanded (8).contains (x, y))
                    continue;

                if (const auto l = luminance (background.getPixelAt (x, y)); l > brightest)
                {
                    brightest = l;
                    where = { x, y };
                }
            }

        // The body is below 0.2 and its ivory legends near 0.9.
        EXPECT_LT (brightest, 0.35f) << name << " at " << where.toString();
    }
}

TEST (PanelArtComposed, TheLayoutBuildsFromTheProductsWidgetsAndIsDrawnAtEachSize)
{
    using namespace TarvikLabs::UILoading;

    PackedAssetImageLoader images { getEmbeddedSource() };
    juce::Component panel;
    UILoader loader { panel, &images };
    orv::registerProductFactories (loader.getRegistry());
    loader.loadLayout ("metadata.xml");

    for (const auto& [name, component] : loader.getComponentsByName())
        EXPECT_EQ (dynamic_cast<PlaceholderComponent*> (component), nullptr) << name << " is a placeholder";

    // A state worth looking at: the knobs apart, Rec lit, slot A active, the needle near 0 dB.
    for (const auto& [name, value] :
         { std::pair { "Drive Knobs", 0.3 }, { "Mix Knobs", 0.5 }, { "Output Knobs", 0.8 } })
        if (auto* knob = dynamic_cast<juce::Slider*> (loader.getComponent (name)))
            knob->setValue (value, juce::dontSendNotification);

    if (auto* modes = dynamic_cast<RadioButtonGroup*> (loader.getComponent ("Buttons Buttons")))
        modes->setSelectedIndex (1);

    if (auto* slotA = dynamic_cast<juce::Button*> (loader.getComponent ("Button3 Buttons")))
        slotA->setToggleState (true, juce::dontSendNotification);

    if (auto* copyBack = loader.getComponent ("Button5 Buttons"))
        copyBack->setVisible (false);

    if (auto* needle = dynamic_cast<orv::OrvNeedle*> (loader.getComponent ("Needle VU")))
        needle->setLevel (0.66f);

    // What the program writes on the art, as it writes it: a help text and the Drive readout.
    orv::installEmbeddedFonts();
    const auto writeOn = [] (juce::Graphics& g)
    {
        g.setColour (juce::Colour (0xff101010));
        g.setFont (tarvik::makeFont (orv::strongTypeface(), 46.0f));
        g.drawFittedText ("Drive: how hard the voice is pushed into the saturation.", { 776, 293, 590, 166 },
                          juce::Justification::centredLeft, 3);
        g.setFont (tarvik::makeFont (orv::createDisplayTypeface(), 24.0f));
        g.drawText ("-4.8 dB", juce::Rectangle<int> (391 - 60, 756, 120, 24), juce::Justification::centred);
    };

    for (const auto width : { 729, 972, 1944 })
    {
        panel.setSize (width, 950);
        loader.updateBounds();
        EXPECT_EQ (panel.getHeight(), width * 950 / 2430);

        juce::Image picture (juce::Image::ARGB, panel.getWidth(), panel.getHeight(), true);
        {
            juce::Graphics g (picture);
            panel.paintEntireComponent (g, true);
            g.addTransform (juce::AffineTransform::scale ((float) width / (float) canvasWidth));
            writeOn (g);
        }
        test::saveRender (picture, "panel-art", "panel-" + juce::String (width));
    }
}

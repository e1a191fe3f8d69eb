/*
 * Loads small layouts from memory through UILoader and checks what gets built, where it is placed
 * and which properties it carries. Loading sizes the parent to the root's design size and installs
 * a listener that derives the parent's height from its width; updateBounds scales elements from
 * design units to parent pixels. The whole-pixel bounds go to the component, and the exact offset
 * and size go into its floatX, floatY, floatW and floatH properties. A later load replaces the
 * components, unless its text cannot be parsed.
 */
#include "LogCapture.h"
#include "MemoryImageLoader.h"

#include "uiloading/PlaceholderComponent.h"
#include "uiloading/UILoader.h"

#include <gtest/gtest.h>

#include <cmath>

namespace TarvikLabs::UILoading::test
{
namespace
{
const juce::String canvas = R"(<LAYOUT width="2430" height="950">
  <PLACEHOLDER name="box" x="100" y="50" width="101" height="33"/>
</LAYOUT>)";

// Members are destroyed in reverse order, so the loader, which is given the parent and the images,
// has to stay last.
struct Rig
{
    explicit Rig (const juce::String& layout = canvas)
    {
        images.addText ("layout.xml", layout);
        loader.loadLayout ("layout.xml");
    }

    juce::var property (const juce::String& componentName, const char* propertyName) const
    {
        // The component must exist, as the pointer is not checked; a property that was never set
        // comes back as a void var.
        return loader.getComponent (componentName)->getProperties()[propertyName];
    }

    MemoryImageLoader images;
    juce::Component parent;
    UILoader loader { parent, &images };
};
} // namespace

TEST (Placement, MapsTheDesignCanvasOntoTheParentToTheSubPixel)
{
    struct Case
    {
        int parentWidth, expectedHeight;
    };

    // 1000 * 950 / 2430 is 390.95, truncated to 390. The vertical scale then becomes 390 / 950 =
    // 0.41053 while the horizontal one is 0.41152, so this case would catch code that uses one
    // scale for both axes.
    for (const auto& [parentWidth, expectedHeight] : { Case { 2430, 950 }, { 1215, 475 }, { 1000, 390 } })
    {
        Rig rig;
        rig.parent.setSize (parentWidth, 10);
        rig.loader.updateBounds();

        // Worked out here in double precision, apart from the code: the element is (100, 50, 101, 33) on 2430 x 950.
        const auto sx = parentWidth / 2430.0, sy = expectedHeight / 950.0;
        const auto fx = 100 * sx, fy = 50 * sy, fw = 101 * sx, fh = 33 * sy;
        // Both edges are rounded outwards before the size is taken, so that the bounds cover the
        // element. At 1000 the box runs from 20.53 to 34.07 down, which becomes 20 to 35 and a
        // height of 15; rounding up the height of 13.55 alone would give 14 and cut off the
        // bottom.
        const juce::Rectangle<int> expected { (int) std::floor (fx), (int) std::floor (fy),
                                              (int) std::ceil (fx + fw) - (int) std::floor (fx),
                                              (int) std::ceil (fy + fh) - (int) std::floor (fy) };

        EXPECT_EQ (rig.parent.getHeight(), expectedHeight) << parentWidth;
        EXPECT_EQ (rig.loader.getComponent ("box")->getBounds(), expected) << parentWidth;
        // floatX and floatY are offsets from the whole-pixel corner, not parent coordinates, while
        // floatW and floatH are the full unrounded size.
        EXPECT_NEAR ((double) rig.property ("box", "floatX"), fx - expected.getX(), 1e-5) << parentWidth;
        EXPECT_NEAR ((double) rig.property ("box", "floatY"), fy - expected.getY(), 1e-5) << parentWidth;
        EXPECT_NEAR ((double) rig.property ("box", "floatW"), fw, 1e-5) << parentWidth;
        EXPECT_NEAR ((double) rig.property ("box", "floatH"), fh, 1e-5) << parentWidth;
    }

    // The two worked examples, as numbers.
    Rig half;
    half.parent.setSize (1215, 475);
    half.loader.updateBounds();
    EXPECT_EQ (half.loader.getComponent ("box")->getBounds(), juce::Rectangle<int> (50, 25, 51, 17));
    EXPECT_EQ ((double) half.property ("box", "floatX"), 0.0);
    EXPECT_EQ ((double) half.property ("box", "floatW"), 50.5);
    EXPECT_EQ ((double) half.property ("box", "floatH"), 16.5);

    Rig narrow;
    narrow.parent.setSize (1000, 390);
    narrow.loader.updateBounds();
    EXPECT_EQ (narrow.loader.getComponent ("box")->getX(), 41);
    EXPECT_NEAR ((double) narrow.property ("box", "floatX"), 0.152264, 1e-5);
}

TEST (Placement, ComesFromThePositionPropertiesNotTheLayout)
{
    Rig rig;
    auto* box = rig.loader.getComponent ("box");
    // The parent still has the design size from loading, so the scale is 1 and these values are
    // pixels.
    box->getProperties().set ("x", 300);
    box->getProperties().set ("y", 20.9); // a double is truncated, as a var converts it
    rig.loader.updateBounds();

    EXPECT_EQ (box->getBounds(), juce::Rectangle<int> (300, 20, 101, 33));
}

TEST (Placement, ResizedRunsOnEveryPassAndSeesThePreviousPlacement)
{
    struct Probe : juce::Component
    {
        // The default of -1 marks a call made before any width was written, which a width of 0
        // could not show.
        void resized() override { seenWidths.add (getProperties().getWithDefault ("floatW", -1.0)); }
        juce::Array<double> seenWidths;
    };

    struct ProbeFactory : ComponentFactory
    {
        using ComponentFactory::ComponentFactory;
        juce::Component* createComponent (const ComponentMetadata&) override { return new Probe; }
    };

    MemoryImageLoader images;
    images.addText ("layout.xml", R"(<L width="200" height="100"><PROBE name="p" width="20" height="10"/></L>)");
    juce::Component parent;
    UILoader loader (parent, &images);
    loader.getRegistry().registerFactory<ProbeFactory> ("PROBE", "");
    loader.loadLayout ("layout.xml");
    loader.updateBounds();

    // Placed at nothing while it is built, then fully twice. The first full pass resizes it, so resized() comes from
    // setBounds and from the direct call; the second only from the direct call. Each sees the width written before.
    auto& probe = dynamic_cast<Probe&> (*loader.getComponent ("p"));
    // The float properties are written after resized() returns, so a component reading them there
    // is one pass behind: -1 while being built, the 0 from that pass twice during the first full
    // pass, then 20.
    EXPECT_EQ (probe.seenWidths, juce::Array<double> ({ -1.0, 0.0, 0.0, 20.0 }));
}

TEST (AspectRatio, TheHeightFollowsTheWidthTruncated)
{
    Rig rig;

    // 810 * 950 / 2430 is 316.67 and gives 316; rounding to the nearest would give 317.
    for (const auto& [width, height] : { std::pair { 810, 316 }, { 1215, 475 }, { 2430, 950 }, { 100, 39 } })
    {
        // The listener runs inside setSize, so the corrected height can be read straight away.
        rig.parent.setSize (width, 7);
        EXPECT_EQ (rig.parent.getHeight(), height) << width;
        EXPECT_EQ (rig.parent.getWidth(), width);
    }
}

TEST (AspectRatio, ASecondLayoutLeavesOnlyItsOwnListener)
{
    Rig rig;
    rig.images.addText ("square.xml", R"(<L width="500" height="500"><PLACEHOLDER name="b"/></L>)");
    rig.loader.loadLayout ("square.xml");
    EXPECT_EQ (rig.parent.getBounds(), juce::Rectangle<int> (0, 0, 500, 500));

    // Two listeners with different ratios would fight over the height without end.
    rig.parent.setSize (300, 1);
    // With the first layout's ratio the height would be 300 * 950 / 2430, truncated to 117.
    EXPECT_EQ (rig.parent.getHeight(), 300);
}

TEST (Layout, ASecondLayoutReplacesTheComponents)
{
    Rig rig;
    // A SafePointer turns null when its component is deleted, so the deletion can be checked
    // without touching freed memory.
    juce::Component::SafePointer<juce::Component> first = rig.loader.getComponent ("box");
    rig.images.addText ("other.xml", R"(<L width="100" height="100"><PLACEHOLDER name="other"/></L>)");
    rig.loader.loadLayout ("other.xml");

    EXPECT_EQ (first.getComponent(), nullptr);
    EXPECT_EQ (rig.loader.getComponent ("box"), nullptr);
    ASSERT_NE (rig.loader.getComponent ("other"), nullptr);
    EXPECT_EQ (rig.parent.getNumChildComponents(), 1);
    EXPECT_EQ (rig.loader.getComponentsByName().size(), 1u);
}

TEST (Layout, ATextThatDoesNotParseChangesNothing)
{
    for (const auto* text : { "", "<?xml version=\"1.0\"?>", "not a layout at all", "</LAYOUT>" })
    {
        Rig rig;
        // Moves the parent away from its design size. A failed load keeps the current layout but
        // applies it again, so the parent goes back to 2430 x 950 and the box to its unscaled
        // bounds.
        rig.parent.setSize (1215, 475);
        auto* const box = rig.loader.getComponent ("box");

        rig.images.addText ("broken.xml", text);
        // Created after the rig, so that just the two failed loads are recorded; neither an
        // unparsable nor a missing text may log.
        LogCapture log;
        rig.loader.loadLayout ("broken.xml");
        rig.loader.loadLayout ("missing.xml");

        // The layout it already had still sizes the parent and places the components.
        EXPECT_EQ (rig.loader.getComponent ("box"), box) << text;
        EXPECT_EQ (rig.parent.getNumChildComponents(), 1) << text;
        EXPECT_EQ (rig.parent.getBounds(), juce::Rectangle<int> (0, 0, 2430, 950)) << text;
        EXPECT_EQ (box->getBounds(), juce::Rectangle<int> (100, 50, 101, 33)) << text;
        EXPECT_TRUE (log.lines.isEmpty()) << log.lines.joinIntoString ("\n");
    }

    // On a first load nothing is built and the parent keeps its size.
    MemoryImageLoader images;
    juce::Component parent;
    parent.setSize (30, 40);
    UILoader loader (parent, &images);
    loader.loadLayout ("missing.xml");
    EXPECT_EQ (parent.getNumChildComponents(), 0);
    EXPECT_EQ (parent.getBounds(), juce::Rectangle<int> (0, 0, 30, 40));
}

TEST (Layout, ARootWithoutASizePlacesEverythingAtAnEmptyRectangle)
{
    // None of these roots has a usable design size, since a missing, zero or negative side leaves
    // no scale to divide by.
    for (const auto* root : { R"(<L>)", R"(<L width="2430">)", R"(<L height="950">)", R"(<L width="0" height="0">)",
                              R"(<L width="-2430" height="950">)" })
    {
        const auto layout =
            juce::String (root) + R"(<PLACEHOLDER name="box" x="100" y="50" width="101" height="33"/></L>)";

        // Once as a first layout, and once after a sized one has placed everything and installed its listener.
        for (const auto afterSizedLayout : { false, true })
        {
            Rig rig (afterSizedLayout ? canvas : layout);
            // 475 is also the height that the canvas ratio gives for 1215, so the listener of a
            // sized layout changes nothing here and both runs can expect the same bounds.
            rig.parent.setSize (1215, 475);

            rig.images.addText ("unsized.xml", layout);
            rig.loader.loadLayout ("unsized.xml");
            rig.loader.updateBounds();

            const auto* box = rig.loader.getComponent ("box");
            ASSERT_NE (box, nullptr) << root;
            EXPECT_EQ (box->getBounds(), juce::Rectangle<int>()) << root;
            EXPECT_EQ (rig.parent.getBounds(), juce::Rectangle<int> (0, 0, 1215, 475)) << root;

            for (const auto* name : { "floatX", "floatY", "floatW", "floatH" })
                EXPECT_EQ ((double) rig.property ("box", name), 0.0) << root << " " << name;

            // The sized layout's listener stays; without one the parent keeps any shape.
            rig.parent.setSize (810, 1);
            EXPECT_EQ (rig.parent.getHeight(), afterSizedLayout ? 316 : 1) << root;
        }
    }
}

TEST (Layout, TheFirstOfTwoEqualNamesWins)
{
    Rig rig (R"(<L width="100" height="100">
      <PLACEHOLDER name="twin" x="1"/>
      <DROPDOWN name="twin" x="2"/>
      <PLACEHOLDER x="3"/>
      <PLACEHOLDER x="4"/>
    </L>)");
    // The rig already loaded this layout in its constructor; loading it again with the log in
    // place records the messages of one load.
    LogCapture log;
    rig.loader.loadLayout ("layout.xml");

    EXPECT_NE (dynamic_cast<PlaceholderComponent*> (rig.loader.getComponent ("twin")), nullptr);
    EXPECT_EQ ((int) rig.property ("twin", "x"), 1);
    // Elements without a name count as equal names too, so the one at x 3 is kept and the one at x
    // 4 is dropped.
    EXPECT_EQ ((int) rig.property ("", "x"), 3);
    EXPECT_EQ (rig.parent.getNumChildComponents(), 2);
    EXPECT_EQ (log.lines, juce::StringArray ({ "Duplicate component name detected: twin - skipping component",
                                               "Duplicate component name detected:  - skipping component" }));
}

TEST (Layout, UnknownTypesAndEmptyFactoriesLeaveTheRestStanding)
{
    struct NothingFactory : ComponentFactory
    {
        using ComponentFactory::ComponentFactory;
        juce::Component* createComponent (const ComponentMetadata&) override { return nullptr; }
    };

    MemoryImageLoader images;
    images.addText ("layout.xml", R"(<L width="100" height="100">
      <UNHEARD_OF name="unknown" x="10" y="10" width="20" height="20"/>
      <NOTHING name="free"/>
      <KNOB name="knob without image type"/>
      <DROPDOWN name="free" x="50" width="30" height="10"/>
    </L>)");
    juce::Component parent;
    UILoader loader (parent, &images);
    loader.getRegistry().registerFactory<NothingFactory> ("NOTHING", "");
    LogCapture log;
    loader.loadLayout ("layout.xml");

    const auto* unknown = dynamic_cast<PlaceholderComponent*> (loader.getComponent ("unknown"));
    ASSERT_NE (unknown, nullptr);
    EXPECT_EQ (unknown->getName(), "unknown");
    EXPECT_EQ (unknown->getBounds(), juce::Rectangle<int> (10, 10, 20, 20));
    // A KNOB without an image type matches no registered key and falls back to a placeholder, as
    // an unknown tag does.
    EXPECT_NE (dynamic_cast<PlaceholderComponent*> (loader.getComponent ("knob without image type")), nullptr);

    // A factory that makes nothing leaves its element's name free, and says nothing.
    EXPECT_NE (dynamic_cast<juce::ComboBox*> (loader.getComponent ("free")), nullptr);
    EXPECT_EQ (loader.getComponent ("free")->getBounds(), juce::Rectangle<int> (50, 0, 30, 10));
    EXPECT_EQ (parent.getNumChildComponents(), 3);
    EXPECT_TRUE (log.lines.isEmpty()) << log.lines.joinIntoString ("\n");
}

TEST (Metadata, TheTagIsTheTypeAndEveryAttributeBecomesAProperty)
{
    // The type attribute says IMAGE, but the tag takes precedence, so the property reads
    // PLACEHOLDER.
    Rig rig (R"(<L width="1000" height="1000">
      <PLACEHOLDER type="IMAGE" name="all" file="f.png" file2x="f2.png" fileNamePrefix="p_" fileNameSuffix=".png"
        fileNameSuffix2x="@2x.png" imageType="" hitboxMask="h.png" glowPrefix="gp" glowSuffix="gs"
        glowSuffix2x="gs2" x="1" y="2" width="3" height="4" numberOfFrames="5" minX="6" minY="7" maxX="8" maxY="9"
        glowX="10" glowY="11" glowWidth="12" glowHeight="13"/>
      <TWEENABLE name="slide" x="500" y="600" minX="10" minY="20" maxX="90" maxY="20" width="5" height="5"/>
    </L>)");

    const std::pair<const char*, juce::var> expected[] = {
        { "type", "PLACEHOLDER" },
        { "name", "all" },
        { "file", "f.png" },
        { "file2x", "f2.png" },
        { "fileNamePrefix", "p_" },
        { "fileNameSuffix", ".png" },
        { "fileNameSuffix2x", "@2x.png" },
        { "imageType", "" },
        { "hitboxMask", "h.png" },
        { "glowPrefix", "gp" },
        { "glowSuffix", "gs" },
        { "glowSuffix2x", "gs2" },
        { "x", 1 },
        { "y", 2 },
        { "width", 3 },
        { "height", 4 },
        { "numberOfFrames", 5 },
        { "minX", 6 },
        { "minY", 7 },
        { "maxX", 8 },
        { "maxY", 9 },
        { "glowX", 10 },
        { "glowY", 11 },
        { "glowWidth", 12 },
        { "glowHeight", 13 },
    };

    for (const auto& [name, value] : expected)
    {
        const auto actual = rig.property ("all", name);
        // A var holding the number 1 equals one holding the text 1, so the second check makes sure
        // that numbers were converted and texts were left as texts.
        EXPECT_TRUE (actual == value && actual.isString() == value.isString()) << name << " = " << actual.toString();
    }

    // A tweenable element starts at the beginning of its path.
    EXPECT_EQ ((int) rig.property ("slide", "x"), 10);
    EXPECT_EQ ((int) rig.property ("slide", "y"), 20);
    // The canvas and the parent are both 1000 x 1000, so the position is unscaled; the 500 and 600
    // in the layout were replaced by minX and minY.
    EXPECT_EQ (rig.loader.getComponent ("slide")->getPosition(), juce::Point<int> (10, 20));
}
} // namespace TarvikLabs::UILoading::test

/*
 * Checks the canvas editor without a real display: its size and limits, its scaling, its dialogs
 * and menus, and which parameter a control stands for. The canvas measures 2430 x 950 and is
 * scaled to the window, so most expected numbers follow from that ratio: the default width of 972
 * is a scale of 0.4, and the minimum of 729 is 0.3. Each test opens an editor through the fixture,
 * which closes it and dispatches the remaining messages at the end. Where the displays matter, a
 * helper replaces the desktop's list for a while.
 */
#include "../theme/ThemeFixture.h"
#include "CanvasFixture.h"

#include "framework/ui/dialogs/Dialog.h"
#include "framework/ui/menus/Menu.h"
#include "framework/ui/theme/Fonts.h"
#include "framework/ui/theme/LookAndFeel.h"
#include "framework/ui/theme/TestId.h"
#include "support/ParameterHost.h"
#include "support/Threads.h"

#include <gtest/gtest.h>

#include <optional>

using Area = juce::Rectangle<int>;

namespace
{
using test::productCanvas;
using test::SizeMemory;
using test::TestEditor;
using test::twoParameters;

/** Sets the displays that the desktop reports, for as long as it exists. */
class Displays
{
public:
    // The current list is copied before it is cleared, so that the destructor can put it back.
    explicit Displays (std::vector<Area> userAreas) : saved (displays().displays)
    {
        displays().displays.clear();

        for (const auto& area : userAreas)
        {
            juce::Displays::Display d;
            d.totalArea = d.userArea = area;
            // True only while the list is still empty, so the first area becomes the main display.
            d.isMain = displays().displays.isEmpty();
            d.scale = 1.0;
            d.dpi = 96.0;
            displays().displays.add (d);
        }
    }

    ~Displays() { displays().displays = saved; }

private:
    static juce::Displays& displays()
    {
        // The desktop hands out its displays as const, so the cast is needed to replace the list.
        return const_cast<juce::Displays&> (juce::Desktop::getInstance().getDisplays());
    }

    juce::Array<juce::Displays::Display> saved;
};

// Holds what an editor needs and opens it on request. The editor is declared last, so it is built
// after the window, the processor and the map.
class CanvasEditorTest : public ::testing::Test
{
protected:
    CanvasEditorTest() { test::handInFonts(); }

    ~CanvasEditorTest() override
    {
        // Closes the editor first and then runs the messages it left behind, while the processor,
        // the map and the window still exist.
        editor.reset();
        test::dispatchPendingMessages();
    }

    // Opens an editor in the window, with null for no size memory. An editor that is still open is
    // replaced.
    TestEditor& open (tarvik::CanvasSizeMemory* memory)
    {
        editor = std::make_unique<TestEditor> (processor, map, memory);
        window.addAndMakeVisible (*editor);
        return *editor;
    }

    test::HeadlessWindow window;
    test::ParameterHost processor { twoParameters() };
    tarvik::ParameterMap map { processor.parameters };
    std::unique_ptr<TestEditor> editor;
};

Area sizeOf (const juce::Component& c)
{
    // Leaves the position at 0, 0, so that sizes can be compared as areas.
    return { c.getWidth(), c.getHeight() };
}

/** Where the component lies in the editor's pixels. */
Area inEditor (TestEditor& e, juce::Component& c)
{
    // Goes through the transforms in between, so canvas coordinates come out as window pixels.
    // getBounds() alone would miss the scale.
    return e.getLocalArea (&c, c.getLocalBounds());
}
} // namespace

TEST_F (CanvasEditorTest, ItOpensAtTheRememberedWidthAndRemembersOnlyTheSizesAfterThat)
{
    SizeMemory memory;
    auto& e = open (&memory);

    EXPECT_EQ (sizeOf (e), Area (972, 380));
    EXPECT_EQ (memory.restoredWith, (std::vector<int> { 972, 729, e.getMaxWidth() }));
    EXPECT_NEAR (memory.restoredRatio, 2430.0 / 950.0, 1e-12);
    // Opening stores a width once, and it is the one that was just restored.
    EXPECT_EQ (memory.stored, std::vector<int> { 972 });

    e.setScaledSize (1944);
    EXPECT_EQ (memory.stored, (std::vector<int> { 972, 1944 }));
    // A lower bound, since only a layout for each of the two sizes is needed and more do no harm.
    EXPECT_GE (e.layouts, 2);
}

TEST_F (CanvasEditorTest, TheCanvasIsScaledToFillTheWindow)
{
    auto& e = open (nullptr);
    ASSERT_EQ (sizeOf (e), Area (972, 380));

    EXPECT_FLOAT_EQ (e.getScale(), 0.4f);
    // The surface keeps its full canvas size at every window size; a transform does the shrinking.
    EXPECT_EQ (e.getSurface().getBounds(), Area (2430, 950));
    EXPECT_EQ (inEditor (e, e.getSurface()), Area (972, 380));
    EXPECT_EQ (inEditor (e, e.panel.settings), Area (864, 48, 88, 28))
        << "the button at canvas (2160, 120, 220, 70), scaled by 0.4";

    // Art drawn for twice the logical size, shrunk with the canvas.
    EXPECT_FLOAT_EQ (e.getMenuLookAndFeel().uiScale, 2.0f);
    EXPECT_FLOAT_EQ (e.getEditorLookAndFeel().uiScale, 1.0f);
    EXPECT_EQ (&e.getSurface().getLookAndFeel(), &e.getMenuLookAndFeel());
    EXPECT_EQ (&e.getLookAndFeel(), &e.getEditorLookAndFeel());

    // The layer above the canvas covers the whole window.
    EXPECT_EQ (e.getIndexOfChildComponent (&e.getDialogLayer()) > e.getIndexOfChildComponent (&e.getSurface()), true);
    const auto layer = inEditor (e, e.getDialogLayer());
    // Rounding may make the layer reach up to one pixel past the window, but it must not leave a
    // gap.
    EXPECT_TRUE (layer.contains (Area (972, 380)) && layer.getRight() <= 973 && layer.getBottom() <= 381)
        << layer.toString();
}

TEST_F (CanvasEditorTest, EverySizeKeepsTheRatioAndTheLimitsWhoeverSetsIt)
{
    auto& e = open (nullptr);
    const auto maxWidth = e.getMaxWidth();
    ASSERT_GT (maxWidth, 1944);

    // Sizes the editor sets itself are read by their width.
    for (const auto& [asked, width] : { std::pair { 500, 729 }, { 1215, 1215 }, { 99999, maxWidth } })
    {
        e.setScaledSize (asked);
        EXPECT_EQ (sizeOf (e), Area (width, e.heightForWidth (width))) << asked;
    }

    // Back to a known size, from which the drags begin.
    e.setScaledSize (972);

    // Only the bottom edge: 2430 x 400 / 950 = 1023 wide.
    e.drag ({ 0, 0, 972, 400 }, false, false, true, false);
    EXPECT_EQ (sizeOf (e), Area (1023, 400));

    // Dragging the corner below both limits stops at the minimum, 729 x 285.
    e.drag ({ 0, 0, 700, 250 }, false, false, true, true);
    EXPECT_EQ (sizeOf (e), Area (729, 285));

    // With only the right edge dragged the width leads, so the 300 asked for is replaced by the
    // height that fits the maximum width.
    e.drag ({ 0, 0, 99999, 300 }, false, false, false, true);
    EXPECT_EQ (sizeOf (e), Area (maxWidth, e.heightForWidth (maxWidth)));

    // The host may offer any size; it gets one on the ratio.
    e.setBounds (0, 0, 1300, 300);
    EXPECT_EQ (sizeOf (e), Area (1300, 300)) << "a plain setBounds is the host's own business";
    e.getConstrainer()->checkComponentBounds (&e);
    // The width is kept and the height follows: 1300 x 950 / 2430 = 508.2, rounded up to 509.
    EXPECT_EQ (sizeOf (e), Area (1300, 509));
}

TEST_F (CanvasEditorTest, TheFirstSizeAndTheLimitComeFromTheDisplays)
{
    struct Case
    {
        std::vector<Area> displays;
        int width, maxWidth;
    };

    // The first width is at most 90% of the display: 1000 gives 900. For 800 that would be 720, so
    // the minimum of 729 applies. The largest width is that of the display, but here not below the
    // default, so 800 still allows 972. Without displays the limit is twice the canvas, 2 x 2430 =
    // 4860.
    for (const auto& c : { Case { { { 0, 0, 1920, 1040 } }, 972, 1920 }, Case { { { 0, 0, 800, 600 } }, 729, 972 },
                           Case { { { 0, 0, 1000, 1000 } }, 900, 1000 }, Case { {}, 972, 4860 } })
    {
        // Has to stand before the editor opens, since the editor takes its first size and limits
        // from the displays.
        const Displays displays { c.displays };
        auto& e = open (nullptr);
        EXPECT_EQ (sizeOf (e), Area (c.width, e.heightForWidth (c.width))) << c.displays.size();
        EXPECT_EQ (e.getMaxWidth(), c.maxWidth);
        EXPECT_EQ (e.getConstrainer()->getMinimumWidth(), 729);
        EXPECT_EQ (e.getConstrainer()->getMaximumWidth(), c.maxWidth);
        EXPECT_EQ (e.getConstrainer()->getMaximumHeight(), e.heightForWidth (c.maxWidth));
        // Closes the editor while the replaced displays are still in place; they are restored at
        // the end of the pass.
        editor.reset();
    }
}

TEST_F (CanvasEditorTest, DialogsGrowAndShrinkWithTheWindow)
{
    auto& e = open (nullptr);

    // 1.12 times the window's share of the default width.
    for (const auto& [width, layerScale] : { std::pair { 729, 0.84f }, { 972, 1.12f }, { 1944, 2.24f } })
    {
        e.setScaledSize (width);
        // At 729 the window has 0.75 of its default width, and 0.75 x 1.12 = 0.84.
        EXPECT_NEAR (e.getDialogLayer().getScale(), layerScale, 1e-5f) << width;
        EXPECT_NEAR (inEditor (e, e.getDialogLayer()).getWidth(), width, 1);
    }

    // A content taller than the smallest window shrinks the layer until it fits with a margin.
    auto content = std::make_unique<juce::Component>();
    // Too tall at each width below: at 729 the layer's usual scale of 0.84 would make it 504
    // pixels high in a window of 285.
    content->setSize (400, 600);
    tarvik::Dialog::showContentOverlay (e.overlayParent(), "Audio settings", std::move (content), {}, { 0.65f, true });

    for (const auto width : { 729, 972, 1944 })
    {
        e.setScaledSize (width);
        // The content has been handed over, so the dialog is reached through the layer: its first
        // child is the overlay, whose first child is the panel.
        auto* const overlay = e.getDialogLayer().getChildComponent (0);
        ASSERT_NE (overlay, nullptr);
        auto* const panel = overlay->getChildComponent (0);
        EXPECT_TRUE (Area (e.getWidth(), e.getHeight()).contains (inEditor (e, *panel))) << width;
    }
}

TEST_F (CanvasEditorTest, MenusAndOverlaysOfItsControlsOpenOnTheCanvas)
{
    auto& e = open (nullptr);
    auto& settings = e.panel.settings;

    auto* const presentation = tarvik::findMenuPresentation (&settings);
    // The cast gives the address of the editor's MenuPresentation part, which is what the search
    // returns.
    ASSERT_EQ (presentation, static_cast<tarvik::MenuPresentation*> (&e));
    EXPECT_EQ (presentation->menuStyle(), tarvik::MenuStyle::embedded);
    EXPECT_EQ (presentation->menuParent(), &e.getSurface());
    EXPECT_EQ (presentation->overlayParent(), &e.getDialogLayer());

    tarvik::Menu<int> menu;
    menu.addAction ("About", [] {});
    menu.show (&settings, {});

    // The last child is the one in front, which is the menu that has just opened.
    auto* const menuWindow = e.getSurface().getChildComponent (e.getSurface().getNumChildComponents() - 1);
    ASSERT_EQ (menuWindow->getName(), "menu");
    EXPECT_EQ (&menuWindow->getLookAndFeel(), &e.getMenuLookAndFeel());
    EXPECT_TRUE (e.getSurface().getLocalBounds().contains (menuWindow->getBounds()));
}

TEST_F (CanvasEditorTest, ClosingTheEditorClosesItsMenusAndTheyChooseNothing)
{
    auto& e = open (nullptr);
    int chosen = 0;

    tarvik::Menu<int> menu;
    menu.addItem ("Rec", 1);
    menu.addAction ("About", [&] { ++chosen; });
    menu.show (&e.panel.settings, [&] (const int&) { ++chosen; });
    // One entry for the value and one for the action. Without this check, the rest would also pass
    // if the menu had never opened.
    ASSERT_EQ (tarvik::e2e::openMenuEntries().size(), 2u);

    // A failed assertion here, about a look and feel deleted while a menu used it, fails the test.
    editor.reset();

    // Runs whatever is still listed after the editor has gone; even that must not reach the
    // callbacks.
    for (const auto& entry : tarvik::e2e::openMenuEntries())
        entry.action();

    // Lets a late result of the closed menu arrive before the count is checked.
    test::dispatchPendingMessages();
    EXPECT_EQ (chosen, 0);
    EXPECT_TRUE (tarvik::e2e::openMenuEntries().empty());
    EXPECT_FALSE (juce::PopupMenu::dismissAllActiveMenus()) << "no menu window is left";
}

TEST_F (CanvasEditorTest, TheHostLearnsWhichParameterAControlOrItsPartsStandFor)
{
    auto& e = open (nullptr);
    auto& knob = e.panel.knob;
    juce::Component part;
    // Never mapped itself, so it has to be found through the knob, its parent.
    knob.addChildComponent (part);
    juce::Label named;
    // Title and test id are set before mapping, so that the checks below show that mapping fills
    // them in only where they are missing.
    named.setTitle ("Own title");
    tarvik::setTestId (named, "own.id");
    e.panel.addChildComponent (named);

    map.map (&knob, "mix");
    map.map (&named, "drive");
    // An unknown id maps nothing: the button has no index and gets no title.
    map.map (&e.panel.settings, "no such parameter");

    const auto mixIndex = processor.parameter ("mix").getParameterIndex();
    EXPECT_EQ (mixIndex, 1);
    EXPECT_EQ (e.getControlParameterIndex (knob), mixIndex);
    EXPECT_EQ (e.getControlParameterIndex (part), mixIndex);
    EXPECT_EQ (e.getControlParameterIndex (named), 0);
    EXPECT_EQ (e.getControlParameterIndex (e.panel.settings), -1);
    EXPECT_EQ (e.getControlParameterIndex (e.panel), -1);

    EXPECT_EQ (knob.getTitle(), "Mix");
    EXPECT_EQ (knob.getProperties()["test-id"].toString(), "mix");
    EXPECT_EQ (named.getTitle(), "Own title");
    EXPECT_EQ (named.getProperties()["test-id"].toString(), "own.id");
    EXPECT_EQ (e.panel.settings.getTitle(), "");

    // Remapping a control replaces its parameter.
    map.map (&knob, "drive");
    // The part follows its parent to the new parameter; drive has index 0.
    EXPECT_EQ (e.getControlParameterIndex (part), 0);
}

TEST_F (CanvasEditorTest, ClicksTakeTheKeyboardFocusNowhereInTheEditor)
{
    auto& e = open (nullptr);
    // JUCE keeps this flag on each component and does not pass it on to children, so both controls
    // are asked.
    EXPECT_FALSE (e.panel.settings.getMouseClickGrabsKeyboardFocus());
    EXPECT_FALSE (e.panel.knob.getMouseClickGrabsKeyboardFocus());
}

TEST_F (CanvasEditorTest, RendersWithAnOpenMenuAtThreeSizes)
{
    auto& e = open (nullptr);

    for (const auto width : { 729, 972, 1944 })
    {
        e.setScaledSize (width);
        window.setSize (e.getWidth(), e.getHeight());

        tarvik::Menu<int> menu;
        menu.addAction ("About", [] {});
        menu.addAction ("User Manual", [] {});
        menu.addAction ("See Our Products", [] {});
        // Has to come right after its action, because back() is whatever was added last.
        menu.items.back().external = true;
        menu.addSeparator();
        menu.addItem ("Rec mode", 1, true);
        menu.addSubMenu ("Presets").addItem ("Warm", 2);
        menu.addAction (
            "Settings", [] {}, false, false, "menu.settings");
        menu.show (&e.panel.settings, {});

        auto& surface = e.getSurface();
        auto* const menuWindow = surface.getChildComponent (surface.getNumChildComponents() - 1);
        ASSERT_EQ (menuWindow->getName(), "menu");

        // The menu lies wholly within the window, below the button it opened from.
        const auto menuArea = inEditor (e, *menuWindow);
        EXPECT_TRUE (Area (e.getWidth(), e.getHeight()).contains (menuArea)) << width << " " << menuArea.toString();
        // Allows one pixel for rounding, as both edges come from scaled coordinates.
        EXPECT_GE (menuArea.getY(), inEditor (e, e.panel.settings).getBottom() - 1) << width;

        // The menu is a child of the surface, so the editor's snapshot includes it.
        const auto image = e.createComponentSnapshot (e.getLocalBounds());
        test::saveRender (image, "canvas-renders", "canvas-" + juce::String (width));

        // The menu's own background shows where it lies, the canvas's stripes elsewhere.
        const auto inside = juce::Point<int> (menuArea.getX() + 3, menuArea.getCentreY());
        // Looks three pixels in from the menu's left edge, halfway down, and accepts small
        // differences in colour. The snapshot's pixel is compared with the background made opaque.
        EXPECT_TRUE (
            test::near (image.getPixelAt (inside.x, inside.y),
                        e.getMenuLookAndFeel().findColour (juce::PopupMenu::backgroundColourId).withAlpha (1.0f), 24))
            << width;

        // Closes the menu and lets that finish before the next width, so that each pass looks at
        // its own menu.
        juce::PopupMenu::dismissAllActiveMenus();
        test::dispatchPendingMessages();
    }
}

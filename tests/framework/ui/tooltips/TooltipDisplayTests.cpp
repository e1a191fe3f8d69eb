/*
 * Drives a TooltipDisplay by hand, tick by tick, and checks which text it finds and where and when
 * that text shows. Tips inside the panel go to the text area on the fourth tick; others float over
 * the editor once the delay of 500 ms has passed. A tick stands for 60 ms and the first one starts
 * the clock, so a floating tip needs ten. Texts come from the fixture's table through tipText or
 * from the components themselves, and a highlighted menu item with an entry goes before the mouse.
 */
#include "../theme/ThemeFixture.h"

#include "framework/ui/menus/TipMenuItem.h"
#include "framework/ui/theme/LookAndFeel.h"
#include "framework/ui/theme/TestId.h"
#include "framework/ui/tooltips/TooltipDisplay.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

using tarvik::TooltipDisplay;

namespace
{
const juce::String driveText = "Adjust how loud you hit the processing chain";
const juce::String mixText = "Blend the processed signal with the dry one";
const juce::String menuText = "Opens the user manual in your browser";

/** A component with a tooltip of its own, as juce::TooltipClient. */
class Tipped : public juce::Component, public juce::SettableTooltipClient
{
public:
    explicit Tipped (const juce::String& tip) { setTooltip (tip); }
};

/** Stands in for an editor: a panel with two knobs, a blank stretch and a text area, and beside it a button with its
    own tooltip and a card that shows its own help.
*/
class Editor : public juce::Component
{
public:
    Editor()
    {
        tarvik::setTestId (drive, "drive");
        tarvik::setTestId (mix, "mix");
        // Shares its test id with the drive knob, so the table has a text for it and only the
        // card's property can keep that text away.
        tarvik::setTestId (cardKnob, "drive");
        card.getProperties().set ("tarvik.ownTooltips", true);

        panel.addAndMakeVisible (drive);
        panel.addAndMakeVisible (mix);
        panel.addAndMakeVisible (blank);
        panel.addAndMakeVisible (area);
        card.addAndMakeVisible (cardKnob);
        addAndMakeVisible (panel);
        addAndMakeVisible (button);
        addAndMakeVisible (card);

        panel.setBounds (0, 0, 900, 600);
        drive.setBounds (50, 50, 100, 100);
        mix.setBounds (200, 50, 100, 100);
        blank.setBounds (400, 50, 100, 100);
        area.setBounds (0, 540, 900, 60);
        // The panel ends at x = 900, so the button and the card lie outside it and their tips
        // cannot go to the area.
        button.setBounds (950, 100, 200, 40);
        card.setBounds (950, 300, 200, 200);
        cardKnob.setBounds (10, 10, 100, 100);
        setSize (1200, 600);
    }

    juce::Component panel, drive, mix, blank, card, cardKnob;
    tarvik::TooltipArea area;
    Tipped button { "Close this page" };
};

// Owns a complete editor in a headless window. Tests move time on only through hover, so nothing
// depends on a real clock or mouse.
class TooltipDisplayTest : public ::testing::Test
{
public:
    TooltipDisplayTest()
    {
        window.setLookAndFeel (&lookAndFeel);
        window.setBounds (0, 0, 1200, 600);
        window.addAndMakeVisible (editor);
        display.emplace (editor, editor.panel, editor.area, 500);
        // An unknown key gives an empty text, which the display takes as no entry.
        display->tipText = [this] (const juce::String& key)
        {
            const auto entry = table.find (key);
            return entry != table.end() ? entry->second : juce::String();
        };
    }

    ~TooltipDisplayTest() override
    {
        // The display goes first because its floating tip is a child of the editor. The
        // highlighted id is shared by the whole process and would carry over into the next test.
        display.reset();
        tarvik::detail::highlightedTipItemId() = {};
        window.setLookAndFeel (nullptr);
    }

    /** Ticks with the mouse resting on the centre of the component, or off every component for null. */
    void hover (juce::Component* c, int ticks = 1, bool touch = false)
    {
        // Worked out once, so all ticks of a call report the same position and the mouse counts as
        // resting.
        const auto at = c != nullptr ? c->getScreenBounds().getCentre().toFloat() : juce::Point<float>();

        for (auto i = 0; i < ticks; ++i)
            display->tick ({ c, at, touch });
    }

    const juce::String& areaText() const { return editor.area.getText(); }
    bool floatingShows() const { return display->getFloating().isVisible(); }

    // Members are built in the order of their declaration, so this one, standing before
    // lookAndFeel, hands in the fonts before the look and feel is made.
    struct FontsHandedIn
    {
        FontsHandedIn() { test::handInFonts(); }
    } fontsHandedIn;

    // One table serves test ids, tooltip keys and menu item ids alike.
    std::map<juce::String, juce::String> table { { "drive", driveText },
                                                 { "mix", mixText },
                                                 { "menu.manual", menuText } };
    tarvik::LookAndFeel lookAndFeel { 1.0f };
    test::HeadlessWindow window;
    Editor editor;
    // Optional so that a test can destroy the display while the editor lives on.
    std::optional<TooltipDisplay> display;
};
} // namespace

TEST_F (TooltipDisplayTest, TheAreaTakesATextOnItsFourthTickAndClearsOnTheFirstTickWithout)
{
    // The steps run on from each other. A new text needs four ticks of its own while the old one
    // stays: mix replaces drive on tick 13. Having no text clears the area at once, on tick 14.
    // Two ticks on drive and three on mix then show nothing, because a change of text starts the
    // count again.
    const struct
    {
        juce::Component* under;
        int ticks;
        juce::String expected;
    } steps[] = {
        { &editor.drive, 3, {} },        { &editor.drive, 1, driveText },
        { &editor.drive, 5, driveText }, { &editor.mix, 3, driveText },
        { &editor.mix, 1, mixText },     { &editor.blank, 1, {} },
        { &editor.drive, 2, {} },        { &editor.mix, 3, {} },
        { &editor.mix, 1, mixText },     { nullptr, 1, {} },
    };

    auto tick = 0;

    for (const auto& step : steps)
    {
        hover (step.under, step.ticks);
        tick += step.ticks;
        EXPECT_EQ (areaText(), step.expected) << "after tick " << tick;
        EXPECT_FALSE (floatingShows()) << "after tick " << tick;
    }
}

TEST_F (TooltipDisplayTest, OutsideThePanelATipFloatsBesideTheMouseAfterTheDelayAndHidesWhenItMoves)
{
    // Nine ticks span eight steps of 60 ms, which is 480 and short of 500; the tenth reaches 540.
    hover (&editor.button, 9);
    EXPECT_FALSE (floatingShows()) << "480 ms after the mouse settled";
    EXPECT_TRUE (areaText().isEmpty());

    hover (&editor.button);
    ASSERT_TRUE (floatingShows()) << "540 ms after";
    const auto& floating = display->getFloating();
    EXPECT_EQ (floating.text, "Close this page");
    // The tip is a child of the editor and not a window of its own, so it has to fit inside the
    // editor's bounds.
    EXPECT_EQ (floating.getParentComponent(), &editor);

    // The mouse rests at (1050, 120), right of the editor's centre and above it: the tip goes left and below, 12 away.
    EXPECT_EQ (floating.getRight(), 1050 - 12);
    EXPECT_EQ (floating.getY(), 120 + 12);
    EXPECT_TRUE (editor.getLocalBounds().contains (floating.getBounds()));

    hover (&editor.button, 5);
    EXPECT_TRUE (floatingShows()) << "it stays while the mouse does";

    // A changed text under a resting mouse counts as a new tip: the old one hides and the delay
    // begins again.
    editor.button.setTooltip ("Close this page now");
    hover (&editor.button);
    EXPECT_FALSE (floatingShows()) << "hidden on the first tick after the text changed";

    // The tick that hid the tip already started the new delay, so nine more make the ten.
    hover (&editor.button, 9);
    EXPECT_TRUE (floatingShows());
    hover (&editor.drive);
    EXPECT_FALSE (floatingShows()) << "hidden on the first tick after the mouse moved on";
}

TEST_F (TooltipDisplayTest, WhileTheAreaIsHiddenPanelTipsFloatToo)
{
    // The drive knob is in the panel, but with no area to write to its tip takes the floating way
    // and its longer delay.
    editor.area.setVisible (false);
    hover (&editor.drive, 10);
    EXPECT_TRUE (floatingShows());
    EXPECT_EQ (display->getFloating().text, driveText);
    EXPECT_TRUE (areaText().isEmpty());
}

// Asks tooltipFor directly, without ticks, so only the search for a text is tested. The search
// starts at the component and may climb through its parents, but not past the root.
TEST_F (TooltipDisplayTest, TextsComeFromTheKeyTheTestIdOrTheComponentAndNeverFromACardsOwn)
{
    juce::Component keyed, keyedWithoutEntry, named, unnamed, modalHolder;
    Tipped keyedClient ("Its own words"), namedClient ("Not this"), plainClient ("Plain words"), inner ({});
    juce::Component outsider;
    Tipped outsideClient ("Outside");
    keyed.getProperties().set ("tarvik.tooltipKey", "mix");
    keyedClient.getProperties().set ("tarvik.tooltipKey", "no.such.key");
    keyedWithoutEntry.getProperties().set ("tarvik.tooltipKey", "no.such.key");
    // Has both a key and a test id, with different entries, so the result tells which one won.
    tarvik::setTestId (keyed, "drive");
    tarvik::setTestId (named, "drive");
    tarvik::setTestId (namedClient, "no.such.id");
    // The outsider is never added to the editor, so its child has a tooltip but no path to the
    // root.
    outsider.addChildComponent (outsideClient);

    // The inner client has no text of its own, so what holds it speaks for it.
    plainClient.addChildComponent (inner);
    // Its own id has no entry, so the search climbs to named, whose id "drive" has one.
    named.addChildComponent (namedClient);
    editor.panel.addChildComponent (keyed);
    editor.panel.addChildComponent (keyedClient);
    editor.panel.addChildComponent (keyedWithoutEntry);
    editor.panel.addChildComponent (named);
    editor.panel.addChildComponent (unnamed);
    // Added without being made visible, like the others here: the search goes by parents and not
    // by what is on the screen.
    editor.addChildComponent (plainClient);

    const struct
    {
        const char* what;
        juce::Component* c;
        juce::String expected;
    } cases[] = {
        { "the key wins over the test id", &keyed, mixText },
        { "a key without an entry falls back to the component's own tooltip", &keyedClient, "Its own words" },
        { "a key without an entry or tooltip says nothing", &keyedWithoutEntry, {} },
        { "the test id", &editor.drive, driveText },
        { "a test id without an entry hides the component's own tooltip and asks its parent", &namedClient, driveText },
        { "a component without any, inside the panel", &unnamed, {} },
        { "the component's own tooltip", &plainClient, "Plain words" },
        { "a parent's tooltip", &inner, "Plain words" },
        { "inside a card that shows its own help", &editor.cardKnob, {} },
        { "the card itself", &editor.card, {} },
        { "the root", &editor, {} },
        { "outside the root", &outsideClient, {} },
        { "nothing", nullptr, {} },
    };

    for (const auto& c : cases)
        EXPECT_EQ (display->tooltipFor (c.c), c.expected) << c.what;

    // With no look-up a test id no longer counts, so namedClient's own tooltip, hidden above by
    // its id, comes through.
    display->tipText = nullptr;
    EXPECT_EQ (display->tooltipFor (&editor.drive), "") << "without a look-up";
    EXPECT_EQ (display->tooltipFor (&namedClient), "Not this") << "without a look-up";
    EXPECT_EQ (display->tooltipFor (&plainClient), "Plain words") << "without a look-up";

    // Behind a modal component, nothing speaks.
    juce::Component dialog;
    editor.addAndMakeVisible (dialog);
    // The dialog has no size, so it is the modal state and not being covered that silences the
    // component.
    dialog.enterModalState (false);
    EXPECT_EQ (display->tooltipFor (&plainClient), "");
    // Ends the modal state before the dialog is destroyed at the end of the test.
    dialog.exitModalState (0);
}

TEST_F (TooltipDisplayTest, SwitchedOffItClearsAtOnceAndSwitchedOnItShowsAfterTheSameDelays)
{
    hover (&editor.drive, 4);
    ASSERT_EQ (areaText(), driveText);
    hover (&editor.button, 10);
    ASSERT_TRUE (floatingShows());

    display->setEnabled (false);
    EXPECT_TRUE (areaText().isEmpty());
    EXPECT_FALSE (floatingShows());

    // Far more than the four ticks the area needs, so an empty area is due to the switch and not
    // to the delay.
    hover (&editor.drive, 20);
    EXPECT_TRUE (areaText().isEmpty()) << "ticks do nothing while off";

    // The ticks made while it was off do not count: the area again needs four.
    display->setEnabled (true);
    hover (&editor.drive, 3);
    EXPECT_TRUE (areaText().isEmpty());
    hover (&editor.drive);
    EXPECT_EQ (areaText(), driveText);

    // Half a delay on the button, off and on again: the tip waits a whole delay from then.
    hover (&editor.button, 5);
    display->setEnabled (false);
    display->setEnabled (true);
    // Had the five ticks from before been kept, these nine would make fourteen and the tip would
    // show. Only the tenth tick after switching on brings it.
    hover (&editor.button, 9);
    EXPECT_FALSE (floatingShows());
    hover (&editor.button);
    EXPECT_TRUE (floatingShows());
}

TEST_F (TooltipDisplayTest, AHighlightedMenuItemsHelpGoesToTheAreaWhateverIsUnderTheMouse)
{
    hover (&editor.button, 10);
    ASSERT_TRUE (floatingShows());

    // Stands for a menu highlighting an item. The mouse stays on the button, so what follows comes
    // from the item alone.
    tarvik::detail::highlightedTipItemId() = "menu.manual";
    hover (&editor.button);
    EXPECT_FALSE (floatingShows());
    // Third tick for the item's text, counting the one that hid the floating tip; the next is the
    // fourth and shows it.
    hover (&editor.button, 2);
    EXPECT_TRUE (areaText().isEmpty());
    hover (&editor.button);
    EXPECT_EQ (areaText(), menuText);

    // An item without an entry, or without a look-up, leaves the mouse to decide.
    tarvik::detail::highlightedTipItemId() = "menu.other";
    // The blank stretch has no text, so the menu's help clears on the first tick.
    hover (&editor.blank);
    EXPECT_TRUE (areaText().isEmpty());

    tarvik::detail::highlightedTipItemId() = "menu.manual";
    display->tipText = nullptr;
    // Without a look-up neither the item nor the knob's test id yields a text, so even the fourth
    // tick shows nothing.
    hover (&editor.drive, 4);
    EXPECT_TRUE (areaText().isEmpty());
}

TEST_F (TooltipDisplayTest, ATouchNeverLeavesAHoverTip)
{
    // Twenty ticks are twice what the floating tip needs and five times what the area needs, so
    // only the touch flag can hold the tips back.
    hover (&editor.button, 20, true);
    hover (&editor.drive, 20, true);
    EXPECT_FALSE (floatingShows());
    EXPECT_TRUE (areaText().isEmpty());
}

TEST_F (TooltipDisplayTest, ClosingTheEditorWhileATipFloatsTakesTheTipWithIt)
{
    hover (&editor.button, 10);
    ASSERT_TRUE (floatingShows());
    // The panel, the button and the card, plus the floating tip.
    EXPECT_EQ (editor.getNumChildComponents(), 4);
    display.reset();
    EXPECT_EQ (editor.getNumChildComponents(), 3) << "the tip has left the editor";

    // As the editor holds it: a member, destroyed before the editor's own components.
    struct OwningEditor : public Editor
    {
        // The base class is complete before owned is built, so panel and area can be passed to it;
        // on destruction owned goes first, while both still exist.
        OwningEditor() : owned (*this, panel, area, 500) {}
        TooltipDisplay owned;
    };

    auto owner = std::make_unique<OwningEditor>();
    window.addAndMakeVisible (*owner);

    // Ticks the editor's own display directly, since hover drives only the fixture's.
    for (auto i = 0; i < 10; ++i)
        owner->owned.tick ({ &owner->button, owner->button.getScreenBounds().getCentre().toFloat(), false });

    ASSERT_TRUE (owner->owned.getFloating().isShowing());
    // Destroys the editor while its tip is on the screen, so the display has to remove a visible
    // child on its way out.
    owner.reset();
}

TEST_F (TooltipDisplayTest, TheFloatingTipRendersAtEverySize)
{
    auto previousHeight = 0;

    for (const auto& [name, scale] : { std::pair { "small", 0.75f }, { "default", 1.0f }, { "large", 2.0f } })
    {
        // Lives for one pass only, so the editor must let go of it at the end of the loop body.
        tarvik::LookAndFeel scaled { scale };
        editor.setLookAndFeel (&scaled);
        // With the area hidden the knob's longer text floats, so that text is what gets measured
        // at each size.
        editor.area.setVisible (false);
        hover (&editor.drive, 10);
        ASSERT_TRUE (floatingShows()) << name;

        const auto& floating = display->getFloating();
        // The display gives out a const reference, but taking a snapshot is not a const call. At a
        // scale of 1 the image's pixels match the tip's own coordinates.
        const auto image = const_cast<TooltipDisplay::Floating&> (floating).createComponentSnapshot (
            floating.getLocalBounds(), true, 1.0f);

        // Text and padding grow with the scale: the tip's height with them, within the rounding of each.
        EXPECT_GT (floating.getHeight(), previousHeight) << name;
        previousHeight = floating.getHeight();
        EXPECT_EQ (image.getPixelAt (0, 0).getAlpha(), 0) << name << ": rounded corners";
        // Looks at the second row, half-way along the top edge and away from the corners. The wide
        // tolerance leaves room for an outline blended with its surroundings.
        EXPECT_TRUE (test::near (image.getPixelAt (floating.getWidth() / 2, 1),
                                 scaled.findColour (juce::TooltipWindow::outlineColourId), 40))
            << name << ": outlined";

        test::saveRender (image, "tooltip-renders", juce::String ("floating-tip-") + name);

        // Hides the tip, so the next size starts with a full delay and a newly shown tip.
        hover (nullptr);
        editor.setLookAndFeel (nullptr);
    }
}

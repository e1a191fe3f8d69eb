/*
 * Runs the panel, built from the embedded layout, inside a test window and checks its widgets,
 * needle, mode buttons, focus order, parameter gestures, value readouts and drawing. Input arrives
 * as mouse and key events, parameter writes or developer commands, and results are read from
 * parameters, history, gesture counts, component state or snapshot pixels. Time is stepped by
 * hand, with step() for the meter and stepReadouts() for the readouts. Updates that travel through
 * the message queue have to be dispatched before they are read. A look and feel that a test
 * installs must be taken off the panel before it goes out of scope.
 */
#include "../framework/ui/canvas/GestureCount.h"
#include "PanelFixture.h"

#include "editor/LayoutReader.h"
#include "editor/OrvImage.h"
#include "editor/OrvImageButton.h"
#include "editor/OrvMenuLookAndFeel.h"
#include "editor/OrvNeedle.h"
#include "editor/TarvikKnob.h"
#include "framework/services/DevCommands.h"
#include "packedassets/EmbeddedSource.h"
#include "packedassets/PackedAssetAccessors.h"
#include "uiloading/ImageComponent.h"
#include "uiloading/PlaceholderComponent.h"

#include <array>
#include <functional>
#include <vector>

namespace
{
using test::PanelTest;

tarvik::e2e::DevCommands::Reply run (const juce::String& command, const juce::String& argument = {})
{
    return tarvik::e2e::DevCommands::instance().run (command, argument);
}

// A null component gives false as well, so an element missing from the layout fails in the same
// way as one of the wrong type. Each instantiation is a plain function that fits the table of
// expected types.
template <typename Widget>
bool is (juce::Component* c)
{
    return dynamic_cast<Widget*> (c) != nullptr;
}

// In the order of the panel's knob indices 0, 1 and 2, since the tests use one index for the knob,
// its readout and its window.
constexpr const char* knobElements[] = { "Drive Knobs", "Mix Knobs", "Output Knobs" };

/** The light window that the art leaves under each knob for its readout, as the layout states it. */
std::vector<juce::Rectangle<int>> readoutWindows()
{
    const auto layout =
        orv::readLayout (tarvik::packedassets::getString (*tarvik::packedassets::getEmbeddedSource(), "metadata.xml"));
    // The outer loop runs over the names, so the windows come out in knob order whatever the order
    // of the layout's elements. A knob without the attribute adds an empty rectangle and an absent
    // knob adds none; the tests assert against both.
    std::vector<juce::Rectangle<int>> windows;

    for (const auto* name : knobElements)
        for (auto* e : layout->getChildIterator())
            if (e->getStringAttribute ("name") == name)
                windows.push_back (juce::Rectangle<int>::fromString (e->getStringAttribute ("readoutWindow")));

    return windows;
}

/** What the art promises every readout: this much of the window's light face all round it. */
constexpr int readoutMargin = 6;
} // namespace

TEST_F (PanelTest, TheRealLayoutMakesEveryElementTheWidgetItStandsFor)
{
    const std::pair<const char*, std::function<bool (juce::Component*)>> expected[] = {
        { "Background", is<TarvikLabs::UILoading::ImageComponent> },
        { "Glass VU", is<orv::OrvImage> },
        { "Needle VU", is<orv::OrvNeedle> },
        { "Drive Knobs", is<orv::TarvikKnob> },
        { "Mix Knobs", is<orv::TarvikKnob> },
        { "Output Knobs", is<orv::TarvikKnob> },
        { "Buttons Buttons", is<TarvikLabs::UILoading::RadioButtonGroup> },
        { "Button1 Buttons", is<orv::OrvImageButton> },
        { "Button2 Buttons", is<orv::OrvImageButton> },
        { "Button3 Buttons", is<orv::OrvImageButton> },
        { "Button4 Buttons", is<orv::OrvImageButton> },
        { "Button5 Buttons", is<orv::OrvImageButton> },
        { "Button6 Buttons", is<orv::OrvImageButton> },
        { "Button7 Buttons", is<orv::OrvImageButton> },
    };

    for (const auto& [name, isRightType] : expected)
        EXPECT_TRUE (isRightType (element (name))) << name;

    // This loop goes over what the layout really made, so it also reaches elements that the table
    // doesn't list.
    for (const auto& [name, component] : panel->getLayout().getComponentsByName())
        EXPECT_FALSE (is<TarvikLabs::UILoading::PlaceholderComponent> (component)) << name;

    // Equal sizes mean that an element added to the layout needs a row in the table too.
    EXPECT_EQ (panel->getLayout().getComponentsByName().size(), std::size (expected));
}

TEST_F (PanelTest, SteadyPeaksAtMiddleDrivePutTheNeedleOnItsCurve)
{
    constexpr double rate = 48000.0;
    constexpr int block = 64; // one period of 750 Hz, starting on its crest, so every block holds the exact peak

    // 48000 / 750 gives 64 samples per period, so one block is one whole period. The quarter-turn
    // start phase puts the crest on the first sample.
    instance.prepare (rate, block);
    ASSERT_FLOAT_EQ (raw ("drive"), 0.5f);

    const std::pair<float, float> cases[] = {
        { -21.0f, 0.235f }, { -15.0f, 0.5f }, { -9.0f, 0.721f }, { -3.0f, 1.0f }
    };

    for (const auto& [peakDb, travel] : cases)
    {
        const auto wave = test::sine (block, 750.0, rate, juce::Decibels::decibelsToGain (peakDb),
                                      juce::MathConstants<double>::halfPi);

        // The meter closes 99 % of a step in 39 ticks; 400 leave nothing of the level before.
        for (int tick = 0; tick < 400; ++tick)
        {
            // A fresh copy goes in on each tick, so nothing that rendering leaves in the buffer
            // reaches the next block. One block is followed by one meter step, which keeps the two
            // in pace.
            auto signal = instance.copies (wave);
            instance.render (signal, block);
            panel->getMeter().step();
        }

        EXPECT_NEAR (panel->getNeedleLevel(), travel, 1.0e-3) << peakDb << " dBFS";
    }
}

TEST_F (PanelTest, TheNeedleCurveRunsThroughItsPointsAndHoldsToItsEnds)
{
    // Values between the curve's points lie on straight lines: 0.25 gives half of 0.235, which is
    // 0.1175, and 0.75 gives 0.6105, the mean of the travels 0.5 and 0.721 in the test above.
    // Levels of -0.5 and 1.5 are held to 0 and 1.
    const std::pair<float, float> cases[] = { { 0.0f, 0.0f }, { 0.25f, 0.1175f }, { 0.5f, 0.235f }, { 0.75f, 0.6105f },
                                              { 1.0f, 1.0f }, { -0.5f, 0.0f },    { 1.5f, 1.0f } };

    for (const auto& [level, travel] : cases)
        EXPECT_NEAR (orv::OrvMainPanel::needleTravelFor (level), travel, 1.0e-5) << level;
}

TEST_F (PanelTest, RecWhileOutSwitchesInAndToRecInOneNamedStep)
{
    auto* const modeButtons = dynamic_cast<TarvikLabs::UILoading::RadioButtonGroup*> (element ("Buttons Buttons"));
    ASSERT_NE (modeButtons, nullptr);
    auto& group = *modeButtons;
    // Out, with the mode at 1, is the state in which a click on Rec has two parameters to change.
    // Button 0 shows as selected while inOut is 0, even though the mode is not Rec.
    instance.set ("mode", 1.0f);
    instance.set ("inOut", 0.0f);
    test::dispatchPendingMessages();
    ASSERT_EQ (group.getSelectedIndex(), 0);

    // Taken before the click, because the new step's label is found at this old index.
    const auto stepsBefore = processor().state.historyIndex();
    widgetWindow.click (centreOf (*group.getButton (1)));
    test::dispatchPendingMessages();

    EXPECT_EQ (raw ("mode"), 0.0f);
    EXPECT_EQ (raw ("inOut"), 1.0f);
    // Two parameters changed but the history moved by one, so a single undo covers both.
    EXPECT_EQ (processor().state.historyIndex(), stepsBefore + 1);
    EXPECT_EQ (processor().state.getHistoryLabels()[stepsBefore], "Set mode to Rec");
    EXPECT_EQ (group.getSelectedIndex(), 1);

    widgetWindow.click (centreOf (*group.getButton (0)));
    test::dispatchPendingMessages();

    EXPECT_EQ (raw ("inOut"), 0.0f);
    EXPECT_EQ (raw ("mode"), 0.0f) << "In/Out leaves the mode alone";
    EXPECT_EQ (group.getSelectedIndex(), 0);
}

TEST_F (PanelTest, TheHostsChordOnAModeButtonChangesNothing)
{
    auto* const modeButtons = dynamic_cast<TarvikLabs::UILoading::RadioButtonGroup*> (element ("Buttons Buttons"));
    ASSERT_NE (modeButtons, nullptr);
    auto& group = *modeButtons;
    test::dispatchPendingMessages();
    const auto modeBefore = raw ("mode");
    const auto selectedBefore = group.getSelectedIndex();
    ASSERT_EQ (selectedBefore, 1) << "in and in Rec by default";

    // The key stays down for both clicks below, since it is the combination with Ctrl that the
    // mode buttons have to ignore.
    widgetWindow.holdWindowsKey (true);

    // Both buttons would change something if the click got through: 2 would set the mode and 0
    // would switch out. Button 1 is selected already and would prove nothing.
    for (const auto index : { 2, 0 })
    {
        widgetWindow.click (centreOf (*group.getButton (index)), juce::ModifierKeys::ctrlModifier);
        test::dispatchPendingMessages();

        EXPECT_EQ (raw ("mode"), modeBefore) << index;
        EXPECT_EQ (raw ("inOut"), 1.0f) << index;
        EXPECT_EQ (group.getSelectedIndex(), selectedBefore) << index;
    }

    // The same Ctrl-click without the Windows key does change the mode, which shows that the
    // clicks above reached a button and were turned down for the chord.
    widgetWindow.holdWindowsKey (false);
    widgetWindow.click (centreOf (*group.getButton (2)), juce::ModifierKeys::ctrlModifier);
    test::dispatchPendingMessages();
    EXPECT_EQ (raw ("mode"), 1.0f) << "Ctrl alone is an ordinary click";
}

TEST_F (PanelTest, ReturnOrSpaceOnAFocusedModeButtonClicksIt)
{
    auto* const modeButtons = dynamic_cast<TarvikLabs::UILoading::RadioButtonGroup*> (element ("Buttons Buttons"));
    ASSERT_NE (modeButtons, nullptr);
    auto& group = *modeButtons;

    // Space on button 2 takes the mode from 0 to 1 and Return on button 1 takes it back to 0, so
    // neither key can pass by leaving the value as it was.
    for (const auto& [key, index, mode] :
         { std::tuple { juce::KeyPress::spaceKey, 2, 1.0f }, std::tuple { juce::KeyPress::returnKey, 1, 0.0f } })
    {
        group.getButton (index)->grabKeyboardFocus();
        // Without the focus the key press would go elsewhere and say nothing about the button.
        ASSERT_TRUE (group.getButton (index)->hasKeyboardFocus (false));
        EXPECT_TRUE (widgetWindow.pressKey (juce::KeyPress (key)));
        test::dispatchPendingMessages();
        EXPECT_EQ (raw ("mode"), mode) << index;
    }
}

TEST_F (PanelTest, TabRunsFromThePresetStripThroughTheHeaderAndModeButtonsToTheKnobs)
{
    std::vector<juce::Component*> expected { &panel->getHeader().getPresetScreen() };

    // Button5 ("Copy B to A") is hidden while slot A is active, and Tab passes over it.
    for (const auto* name : { "Button1 Buttons", "Button2 Buttons", "Button3 Buttons", "Button4 Buttons",
                              "Button6 Buttons", "Button7 Buttons" })
        expected.push_back (element (name));

    auto* const modeButtons = dynamic_cast<TarvikLabs::UILoading::RadioButtonGroup*> (element ("Buttons Buttons"));
    ASSERT_NE (modeButtons, nullptr);
    auto& group = *modeButtons;

    for (const auto index : { 0, 1, 2 })
        expected.push_back (group.getButton (index));

    for (const auto* name : { "Drive Knobs", "Mix Knobs", "Output Knobs" })
        expected.push_back (element (name));

    // Undo and redo are disabled with nothing to undo; a change gives undo something, an undo gives redo something.
    for (const auto drive : { 0.7f, 0.6f })
    {
        processor().state.beginTransaction ("Change");
        instance.set ("drive", drive);
        processor().state.endTransaction();
    }

    // Two steps were made and one is taken back, which leaves one step on either side. Undo and
    // redo are then both enabled and both become Tab stops, once the refresh has passed this on to
    // the buttons.
    processor().state.goToHistory (processor().state.historyIndex() - 1);
    panel->getHeader().refresh();

    expected.front()->grabKeyboardFocus();

    // One Tab per stop: a stop that is skipped or added shifts the later ones, so the first
    // failure printed is the one to look at.
    for (size_t i = 1; i < expected.size(); ++i)
    {
        widgetWindow.pressKey (juce::KeyPress (juce::KeyPress::tabKey));
        EXPECT_TRUE (expected[i]->hasKeyboardFocus (false)) << "stop " << i << ": " << expected[i]->getName();
    }

    // The focus is on the last stop, the Output knob, so going back has to reach the Mix knob just
    // before it.
    widgetWindow.pressKey (juce::KeyPress (juce::KeyPress::tabKey, juce::ModifierKeys::shiftModifier, 0));
    EXPECT_TRUE (expected[expected.size() - 2]->hasKeyboardFocus (false)) << "Shift+Tab goes back";

    // The numbers fit an order that counts the hidden Button5 as well: one preset strip, seven
    // header buttons and three mode buttons come before the Drive knob at 12.
    EXPECT_EQ (element ("Drive Knobs")->getExplicitFocusOrder(), 12);
    EXPECT_EQ (element ("Output Knobs")->getExplicitFocusOrder(), 14);
}

TEST_F (PanelTest, ThePanelGoesWithTheFocusOnAnyOfItsStopsAndLeavesNoFocusBehind)
{
    // Each stop in turn holds the focus as the panel goes: the preset strip (first in the order, so its going used to
    // ask for the next stop), a header button of the layout, a mode button inside its group and a knob, each reached
    // by Tab as a user would. AddressSanitizer watches for a read of anything the panel has already let go.
    for (const auto tabs : { 0, 1, 7, 11 })
    {
        // Each round destroys its panel, so the next one builds its own. In the first round the
        // new panel exists before the assignment destroys the fixture's panel.
        panel = std::make_unique<orv::OrvMainPanel> (instance.processor, tooltips);
        widgetWindow.window.addAndMakeVisible (*panel);
        panel->getHeader().getPresetScreen().grabKeyboardFocus();

        for (int i = 0; i < tabs; ++i)
            widgetWindow.pressKey (juce::KeyPress (juce::KeyPress::tabKey));

        auto* const focused = juce::Component::getCurrentlyFocusedComponent();
        ASSERT_NE (focused, nullptr) << tabs << " tabs";
        ASSERT_TRUE (panel->isParentOf (focused)) << tabs << " tabs";
        // A SafePointer turns null when its component is deleted, so the check after the reset
        // never touches freed memory.
        const juce::Component::SafePointer<juce::Component> watched (focused);

        panel.reset();

        EXPECT_EQ (watched, nullptr) << tabs << " tabs";
        // The focus may fall back to the window or to nothing, but not to another component.
        const auto* const after = juce::Component::getCurrentlyFocusedComponent();
        EXPECT_TRUE (after == nullptr || after == &widgetWindow.window) << tabs << " tabs";
    }
}

TEST_F (PanelTest, AKnobHeldWhenThePanelGoesEndsItsGestureBeforeTheParameterHearsOfNoMore)
{
    // Pressed without moving and then dragged, with the button still down as the editor closes.
    for (const auto* id : { "drive", "mix" })
    {
        for (const auto dragged : { false, true })
        {
            panel = std::make_unique<orv::OrvMainPanel> (instance.processor, tooltips);
            widgetWindow.window.addAndMakeVisible (*panel);
            auto* const knob = panel->getKnob (juce::String (id) == "drive" ? 0 : 1);
            ASSERT_NE (knob, nullptr);

            // It has to exist before the press, or the gesture's begin would go uncounted.
            const test::GestureCount gestures (*processor().parameters.getParameter (id));
            const auto at = centreOf (*knob);
            widgetWindow.press (at);

            // Up by 60 pixels, so the second pass closes the panel in the middle of a drag and not
            // just after a press.
            if (dragged)
                widgetWindow.dragTo (at - juce::Point<float> (0.0f, 60.0f));

            EXPECT_TRUE (gestures.open) << id;
            // The panel goes before the mouse button comes up, so no release can reach the knob.
            // Its own teardown has to end the gesture, or the host would be left with an open one.
            panel.reset();
            widgetWindow.release();

            EXPECT_TRUE (gestures.balanced()) << id << (dragged ? ", dragged" : ", pressed");
            EXPECT_EQ (gestures.begins, 1) << id << (dragged ? ", dragged" : ", pressed");
        }
    }
}

TEST_F (PanelTest, ADialogOpeningOverAHeldKnobEndsItsGestureAndTheDragGoesOnAsANewOne)
{
    auto* const knob = panel->getKnob (1);
    ASSERT_NE (knob, nullptr);
    const test::GestureCount gestures (*processor().parameters.getParameter ("mix"));
    const auto at = centreOf (*knob);

    widgetWindow.press (at);
    widgetWindow.dragTo (at + juce::Point<float> (0.0f, 40.0f));
    // Called first with nothing modal, to show that it leaves an ordinary drag alone.
    panel->endBlockedGestures();
    EXPECT_TRUE (gestures.open) << "nothing blocks the panel yet";

    {
        juce::Component dialog;
        widgetWindow.window.addAndMakeVisible (dialog);
        // The dialog becomes modal without taking the keyboard focus. That modal state is what
        // makes the next call end the gesture, though the mouse button is still down.
        dialog.enterModalState (false);
        panel->endBlockedGestures();
        EXPECT_FALSE (gestures.open) << "the dialog ends it";
        EXPECT_EQ (gestures.ends, 1);
        // The modal state has to end before the drag goes on, since a modal component keeps mouse
        // input from the knob.
        dialog.exitModalState (0);
    }

    widgetWindow.dragTo (at + juce::Point<float> (0.0f, 80.0f));
    EXPECT_TRUE (gestures.open) << "the drag goes on as a new gesture";
    widgetWindow.release();

    EXPECT_TRUE (gestures.balanced());
    // One gesture from the press to the dialog and a second from the next drag to the release.
    EXPECT_EQ (gestures.begins, 2);
    // JUCE finishes the end of a modal state asynchronously, so the queue is emptied while the
    // fixture still stands.
    test::dispatchPendingMessages();
}

TEST_F (PanelTest, ASlotSwitchAnUndoOrAPresetLoadInTheMiddleOfADragLeavesTheDragOneGestureThatEndsWithTheRelease)
{
    // Something to undo first, so that the undo in the middle of the drag has a step to take.
    processor().state.beginTransaction ("Change");
    instance.set ("drive", 0.7f);
    processor().state.endTransaction();

    // Each of these replaces parameter values while the knob is held, and each gets a press, a
    // drag on both sides of it and a release.
    const std::vector<std::pair<const char*, std::function<void()>>> interruptions {
        { "a slot switch", [this] { processor().state.selectSlot (1 - processor().state.getActiveSlot()); } },
        { "an undo", [this] { processor().state.goToHistory (processor().state.historyIndex() - 1); } },
        { "a preset load", [this] { processor().presetManager.initPatch(); } },
    };

    for (const auto& [what, interrupt] : interruptions)
    {
        auto* const knob = panel->getKnob (0);
        ASSERT_NE (knob, nullptr);
        // Made anew in each round, so the counts cover one drag only.
        const test::GestureCount gestures (*processor().parameters.getParameter ("drive"));
        const auto at = centreOf (*knob);

        widgetWindow.press (at);
        widgetWindow.dragTo (at - juce::Point<float> (0.0f, 40.0f));
        interrupt();
        widgetWindow.dragTo (at - juce::Point<float> (0.0f, 80.0f));
        EXPECT_TRUE (gestures.open) << what;
        widgetWindow.release();

        EXPECT_TRUE (gestures.balanced()) << what;
        // A count of one shows that the gesture was neither ended and begun again by the
        // interruption nor opened twice by the second drag.
        EXPECT_EQ (gestures.begins, 1) << what;
        test::dispatchPendingMessages();
    }
}

TEST_F (PanelTest, AHoveredKnobShowsItsValue420msAfterTheFirstTickThatSawItAndMovingOnHidesItAtOnce)
{
    panel->setShowValues (true);
    auto* const drive = panel->getKnob (0);
    auto* const mix = panel->getKnob (1);
    ASSERT_NE (drive, nullptr);
    ASSERT_NE (mix, nullptr);

    // Sends the window a mouse event with no button down, so the knob is hovered and not pressed.
    const auto moveTo = [this] (juce::Component& c)
    {
        const auto at = centreOf (c);
        widgetWindow.window.getPeer()->handleMouseEvent (
            juce::MouseInputSource::InputSourceType::mouse, at, {}, juce::MouseInputSource::defaultPressure,
            juce::MouseInputSource::defaultOrientation, juce::Time::currentTimeMillis());
    };

    moveTo (*drive);

    // The first tick notices the hover and the eighth shows the value. The seven intervals between
    // them make up the 420 ms, at 60 ms each.
    for (int tick = 1; tick <= 7; ++tick)
    {
        panel->stepReadouts();
        EXPECT_FALSE (panel->getReadout (0)->isVisible()) << "tick " << tick;
    }

    panel->stepReadouts();
    EXPECT_TRUE (panel->getReadout (0)->isVisible());

    // A single tick hides the old readout. The new knob doesn't inherit the time already waited,
    // so its own readout stays hidden.
    moveTo (*mix);
    panel->stepReadouts();
    EXPECT_FALSE (panel->getReadout (0)->isVisible());
    EXPECT_FALSE (panel->getReadout (1)->isVisible()) << "a new wait begins";
}

TEST_F (PanelTest, APressShowsTheValueAtOnceUntilTheReleaseAndNotWhenValuesAreOff)
{
    auto* const output = panel->getKnob (2);
    ASSERT_NE (output, nullptr);

    panel->setShowValues (true);
    // No tick is stepped between the press and the check, because a press must not wait for the
    // hover delay.
    widgetWindow.press (centreOf (*output));
    EXPECT_TRUE (panel->getReadout (2)->isVisible());

    // A point near the panel's corner, away from the knob, so only the held button can keep the
    // value showing.
    widgetWindow.dragTo ({ 5.0f, 5.0f });
    panel->stepReadouts();
    EXPECT_TRUE (panel->getReadout (2)->isVisible()) << "held while the mouse leaves the knob";

    widgetWindow.release();
    panel->stepReadouts();
    EXPECT_FALSE (panel->getReadout (2)->isVisible()) << "released away from the knob";

    // Pressed again so that the value is showing when the setting goes off. The tick after that
    // must not bring it back while the button is still down.
    widgetWindow.press (centreOf (*output));
    panel->setShowValues (false);
    EXPECT_FALSE (panel->getReadout (2)->isVisible()) << "switching values off hides it at once";
    panel->stepReadouts();
    EXPECT_FALSE (panel->getReadout (2)->isVisible());
    widgetWindow.release();
}

TEST_F (PanelTest, TheReadoutsCommandPressesAndReleasesTheDriveKnob)
{
    panel->setShowValues (true);
    EXPECT_EQ (run ("readouts", "press").message, "enabled=1 visible=1");
    EXPECT_TRUE (panel->getReadout (0)->isVisible());
    EXPECT_EQ (run ("readouts", "release").message, "enabled=1 visible=0");

    panel->setShowValues (false);
    // With values off a press shows nothing. An argument that is neither press nor release still
    // gets the report, so it can be used to ask for the state.
    EXPECT_EQ (run ("readouts", "press").message, "enabled=0 visible=0");
    EXPECT_EQ (run ("readouts", "anything").message, "enabled=0 visible=0");
}

TEST_F (PanelTest, TheDriveReadoutSpansMinusToPlusTwelveDecibelsAndIsAsWideAsItsWidestText)
{
    orv::OrvMenuLookAndFeel look (1.0f);
    panel->setLookAndFeel (&look);

    // The two ends of the parameter's range. The upper one carries no plus sign, so the texts
    // differ in length and the width has to allow for the longer one.
    for (const auto& [value, text] : { std::pair { 0.0f, "-12.0 dB" }, { 1.0f, "12.0 dB" } })
    {
        instance.set ("drive", value);
        test::dispatchPendingMessages();
        EXPECT_EQ (panel->getReadout (0)->getText(), text);
    }

    auto& readout = *panel->getReadout (0);
    // The width is taken over both end texts and the current one.
    const auto widest = std::max ({ orv::ValueReadout::measureTabular (readout.getFont(), "-12.0 dB"),
                                    orv::ValueReadout::measureTabular (readout.getFont(), "12.0 dB"),
                                    orv::ValueReadout::measureTabular (readout.getFont(), readout.getText()) });
    // The widest text is rounded up before 8 pixels are added: 90.3 would give 91 + 8 = 99.
    EXPECT_EQ (readout.getWidth(), static_cast<int> (std::ceil (widest)) + 8);
    EXPECT_FLOAT_EQ (readout.getFont().getHeight(), 24.0f);

    panel->setLookAndFeel (nullptr);
}

TEST_F (PanelTest, EveryReadoutLiesInsideItsKnobsWindowWhateverItsValue)
{
    orv::OrvMenuLookAndFeel look (2.0f);
    panel->setLookAndFeel (&look);
    const auto windows = readoutWindows();
    // The loop below indexes the windows by knob, so fewer than three would read past the end.
    ASSERT_EQ (windows.size(), 3u);

    for (int i = 0; i < 3; ++i)
    {
        // The knob's test-id doubles as the id of its parameter, which saves a second table here.
        auto& parameter =
            *processor().parameters.getParameter (panel->getKnob (i)->getProperties()["test-id"].toString());
        // The window less the margin on all four sides. An empty result means that the layout gave
        // no usable window.
        const auto face = windows[(size_t) i].reduced (readoutMargin);
        ASSERT_FALSE (face.isEmpty()) << knobElements[i] << " has no window in the layout";

        // Both ends and the way between: the width follows the current text too.
        for (int step = 0; step <= 40; ++step)
        {
            // The value is a fraction of the range, so the 41 steps run from 0 to 1 by 0.025. The
            // dispatch lets the readout take up the new text and width before its bounds are read.
            parameter.setValueNotifyingHost ((float) step / 40.0f);
            test::dispatchPendingMessages();
            const auto bounds = panel->getReadout (i)->getBounds();
            EXPECT_TRUE (face.contains (bounds)) << knobElements[i] << " reading " << panel->getReadout (i)->getText()
                                                 << " at " << bounds.toString() << ", window " << face.toString();
        }
    }

    panel->setLookAndFeel (nullptr);
}

TEST_F (PanelTest, ReadoutsDrawnAtEachSizeStayOnTheLightFaceOfTheirWindows)
{
    orv::OrvMenuLookAndFeel look (2.0f);
    panel->setLookAndFeel (&look);
    const auto windows = readoutWindows();
    ASSERT_EQ (windows.size(), 3u);

    for (const auto end : { 0.0f, 1.0f })
    {
        for (int i = 0; i < 3; ++i)
        {
            auto& id = panel->getKnob (i)->getProperties()["test-id"];
            processor().parameters.getParameter (id.toString())->setValueNotifyingHost (end);
        }

        test::dispatchPendingMessages();

        for (const auto width : { 729, 972, 1944 })
        {
            const auto scale = (float) width / (float) orv::OrvMainPanel::designWidth;
            // Draws the same panel with the readouts hidden or shown, so two such images differ
            // only by what the readouts paint.
            const auto draw = [&] (bool readoutsShowing)
            {
                for (int i = 0; i < 3; ++i)
                    panel->getReadout (i)->setVisible (readoutsShowing);

                return panel->createComponentSnapshot (panel->getLocalBounds(), true, scale);
            };
            const auto bare = draw (false), written = draw (true);
            test::saveRender (written, "panel", "readouts-" + juce::String (width) + "-" + juce::String (end));

            // Every pixel that the readouts change lies in a window, and was light before they wrote on it.
            std::array<int, 3> inked {};

            for (int y = 0; y < written.getHeight(); ++y)
                for (int x = 0; x < written.getWidth(); ++x)
                {
                    const auto before = bare.getPixelAt (x, y), after = written.getPixelAt (x, y);

                    if (before == after)
                        continue;

                    // The pixel's centre is taken back to layout units: at a scale of 2, column
                    // 100 becomes 100.5 / 2 = 50.25.
                    const auto designPoint = juce::Point<float> ((float) x + 0.5f, (float) y + 0.5f) / scale;
                    auto home = -1;

                    // The face is widened by one drawn pixel, which is 1 / scale in layout units,
                    // to allow for smoothed edges. If no window holds the point, home stays at -1
                    // and the assertion below fails.
                    for (int i = 0; i < 3; ++i)
                        if (windows[(size_t) i]
                                .toFloat()
                                .reduced ((float) readoutMargin)
                                .expanded (1.0f / scale)
                                .contains (designPoint))
                            home = i;

                    ASSERT_GE (home, 0) << "a readout draws at " << x << ", " << y << " at " << width << " px";
                    // Read from the image without readouts, so it judges the art under the text
                    // and not the text itself.
                    ASSERT_GT (before.getPerceivedBrightness(), 0.7f) << "on a dark pixel at " << x << ", " << y;
                    ++inked[(size_t) home];
                }

            // Without this minimum the test would pass for a readout that painted nothing, because
            // only changed pixels are examined above.
            for (int i = 0; i < 3; ++i)
                EXPECT_GT (inked[(size_t) i], 20) << knobElements[i] << " drew nothing at " << width << " px";
        }
    }

    panel->setLookAndFeel (nullptr);
}

TEST_F (PanelTest, AltClickCommandReturnsAKnobToItsDefaultAndRefusesUnknownOnes)
{
    // Moved away from the default of 0.5 first, so that the return can be seen.
    instance.set ("drive", 0.9f);
    ASSERT_TRUE (run ("alt-click", "drive").ok);
    EXPECT_FLOAT_EQ (raw ("drive"), 0.5f);

    // An unknown knob is reported in the reply, with the name that was asked for.
    const auto refused = run ("alt-click", "volume");
    EXPECT_FALSE (refused.ok);
    EXPECT_EQ (refused.message, "unknown knob: volume");
}

TEST_F (PanelTest, KnobsAreBoundToTheirParametersAndNamedForScreenReaders)
{
    const std::tuple<int, const char*, const char*> rows[] = { { 0, "drive", "Drive" },
                                                               { 1, "mix", "Mix" },
                                                               { 2, "output", "Output" } };

    for (const auto& [index, id, title] : rows)
    {
        auto* const knob = panel->getKnob (index);
        ASSERT_NE (knob, nullptr) << id;

        auto& parameter = *processor().parameters.getParameter (id);
        // The map has to give the parameter's own index for the knob, so that a lookup by
        // component finds the right parameter.
        EXPECT_EQ (panel->getParameterMap().findParameterIndex (*knob), parameter.getParameterIndex()) << id;
        EXPECT_EQ (knob->getTitle(), title);
        EXPECT_EQ (knob->getProperties()["test-id"].toString(), id);
        EXPECT_EQ (knob->getTooltip(), tooltips.get (id, "en"));
        // Two empty strings would satisfy the comparison above, so a missing tooltip text needs
        // this check.
        EXPECT_FALSE (knob->getTooltip().isEmpty()) << id;
    }

    // The knob works in the parameter's own units, not in a fraction of its range: 6 goes in and
    // 6.0 comes out.
    instance.set ("output", 6.0f);
    EXPECT_DOUBLE_EQ (panel->getKnob (2)->getValue(), 6.0);
}

TEST_F (PanelTest, DrawsItsArtAtTheEditorsDefaultSize)
{
    // The scale that the editor's canvas gives its look and feel at its default width.
    orv::OrvMenuLookAndFeel look (2.0f);
    panel->setLookAndFeel (&look);
    panel->setShowValues (true);
    // Holds the Drive knob down so that its readout appears in the saved picture, next to the
    // tooltip text set below.
    run ("readouts", "press");
    panel->getTooltipArea().setText (tooltips.get ("drive", "en"));

    constexpr float scale = 972.0f / orv::OrvMainPanel::designWidth;
    const auto image = panel->createComponentSnapshot (panel->getLocalBounds(), true, scale);
    test::saveRender (image, "panel", "main-panel-972x380");

    EXPECT_EQ (image.getWidth(), 972);
    EXPECT_EQ (image.getHeight(), 380);

    // The background covers the canvas: no corner of it is left transparent.
    for (const auto& corner : { juce::Point { 2, 2 }, { 969, 2 }, { 2, 377 }, { 969, 377 } })
        EXPECT_EQ (image.getPixelAt (corner.x, corner.y).getAlpha(), 255) << corner.toString();

    // Lets go of the knob again, so the press doesn't outlast the test.
    run ("readouts", "release");
    panel->setLookAndFeel (nullptr);
}

/*
 * Puts a preset strip into a host window and checks how it answers clicks, keys, a moving mouse,
 * screen readers and a missing file. The fixture owns the strip and feeds mouse events to the
 * window's peer, so a click passes through the window before it reaches the strip. Some tests swap
 * the strip's three callbacks for ones that write to a log; others attach the controller and read
 * the label, the menu state and the painted pixels. After a change made outside the strip, the
 * tests call refresh() before they read it again.
 */
#include "PresetBarFixture.h"

#include "framework/ui/presetbar/PresetScreen.h"
#include "support/Threads.h"

using namespace test;
using tarvik::PresetScreen;

namespace
{
// The height also sets the width of the two end zones: x up to 69 steps back, x from 485 (554 -
// 69) steps on, and the stretch between them opens the menu.
constexpr int stripWidth = 554, stripHeight = 69;

class PresetStrip : public PresetBarTest
{
public:
    PresetStrip()
    {
        strip.setBounds (100, 100, stripWidth, stripHeight);
        host->addAndMakeVisible (strip);
    }

    ~PresetStrip() override
    {
        // The strip still exists here, since members are destroyed after the destructor's body. A
        // menu left open is closed, and its pending callbacks are delivered, before the strip
        // goes.
        juce::PopupMenu::dismissAllActiveMenus();
        dispatchPendingMessages();
    }

    /** The left button goes down at one point of the strip and comes up at another, as the window system sends it. */
    void pressAndRelease (float downX, float upX, float upY = stripHeight / 2.0f)
    {
        const auto origin = window.getLocalPoint (&strip, juce::Point<float>());
        // The first event only brings the pointer to the place. The button goes down in the
        // second, is held through the move in the third and comes up in the fourth.
        send (origin + juce::Point { downX, stripHeight / 2.0f }, juce::ModifierKeys());
        send (origin + juce::Point { downX, stripHeight / 2.0f }, juce::ModifierKeys::leftButtonModifier);
        send (origin + juce::Point { upX, upY }, juce::ModifierKeys::leftButtonModifier);
        send (origin + juce::Point { upX, upY }, juce::ModifierKeys());
    }

    /** The mouse moves over the strip with no button down. */
    void moveTo (float x)
    {
        send (window.getLocalPoint (&strip, juce::Point { x, stripHeight / 2.0f }), juce::ModifierKeys());
    }

    /** Counts into log what the strip's three actions are asked to do. */
    void logActions()
    {
        strip.onPrevious = [this] { log.push_back ("previous"); };
        strip.onNext = [this] { log.push_back ("next"); };
        strip.onOpen = [this] { log.push_back ("open"); };
    }

    juce::Image snapshot() { return strip.createComponentSnapshot (strip.getLocalBounds(), false); }

    /** The colour at the tip of the left chevron. */
    juce::Colour leftChevron()
    {
        // Both figures are fractions of the strip's height: half of 0.17 is about 5.9 pixels at a
        // height of 69. The pixel read lies one further right, inside the stroke and not on its
        // edge.
        const auto tipX = stripHeight * (strip.leftArrowInset - 0.17f / 2.0f);
        return snapshot().getPixelAt (juce::roundToInt (tipX + 1.0f), stripHeight / 2);
    }

    PresetScreen strip { "preset" };
    std::vector<std::string> log;

private:
    void send (juce::Point<float> at, juce::ModifierKeys mods)
    {
        // Times are in milliseconds, so events lie a second apart and two clicks in a row cannot
        // be joined into a double click.
        window.getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, at, mods,
                                            juce::MouseInputSource::defaultPressure,
                                            juce::MouseInputSource::defaultOrientation, eventTime += 1000);
    }

    juce::int64 eventTime = 0;
};
} // namespace

TEST_F (PresetStrip, AClickActsByTheZoneItStartedAndEndedIn)
{
    logActions();
    constexpr auto h = static_cast<float> (stripHeight), w = static_cast<float> (stripWidth);

    // With h = 69 and w = 554 the points beside the zone edges are 67, 71 and 487. The last row
    // goes down at 277 and comes up at 5: the zone under the release picks the action.
    for (const auto& [downX, upX, expected] : { std::tuple { 5.0f, 5.0f, "previous" },
                                                { h - 2.0f, h - 2.0f, "previous" }, // where no chevron is drawn
                                                { h + 2.0f, h + 2.0f, "open" },
                                                { w / 2.0f, w / 2.0f, "open" },
                                                { w - h + 2.0f, w - h + 2.0f, "next" },
                                                { w - 5.0f, w - 5.0f, "next" },
                                                { w / 2.0f, 5.0f, "previous" } }) // where it ended
    {
        log.clear();
        pressAndRelease (downX, upX);
        EXPECT_EQ (log, std::vector<std::string> { expected }) << downX << " to " << upX;
    }

    log.clear();
    // Released 20 pixels above the strip, then 20 pixels past its right end: neither may act.
    pressAndRelease (w / 2.0f, w / 2.0f, -20.0f);
    pressAndRelease (w / 2.0f, w + 20.0f);
    EXPECT_TRUE (log.empty());
}

TEST_F (PresetStrip, LeftRightAndReturnAreItsOwnKeysAndOthersPassOn)
{
    logActions();

    for (const auto& [key, expected] : { std::pair { juce::KeyPress::leftKey, "previous" },
                                         { juce::KeyPress::rightKey, "next" },
                                         { juce::KeyPress::returnKey, "open" } })
    {
        log.clear();
        EXPECT_TRUE (strip.keyPressed (juce::KeyPress (key)));
        EXPECT_EQ (log, std::vector<std::string> { expected });
    }

    // The key stays the strip's own with no action set: it is still taken, and the empty callback
    // must not be called.
    strip.onPrevious = nullptr;
    EXPECT_TRUE (strip.keyPressed (juce::KeyPress (juce::KeyPress::leftKey)));
    EXPECT_FALSE (strip.keyPressed (juce::KeyPress (juce::KeyPress::spaceKey)));
    EXPECT_FALSE (strip.keyPressed (juce::KeyPress ('a')));
}

TEST_F (PresetStrip, ItStepsAndOpensTheMenuInTheActiveColourUntilTheMenuCloses)
{
    strip.attach (*controller);
    EXPECT_EQ (strip.getLabel(), "Presets");
    EXPECT_TRUE (near (leftChevron(), strip.textColour)) << leftChevron().toDisplayString (true);

    // No refresh() follows these clicks, so the label must be right as soon as the step is made.
    pressAndRelease (stripWidth - 5.0f, stripWidth - 5.0f);
    EXPECT_EQ (strip.getLabel(), "Perfect Rivod");
    pressAndRelease (5.0f, 5.0f);
    EXPECT_EQ (strip.getLabel(), "Default Preset");

    moveTo (10.0f);
    EXPECT_TRUE (near (leftChevron(), strip.hoverColour)) << leftChevron().toDisplayString (true);

    int numOpened = 0;
    strip.onMenuOpened = [&] { ++numOpened; };
    // Set before the click, because the menu is laid out when it opens.
    controller->menuAtLeastAnchorWidth = true;
    pressAndRelease (stripWidth / 2.0f, stripWidth / 2.0f);

    EXPECT_EQ (numOpened, 1);
    EXPECT_TRUE (strip.isMenuOpen());
    EXPECT_FALSE (tarvik::e2e::openMenuEntries().empty());

    const auto menus = window.getChildren();
    const auto menu = std::ranges::find_if (menus, [] (auto* c) { return c->getName() == "menu" && c->isVisible(); });
    ASSERT_NE (menu, menus.end());
    EXPECT_GE ((*menu)->getWidth(), stripWidth);
    // The pointer is in the middle by now, so this colour comes from the open menu and not from
    // hovering.
    EXPECT_TRUE (near (leftChevron(), strip.activeColour)) << leftChevron().toDisplayString (true);

    strip.refresh();
    EXPECT_TRUE (strip.isMenuOpen());

    juce::PopupMenu::dismissAllActiveMenus();
    dispatchPendingMessages();
    strip.refresh();
    EXPECT_FALSE (strip.isMenuOpen());
    EXPECT_TRUE (near (leftChevron(), strip.textColour)) << leftChevron().toDisplayString (true);
}

TEST_F (PresetStrip, ScreenReadersHearAComboBoxWhoseValueIsTheLabel)
{
    strip.attach (*controller);
    presets.loadPresetById (factoryPreset ("Instrument/Acoustic Beauty"));
    // Moving a parameter after the load makes the preset differ from its file, which adds the " *"
    // to the label.
    set ("mix", 1.0f);
    strip.refresh();

    auto* const handler = strip.getAccessibilityHandler();
    ASSERT_NE (handler, nullptr);
    EXPECT_EQ (handler->getRole(), juce::AccessibilityRole::comboBox);
    EXPECT_EQ (handler->getTitle(), "Preset");
    ASSERT_NE (handler->getValueInterface(), nullptr);
    EXPECT_EQ (handler->getValueInterface()->getCurrentValueAsString(), "Acoustic Beauty *");
    EXPECT_TRUE (handler->getValueInterface()->isReadOnly());

    // Replaces the actions that attach() set up, so both requests are only logged and no menu
    // opens.
    logActions();
    handler->getActions().invoke (juce::AccessibilityActionType::press);
    handler->getActions().invoke (juce::AccessibilityActionType::showMenu);
    EXPECT_EQ (log, (std::vector<std::string> { "open", "open" }));
}

TEST_F (PresetStrip, AMissingFileShowsAWarningBeforeAShortenedName)
{
    strip.attach (*controller);
    presets.saveAs ("A preset whose name is far too long to fit on the strip at all");
    presetFile ("A preset whose name is far too long to fit on the strip at all").deleteFile();

    // Skips 69 pixels at each end, so the chevrons cannot add to the count.
    const auto countGold = [this]
    {
        const auto image = snapshot();
        int count = 0;

        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = stripHeight; x < image.getWidth() - stripHeight; ++x)
                count += near (image.getPixelAt (x, y), strip.warningColour, 40) ? 1 : 0;

        return count;
    };

    EXPECT_EQ (countGold(), 0);

    // Called by hand so that the test need not wait for the timer; until then the deleted file
    // goes unnoticed.
    controller->getFileWatch().timerCallback();
    strip.refresh();
    ASSERT_TRUE (strip.isShowingMissing());
    EXPECT_GT (countGold(), 50);

    auto image = juce::Image (juce::Image::ARGB, stripWidth, stripHeight, true);
    {
        juce::Graphics g (image);
        g.fillAll (juce::Colour (0xff1c1c1e));
        strip.paintEntireComponent (g, true);
    }
    saveRender (image, "presetbar", "strip-missing");

    presets.loadPresetById (factoryPreset ("Instrument/Acoustic Beauty"));
    strip.refresh();
    image = juce::Image (juce::Image::ARGB, stripWidth, stripHeight, true);
    {
        juce::Graphics g (image);
        g.fillAll (juce::Colour (0xff1c1c1e));
        strip.paintEntireComponent (g, true);
    }
    saveRender (image, "presetbar", "strip");
}

TEST_F (PresetStrip, ReturnOpensTheMenuAndTheKeyboardChoosesFromIt)
{
    controller->showDefaultPreset = true;
    strip.attach (*controller);
    presets.loadPresetById (factoryPreset ("Pop Rivod"));

    ASSERT_TRUE (strip.keyPressed (juce::KeyPress (juce::KeyPress::returnKey)));
    ASSERT_TRUE (strip.isMenuOpen());

    // The keys go to the window, not to the strip. One step down from the opened menu must land on
    // the default entry.
    for (const auto key : { juce::KeyPress::downKey, juce::KeyPress::returnKey })
        window.getPeer()->handleKeyPress (juce::KeyPress (key));

    dispatchMessagesUntil ([] { return tarvik::e2e::openMenuEntries().empty(); });
    strip.refresh();

    EXPECT_EQ (current().origin, tarvik::PresetOrigin::defaultState);
    EXPECT_EQ (strip.getLabel(), "Default Preset");
    EXPECT_FALSE (strip.isMenuOpen());
}

/*
 * Runs the audio settings page both by itself and inside the panel that openAudioSettings lays
 * over a host, and defines the fixture that these and other tests build on. The fixture's
 * constructor fills the shared record; a test then either builds a page straight from the device
 * manager and the record's mute value, or opens one that finds its device manager through the
 * record. Two helpers walk from the host's last overlay to its panel and on to the page. Clicks,
 * value changes and closings partly travel as messages, so tests deliver the pending ones before
 * they look at the result.
 */
#include "AudioContextFixture.h"

#include "framework/ui/dialogs/ContentPanel.h"
#include "framework/ui/settings/AudioSettings.h"
#include "framework/ui/theme/EmbeddedTypefaces.h"
#include "support/Threads.h"

#include <gtest/gtest.h>

using tarvik::AudioSettings;

namespace test
{
// The context is a reference to the shared record, not a copy, so what a test writes here is what
// the code under test reads.
AudioContextTest::AudioContextTest() : context (tarvik::getInputMuteState()), deviceManager (makeTestDeviceManager())
{
    // The record only borrows this pointer. The fixture's unique_ptr stays the owner, so the
    // record has to be emptied before the fixture's members go.
    context.deviceManager = deviceManager.get();
    context.inputMuted = false;
    context.maxInputChannels = 2;
    context.maxOutputChannels = 2;
    context.showMidiOutput = false;
    context.showMuteToggle = true;
}

AudioContextTest::~AudioContextTest()
{
    // The order matters. The host goes first, with whatever page still lies over it; then the
    // messages left behind are delivered while the device manager still exists; then the record
    // lets go of its pointer. Members are destroyed after this body, so deviceManager outlives all
    // three steps.
    host.reset();
    dispatchPendingMessages();
    leaveStandalone();
}

void AudioContextTest::leaveStandalone()
{
    context.deviceManager = nullptr;
    context.inputMuted = false;
    context.maxInputChannels = 0;
    context.maxOutputChannels = 0;
    context.showMidiOutput = false;
    context.showMuteToggle = false;
}
} // namespace test

namespace
{
// Gives the panel in the last overlay over the host, or null when there is no overlay or its
// content is of another type. The empty check comes first because back() on an empty list is
// undefined.
tarvik::ContentPanel* panelOver (juce::Component& host)
{
    const auto overlays = test::overlaysOf (host);
    return overlays.empty() ? nullptr : dynamic_cast<tarvik::ContentPanel*> (overlays.back()->getContent());
}

// Goes one step further than panelOver, to the page inside the panel, and passes a null from
// either step on to the caller.
AudioSettings* pageOver (juce::Component& host)
{
    auto* panel = panelOver (host);
    return panel != nullptr ? dynamic_cast<AudioSettings*> (panel->getContent()) : nullptr;
}
} // namespace

class AudioSettingsPage : public test::AudioContextTest
{
};

TEST_F (AudioSettingsPage, OpensOnlyWhereThereIsADeviceManager)
{
    // The record has a device manager at this point, so it is the null host alone that makes this
    // fail.
    EXPECT_FALSE (tarvik::openAudioSettings (nullptr));

    ASSERT_TRUE (tarvik::openAudioSettings (host.get()));
    auto* panel = panelOver (*host);
    ASSERT_NE (panel, nullptr);
    EXPECT_EQ (panel->getTitle(), "Audio settings");
    auto* page = pageOver (*host);
    ASSERT_NE (page, nullptr);
    // This is the page's full size, not what is visible of it: the panel shows the page through a
    // viewport and may be shorter.
    EXPECT_EQ (page->getWidth(), 540);
    EXPECT_EQ (page->getHeight(), 480);

    // The first page is removed before the second attempt, so the last check can only see an
    // overlay which that attempt added.
    host->deleteAllChildren();
    leaveStandalone();
    EXPECT_FALSE (tarvik::openAudioSettings (host.get())) << "inside a plug-in host";
    EXPECT_TRUE (test::overlaysOf (*host).empty());
}

TEST_F (AudioSettingsPage, TheMuteSwitchTakesTheBottomStripOrTheListTakesItAll)
{
    for (const auto withSwitch : { true, false })
    {
        AudioSettings page (*deviceManager, 2, 2, false, context.inputMuted, withSwitch);
        EXPECT_EQ (page.getMuteToggle().isVisible(), withSwitch);

        if (withSwitch)
        {
            EXPECT_EQ (page.getMuteToggle().getButtonText(), "Mute audio input (avoids a feedback loop)");
            // On a page of 540 x 480 with a margin of 2, the switch is 540 - 4 = 536 wide and
            // starts at 480 - 2 - 28 = 450. The list above it runs from 2 to 450, which is 448
            // high; without the switch it gets 480 - 4 = 476.
            EXPECT_EQ (page.getMuteToggle().getBounds(), juce::Rectangle<int> (2, 450, 536, 28));
        }

        EXPECT_EQ (page.getViewport().getBounds(), juce::Rectangle<int> (2, 2, 536, withSwitch ? 448 : 476));
        EXPECT_FALSE (page.getViewport().isHorizontalScrollBarShown());
        // The selector takes the width left beside a vertical scroll bar, which is why no
        // horizontal one is needed.
        EXPECT_EQ (page.getSelector().getWidth(), page.getViewport().getMaximumVisibleWidth());
        EXPECT_GT (page.getSelector().getHeight(), 0);
    }
}

TEST_F (AudioSettingsPage, TheMuteSwitchAndTheMuteValueFollowEachOther)
{
    AudioSettings page (*deviceManager, 2, 2, false, context.inputMuted, true);
    auto& toggle = page.getMuteToggle();

    // triggerClick only posts the click, so the value changes once the messages are delivered.
    toggle.triggerClick();
    test::dispatchPendingMessages();
    EXPECT_TRUE ((bool) context.inputMuted.getValue()) << "a click mutes at once";

    // A juce::Value tells its listeners by message too, so the toggle follows only after the next
    // delivery.
    context.inputMuted = false;
    test::dispatchPendingMessages();
    EXPECT_FALSE (toggle.getToggleState()) << "an unmute made elsewhere shows";
}

TEST_F (AudioSettingsPage, WorksByKeyboardAlone)
{
    ASSERT_TRUE (tarvik::openAudioSettings (host.get()));
    auto* panel = panelOver (*host);
    auto* page = pageOver (*host);
    ASSERT_TRUE (panel != nullptr && page != nullptr);
    ASSERT_TRUE (panel->hasKeyboardFocus (false)) << "the panel takes the focus when it opens";

    // Tab reaches the mute switch through the device controls, and never leaves the panel.
    auto& toggle = page->getMuteToggle();
    // The limit of 60 turns a broken tab order into a failure instead of an endless loop. After
    // the loop, tabs is the number of presses made: 1 would mean that the switch came straight
    // after the panel, with no device control between them.
    auto tabs = 0;

    for (; tabs < 60 && ! toggle.hasKeyboardFocus (false); ++tabs)
    {
        press (juce::KeyPress (juce::KeyPress::tabKey));
        // With true, focus on a child of the panel counts as well; the loop's own test passes
        // false, to stop at the switch itself.
        ASSERT_TRUE (panel->hasKeyboardFocus (true)) << "after " << tabs + 1 << " Tabs";
    }

    ASSERT_TRUE (toggle.hasKeyboardFocus (false));
    EXPECT_GT (tabs, 1) << "the device controls come first";

    press (juce::KeyPress (juce::KeyPress::returnKey));
    test::dispatchPendingMessages();
    EXPECT_TRUE ((bool) context.inputMuted.getValue()) << "Return switches the focused switch";

    press (juce::KeyPress (juce::KeyPress::escapeKey));
    test::dispatchPendingMessages();
    EXPECT_TRUE (test::overlaysOf (*host).empty()) << "Escape closes the page";
}

TEST_F (AudioSettingsPage, WorksByMouse)
{
    ASSERT_TRUE (tarvik::openAudioSettings (host.get()));

    // The window is too short for the whole page: it is scrolled to the switch at its foot, as the wheel would.
    auto& viewport = panelOver (*host)->getViewport();
    // The page's whole height is further than the view can go. The viewport limits it to the last
    // full view, which brings the foot of the page into reach of the click.
    viewport.setViewPosition (0, pageOver (*host)->getHeight());
    click (pageOver (*host)->getMuteToggle());
    EXPECT_TRUE ((bool) context.inputMuted.getValue());

    click (panelOver (*host)->getDoneButton());
    test::dispatchPendingMessages();
    EXPECT_TRUE (test::overlaysOf (*host).empty()) << "Done";

    ASSERT_TRUE (tarvik::openAudioSettings (host.get()));
    // A point near the corner, outside the panel.
    clickAt ({ 3.0f, 3.0f });
    test::dispatchPendingMessages();
    EXPECT_TRUE (test::overlaysOf (*host).empty()) << "a click on the dimmed host";
}

TEST_F (AudioSettingsPage, GoesCleanlyWithItsHost)
{
    ASSERT_TRUE (tarvik::openAudioSettings (host.get()));
    // With the focus inside the page, the host is torn down while one of its descendants holds the
    // keyboard.
    pageOver (*host)->getMuteToggle().grabKeyboardFocus();
    host.reset();
    test::dispatchPendingMessages();

    // A listener that the page had left on the value would be called by this change.
    context.inputMuted = true;
    test::dispatchPendingMessages();
    EXPECT_TRUE ((bool) context.inputMuted.getValue()) << "the value outlives the page that showed it";
}

TEST_F (AudioSettingsPage, FitsTheEditorAtEverySizeInTheEmbeddedFaces)
{
    const struct
    {
        const char* name;
        int width;
    } sizes[] = { { "small", 729 }, { "default", test::EditorStandIn::defaultWidth }, { "large", 1944 } };

    for (const auto& size : sizes)
    {
        test::EditorStandIn editor (size.width);
        window.addAndMakeVisible (editor);
        ASSERT_TRUE (tarvik::openAudioSettings (&editor.layer));
        test::dispatchPendingMessages();

        auto* panel = panelOver (editor.layer);
        ASSERT_NE (panel, nullptr);
        // The margin is 16 units of the layer in editor pixels, rounded down, and the check gives
        // one pixel more for rounding: at a scale of 0.75 it is 12, and the panel must stay 11
        // from the edges.
        const auto margin = (int) std::floor (16.0f * editor.layer.getScale());
        EXPECT_TRUE (editor.getLocalBounds().reduced (margin - 1).contains (editor.boundsOf (*panel))) << size.name;

        auto* page = pageOver (editor.layer);
        EXPECT_TRUE (page->getLocalBounds().contains (page->getMuteToggle().getBounds()));
        // Comparing typeface pointers shows that labels use the embedded face itself and not a
        // system font of similar looks.
        EXPECT_EQ (lookAndFeel.getLabelFont (*std::make_unique<juce::Label>()).getTypefacePtr(),
                   tarvik::EmbeddedTypefaces::regular());

        test::saveRender (editor.createComponentSnapshot (editor.getLocalBounds(), true, 1.0f), "settings-renders",
                          juce::String ("audio-") + size.name);

        // And scrolled to the mute switch at its foot.
        panel->getViewport().setViewPosition (0, page->getHeight());
        test::saveRender (editor.createComponentSnapshot (editor.getLocalBounds(), true, 1.0f), "settings-renders",
                          juce::String ("audio-foot-") + size.name);
        // The overlay is deleted before the editor goes out of scope at the end of the pass, and
        // its last messages are delivered before the next editor is made.
        editor.layer.deleteAllChildren();
        test::dispatchPendingMessages();
    }
}

#include "AudioContextFixture.h"

#include "framework/ui/dialogs/ContentPanel.h"
#include "framework/ui/settings/AudioSettings.h"
#include "framework/ui/settings/MutedInputWarning.h"
#include "framework/ui/theme/Fonts.h"
#include "support/Threads.h"

#include <gtest/gtest.h>

using tarvik::MutedInputWarning;

namespace
{
constexpr auto mutedText = "Input muted - click for audio settings";
constexpr auto noInputText = "No audio input - click for audio settings";
} // namespace

class MutedInputWarningTest : public test::AudioContextTest
{
public:
    /** As the editor makes it: a hidden child of the host, with its bounds and title. */
    MutedInputWarning& addWarning()
    {
        warning = std::make_unique<MutedInputWarning>();
        warning->setTitle ("Input muted");
        host->addChildComponent (*warning);
        warning->setBounds (10, 10, 320, 34);
        return *warning;
    }

    ~MutedInputWarningTest() override { warning.reset(); }

    std::unique_ptr<MutedInputWarning> warning;
};

TEST_F (MutedInputWarningTest, SaysWhyThereIsNoInputOrNothing)
{
    const struct
    {
        bool standalone;
        int maxInputs;
        bool muted;
        int enabledInputs;
        const char* text;
    } cases[] = {
        { false, 2, true, 0, "" },          // inside a plug-in host
        { true, 0, true, 0, "" },           // an application without inputs
        { true, 2, true, 1, mutedText },    // muted wins over everything else
        { true, 2, false, 0, noInputText }, // a device whose inputs are all off
        { true, 2, false, 2, "" },          // the second input alone is an input too
    };

    for (const auto& c : cases)
    {
        test::enableInputs (*deviceManager, c.enabledInputs);
        context.deviceManager = c.standalone ? deviceManager.get() : nullptr;
        context.maxInputChannels = c.maxInputs;
        context.inputMuted = c.muted;

        auto& w = addWarning();
        EXPECT_EQ (w.getText(), c.text) << c.maxInputs << " " << c.muted << " " << c.enabledInputs;
        EXPECT_EQ (w.isVisible(), juce::String (c.text).isNotEmpty());
        EXPECT_EQ (w.getDescription(), c.text) << "screen readers hear why";
    }
}

TEST_F (MutedInputWarningTest, WithoutADeviceManagerAClickDoesNothing)
{
    leaveStandalone();
    auto& w = addWarning();
    w.setVisible (true);
    click (w);
    test::dispatchPendingMessages();
    EXPECT_TRUE (test::overlaysOf (*host).empty());
}

TEST_F (MutedInputWarningTest, AMuteInTheDevicePageShowsAtOnce)
{
    test::enableInputs (*deviceManager, 1);
    auto& w = addWarning();
    ASSERT_FALSE (w.isVisible());

    tarvik::AudioSettings page (*deviceManager, 2, 2, false, context.inputMuted, true);
    page.getMuteToggle().triggerClick();

    // Only the click's own message is delivered: no timer tick comes in between.
    test::dispatchPendingMessages();
    EXPECT_EQ (w.getText(), mutedText);
    EXPECT_TRUE (w.isVisible());

    page.getMuteToggle().triggerClick();
    test::dispatchPendingMessages();
    EXPECT_FALSE (w.isVisible());
}

TEST_F (MutedInputWarningTest, EnablingAnInputHidesItOnItsNextCheck)
{
    auto& w = addWarning();
    ASSERT_EQ (w.getText(), noInputText);

    test::enableInputs (*deviceManager, 1);
    EXPECT_TRUE (test::dispatchMessagesUntil ([&w] { return ! w.isVisible(); }));
    EXPECT_EQ (w.getText(), "");

    test::enableInputs (*deviceManager, 0);
    EXPECT_TRUE (test::dispatchMessagesUntil ([&w] { return w.isVisible(); }));
    EXPECT_EQ (w.getText(), noInputText);
}

TEST_F (MutedInputWarningTest, OpensTheDevicePageOverItsParentByMouseOrByKeyboard)
{
    context.inputMuted = true;
    auto& w = addWarning();
    ASSERT_TRUE (w.isVisible());

    click (w);
    auto overlays = test::overlaysOf (*host);
    ASSERT_EQ (overlays.size(), 1u);
    auto* panel = dynamic_cast<tarvik::ContentPanel*> (overlays[0]->getContent());
    ASSERT_NE (panel, nullptr);
    EXPECT_EQ (panel->getTitle(), "Audio settings");

    press (juce::KeyPress (juce::KeyPress::escapeKey));
    test::dispatchPendingMessages();
    ASSERT_TRUE (test::overlaysOf (*host).empty());

    for (const auto key : { juce::KeyPress::returnKey, juce::KeyPress::spaceKey })
    {
        w.grabKeyboardFocus();
        ASSERT_TRUE (w.hasKeyboardFocus (false));
        EXPECT_TRUE (press (juce::KeyPress (key)));
        ASSERT_EQ (test::overlaysOf (*host).size(), 1u) << key;

        for (auto* overlay : test::overlaysOf (*host))
            delete overlay;
    }

    EXPECT_FALSE (w.keyPressed (juce::KeyPress ('a')));

    // Screen readers press it as a button.
    auto* handler = w.getAccessibilityHandler();
    ASSERT_NE (handler, nullptr);
    EXPECT_EQ (handler->getRole(), juce::AccessibilityRole::button);
    EXPECT_EQ (handler->getTitle(), "Input muted");
    EXPECT_TRUE (handler->getActions().invoke (juce::AccessibilityActionType::press));
    EXPECT_EQ (test::overlaysOf (*host).size(), 1u);
}

TEST_F (MutedInputWarningTest, IsATabStopThatDrawsTheFocusRingAroundTheBadgeWhileTabHasPutTheFocusThere)
{
    context.inputMuted = true;
    auto& w = addWarning();
    juce::TextButton above;
    above.setBounds (400, 0, 40, 4);
    host->addAndMakeVisible (above);

    // The ring lies along the edge, 2 pixels thick, in the gap between the edge and the badge.
    const auto at = [&w] (int x, int y) { return w.createComponentSnapshot (w.getLocalBounds()).getPixelAt (x, y); };
    const juce::Colour gold (0xffe8c15a);

    above.grabKeyboardFocus();
    ASSERT_TRUE (press (juce::KeyPress (juce::KeyPress::tabKey)));
    ASSERT_TRUE (w.hasKeyboardFocus (false));

    for (const auto& [x, y] : { std::pair { 160, 0 }, { 160, 33 }, { 0, 17 }, { 319, 17 } })
        EXPECT_TRUE (test::near (at (x, y), gold)) << x << ", " << y;

    EXPECT_EQ (at (160, 3).getAlpha(), 0) << "a gap between ring and badge";
    EXPECT_TRUE (test::near (at (12, 17), juce::Colour (0xdd141414))) << "the badge as it was";

    ASSERT_TRUE (press (juce::KeyPress (juce::KeyPress::tabKey, juce::ModifierKeys::shiftModifier, 0)));
    ASSERT_TRUE (above.hasKeyboardFocus (false));
    EXPECT_EQ (at (160, 0).getAlpha(), 0) << "no ring without the focus";

    // A click opens the device page; focus that comes back by code after it shows no ring.
    click (w);
    ASSERT_EQ (test::overlaysOf (*host).size(), 1u);

    for (auto* overlay : test::overlaysOf (*host))
        delete overlay;

    w.grabKeyboardFocus();
    ASSERT_TRUE (w.hasKeyboardFocus (false));
    EXPECT_EQ (at (160, 0).getAlpha(), 0);
}

TEST_F (MutedInputWarningTest, IsPaintedAsABadgeOnlyWhenItHasSomethingToSay)
{
    context.inputMuted = true;
    auto& w = addWarning();
    const auto image = test::render (w.getWidth(), w.getHeight(), [&w] (juce::Graphics& g) { w.paint (g); });

    // The badge lies 6 in from the sides and 4 from the top and bottom, with rounded corners.
    EXPECT_EQ (image.getPixelAt (3, 17).getAlpha(), 0);
    EXPECT_EQ (image.getPixelAt (160, 2).getAlpha(), 0);
    EXPECT_TRUE (test::near (image.getPixelAt (12, 17), juce::Colour (0xdd141414)));
    EXPECT_EQ (image.getPixelAt (6, 4).getAlpha(), 0) << "a rounded corner";

    // The message in gold: its strokes, the pixels at least halfway from the grey of the fill to the gold, span the
    // width of its text at half the badge's height and are centred on it, and each has the gold's hue, which no mix
    // of the grey and the gold changes. How light the edges come out is the graphics library's own.
    const juce::Colour gold (0xffe8c15a);
    const auto goldHue = static_cast<float> (gold.getGreen() - gold.getBlue()) / (gold.getRed() - gold.getBlue());
    auto left = image.getWidth(), right = -1, strokes = 0, otherHues = 0;

    for (auto x = 0; x < image.getWidth(); ++x)
        for (auto y = 0; y < image.getHeight(); ++y)
        {
            const auto p = image.getPixelAt (x, y);
            const auto towardGold = static_cast<float> (p.getRed() - p.getBlue()) / (gold.getRed() - gold.getBlue());

            if (towardGold < 0.5f)
                continue;

            ++strokes;
            left = std::min (left, x);
            right = std::max (right, x);

            if (std::abs (static_cast<float> (p.getGreen() - p.getBlue()) / (p.getRed() - p.getBlue()) - goldHue)
                > 0.05f)
                ++otherHues;
        }

    EXPECT_GT (strokes, 100) << "the message is drawn";
    EXPECT_EQ (otherHues, 0);
    EXPECT_NEAR (static_cast<float> (right + 1 - left),
                 tarvik::measureText (tarvik::makeFont (nullptr, 13.0f), mutedText), 2.0f);
    EXPECT_NEAR (static_cast<float> (left + right + 1) / 2.0f, static_cast<float> (w.getWidth()) / 2.0f, 1.0f);

    context.inputMuted = false;
    test::enableInputs (*deviceManager, 1);
    test::dispatchMessagesUntil ([&w] { return ! w.isVisible(); });
    const auto empty = test::render (w.getWidth(), w.getHeight(), [&w] (juce::Graphics& g) { w.paint (g); });
    EXPECT_EQ (empty.getPixelAt (160, 17).getAlpha(), 0);
}

TEST_F (MutedInputWarningTest, GoesCleanlyWhileItsPageIsOpen)
{
    context.inputMuted = true;
    auto& w = addWarning();
    click (w);
    ASSERT_EQ (test::overlaysOf (*host).size(), 1u);

    warning.reset();
    host.reset();
    context.inputMuted = false;
    test::dispatchPendingMessages();
}

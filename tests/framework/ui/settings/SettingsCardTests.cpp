/*
 * Pins down the settings card: its measurements, the names it gives its controls, how its rows
 * follow the model, its hints, and its use by keyboard and by mouse. Tests of layout build a card
 * directly, while tests of behaviour show one over the fixture's host, so that focus, pointer and
 * closing work as in a window. Data goes both ways through the spec's callbacks: a click writes to
 * the model, and the card reads the model again after a click and at intervals. Where a test
 * checks without delivering messages first, the immediate effect is the point; where it waits, the
 * change comes by timer or message.
 */
#include "SettingsCardFixture.h"

#include "framework/ui/settings/HintLines.h"
#include "framework/ui/settings/UiFont.h"
#include "framework/ui/theme/EmbeddedTypefaces.h"
#include "framework/ui/theme/FocusRing.h"
#include "framework/ui/theme/Fonts.h"
#include "support/Threads.h"

#include <gtest/gtest.h>

using tarvik::SettingsCard;
using test::SettingsCardTest;
using test::tooltipText;

namespace
{
// Reads the id that the card stores as a component property; a component without one gives an
// empty string.
juce::String testIdOf (const juce::Component& c)
{
    return c.getProperties()["test-id"].toString();
}

// The least a value row needs. It has no makeDefault, so it gets no link, and a card made only of
// such rows keeps the lower row height of 40.
tarvik::SettingsRow valueRow (const char* label)
{
    tarvik::SettingsRow row;
    row.label = label;
    row.valueText = [] { return juce::String ("1"); };
    return row;
}
} // namespace

TEST_F (SettingsCardTest, SizesItselfByItsRowsAndFooter)
{
    // Worked out by hand from the metrics: 20 + 30 + 14 + 18 + 2 above the rows, 22 + footer + 20 below them,
    // 26 a side and 30 between columns of 228. The hint is two lines of ceil(14 x 1.4) = 20.
    const struct
    {
        // The first case is 2 x 26 + 2 x 228 + 30 = 538 wide and 84 + 150 + 22 + 72 + 20 = 348
        // high. Its footer of 72 is two buttons of 34 with 4 between them. With one action or
        // none, the 40 of the hint is the taller part and sets the footer's height.
        const char* what;
        tarvik::SettingsSpec spec;
        int width, height;
    } cases[] = {
        { "the product's, with links and both actions", model.spec(), 538, 84 + 3 * 50 + 22 + 72 + 20 },
        { "no sections, the reset action only",
          []
          {
              // Without sections the card still keeps the width of one column, 52 + 228 = 280, and
              // the footer follows straight after the 84 at the top.
              tarvik::SettingsSpec s;
              s.resetAction = tarvik::SettingsAction { "Reset Defaults", {}, {} };
              return s;
          }(),
          280, 84 + 22 + 40 + 20 },
        { "three columns without links or actions",
          []
          {
              tarvik::SettingsSpec s;
              // The longest section sets the height, here two rows of 40, and the empty section
              // still takes up a column.
              s.sections = { { "A", { valueRow ("a"), valueRow ("b") } }, { "B", { valueRow ("c") } }, { "C", {} } };
              return s;
          }(),
          52 + 3 * 228 + 2 * 30, 84 + 2 * 40 + 22 + 40 + 20 },
    };

    for (const auto& c : cases)
    {
        SettingsCard card (c.spec, {});
        EXPECT_EQ (card.getWidth(), c.width) << c.what;
        EXPECT_EQ (card.getHeight(), c.height) << c.what;
        EXPECT_EQ (card.getColumnWidth(), 228.0f) << c.what;
        EXPECT_EQ (card.getHintArea().getHeight(), 40.0f) << c.what;
    }
}

TEST_F (SettingsCardTest, AWideLabelOrValueWidensEveryColumn)
{
    const auto font = tarvik::makeFont (tarvik::EmbeddedTypefaces::regular(), 15.0f);
    const juce::String label = "A label far too long for the narrowest column there is";
    auto spec = model.spec();
    spec.sections[0].rows[0].label = label;

    SettingsCard card (spec, {});
    // A switch row needs its label, a gap of 14 and 32 for the switch, rounded up to a whole
    // pixel. Further down, the value row needs its label, the same gap and the width of its text
    // in the smaller font.
    EXPECT_EQ (card.getColumnWidth(), std::ceil (tarvik::measureText (font, label) + 14.0f + 32.0f));
    // The single long label is in the first column, but the width counts twice, because the
    // columns share one width.
    EXPECT_EQ (card.getWidth(), juce::roundToInt (52.0f + 2.0f * card.getColumnWidth() + 30.0f));

    auto valueSpec = model.spec();
    // Row 2 of the first section is the window size, the model's one value row.
    valueSpec.sections[0].rows[2].valueText = [] { return juce::String ("1944 x 760 at a scale of 200 percent"); };
    SettingsCard valueCard (valueSpec, {});
    const auto value = tarvik::measureText (tarvik::makeFont (tarvik::EmbeddedTypefaces::regular(), 14.0f),
                                            "1944 x 760 at a scale of 200 percent");
    EXPECT_EQ (valueCard.getColumnWidth(), std::ceil (tarvik::measureText (font, "Window Size") + 14.0f + value));
}

TEST_F (SettingsCardTest, AValueThatGrowsWhileTheCardIsOpenWidensItRatherThanRunIntoItsLabel)
{
    juce::String value = "972 x 380";
    auto reads = 0;
    auto spec = model.spec();
    // The callback refers to the locals, so the test can change the text under the open card and
    // count how often the card asks for it.
    spec.sections[0].rows[2].valueText = [&value, &reads]
    {
        ++reads;
        return value;
    };
    auto& card = showOverHost (spec);
    ASSERT_EQ (card.getWidth(), 538);

    value = "a window size far wider than any column of the card";
    const auto font = tarvik::makeFont (tarvik::EmbeddedTypefaces::regular(), 15.0f);
    const auto needed = std::ceil (tarvik::measureText (font, "Window Size") + 14.0f
                                   + tarvik::measureText (tarvik::uiFont (card, 14.0f, false), value));
    // The wait can compare floats exactly because both sides are rounded up to whole pixels.
    EXPECT_TRUE (test::dispatchMessagesUntil ([&] { return card.getColumnWidth() == needed; }));
    EXPECT_EQ (card.getBounds().getCentre(), card.getParentComponent()->getLocalBounds().getCentre())
        << "still centred";

    value = "1";
    // Waiting for more than two further reads gives the card the chance to narrow, so the width
    // below is not just the one from before the change.
    const auto readsBefore = reads;
    EXPECT_TRUE (test::dispatchMessagesUntil ([&] { return reads > readsBefore + 2; })) << "a few refreshes later";
    EXPECT_EQ (card.getColumnWidth(), needed) << "it does not narrow while open";
}

TEST_F (SettingsCardTest, LaysOutColumnsRowsAndTheFooter)
{
    SettingsCard card (model.spec(), {});
    ASSERT_EQ (card.getRows().size(), 5u);

    // The close button keeps 10 from the top and right edges: 538 - 10 - 24 = 504. The title area
    // spans the card between its side margins, 538 - 52 = 486.
    EXPECT_EQ (card.getCloseButton().getBounds(), juce::Rectangle<int> (504, 10, 24, 24));
    EXPECT_EQ (card.getTitleArea(), juce::Rectangle<float> (26, 20, 486, 30));

    // Column 0 at x 26, column 1 at 26 + 228 + 30; rows from y 84, 50 apart, touching.
    const std::tuple<const char*, juce::Rectangle<int>, bool> rows[] = {
        { "Tooltips", { 26, 84, 228, 50 }, true },
        { "Show Values", { 26, 134, 228, 50 }, true },
        { "Window Size", { 26, 184, 228, 50 }, false },
        { "Low Latency / CPU Mode", { 284, 84, 228, 50 }, true },
        { "Full Quality Exports", { 284, 134, 228, 50 }, false },
    };

    // A separator belongs under a row that has another below it, so the last row of each column
    // goes without.
    for (const auto& [label, bounds, separator] : rows)
    {
        auto& row = rowOf (card, label);
        EXPECT_EQ (row.getBounds(), bounds) << label;
        EXPECT_EQ (row.hasSeparator(), separator) << label;
    }

    // The footer's bottom is 20 above the card's; the reset action at the very bottom, the extra button 4 above it,
    // both right-aligned to 26 from the card's right edge, and the hint to their left, 16 away.
    auto* reset = card.getResetButton();
    // The card is 348 high, so its footer ends at 348 - 20 = 328, and the right edge of the
    // actions is 538 - 26 = 512.
    auto* extra = card.getExtraButton();
    ASSERT_TRUE (reset != nullptr && extra != nullptr);
    EXPECT_EQ (reset->getBottom(), 328);
    EXPECT_EQ (reset->getHeight(), 34);
    EXPECT_EQ (extra->getBottom(), 328 - 34 - 4);
    EXPECT_EQ (extra->getHeight(), 34);
    EXPECT_EQ (reset->getRight(), 512);
    // Setting both tops to 0 leaves x, width and height to compare: the two buttons form one
    // column.
    EXPECT_EQ (extra->getBounds().withY (0), reset->getBounds().withY (0));
    EXPECT_EQ (card.getHintArea().getX(), 26.0f);
    EXPECT_EQ (card.getHintArea().getBottom(), 328.0f);
    // Buttons have whole-pixel bounds while the hint area is in floats, hence the tolerance of
    // half a pixel.
    EXPECT_NEAR (card.getHintArea().getRight(), (float) reset->getX() - 16.0f, 0.5f);

    // The action column is as wide as the wider text in its own font, with 22 either side.
    const auto strong = tarvik::measureText (extra->strongFont, "Audio Settings...");
    const auto regular =
        tarvik::measureText (tarvik::makeFont (tarvik::EmbeddedTypefaces::regular(), 14.0f), "Reset Defaults");
    // The 44 is the 22 on either side of the text. Both texts have to be measured, as they differ
    // in font as well as in length.
    EXPECT_NEAR ((float) reset->getWidth(), 44.0f + juce::jmax (strong, regular), 0.5f);
}

TEST_F (SettingsCardTest, OneLinkAnywhereMakesEveryRowTaller)
{
    auto spec = model.spec();

    // Clears the links that the model's spec comes with, so the one set below is the only link on
    // the card.
    for (auto& section : spec.sections)
        for (auto& row : section.rows)
            row.makeDefault = nullptr;

    EXPECT_EQ (SettingsCard (spec, {}).getRowHeight(), 40.0f);

    // An empty function is enough: a row gets its link because makeDefault is set, whatever it
    // does.
    spec.sections[0].rows[0].makeDefault = [] {};
    SettingsCard card (spec, {});
    EXPECT_EQ (card.getRowHeight(), 50.0f);
    // Rows are numbered through all columns, so 4 is the second row of the second column.
    EXPECT_EQ (card.getRows()[4]->getHeight(), 50) << "a row of the other column, without a link";

    // The link sits under the label band, which with it is centred in the row: 15 x 1.2 + 13 x 1.3 = 34.9 high.
    auto& row = *card.getRows()[0];
    const auto band = row.getLabelBand();
    // The pair is 34.9 high in a row of 50, so the label band starts at 7.55 and ends at 25.55.
    // The link, on whole pixels, starts at 26 and is 17 high, from 16.9.
    EXPECT_NEAR (band.getY(), (50.0f - 34.9f) / 2.0f, 0.01f);
    EXPECT_NEAR (band.getHeight(), 18.0f, 0.01f);
    ASSERT_NE (row.getLink(), nullptr);
    EXPECT_EQ (row.getLink()->getY(), juce::roundToInt (band.getBottom()));
    EXPECT_EQ (row.getLink()->getHeight(), juce::roundToInt (13.0f * 1.3f));
}

TEST_F (SettingsCardTest, NamesEveryControlForTestsAndScreenReaders)
{
    auto& card = showOverHost (model.spec());
    EXPECT_EQ (testIdOf (card), "dialog");
    EXPECT_EQ (testIdOf (card.getCloseButton()), "dialog.close");
    EXPECT_TRUE ((bool) card.getProperties()["tarvik.ownTooltips"]) << "the editor's tooltips stay off the card";

    auto* cardHandler = card.getAccessibilityHandler();
    ASSERT_NE (cardHandler, nullptr);
    EXPECT_EQ (cardHandler->getRole(), juce::AccessibilityRole::dialogWindow);
    EXPECT_EQ (cardHandler->getTitle(), "Settings");

    const struct
    {
        // Test ids come from the label and not from the row's id: "Low Latency / CPU Mode" becomes
        // low-latency-cpu-mode, with the run of spaces and slash as one hyphen. The row's id,
        // settings.lowLatencyMode, is the key of its tooltip, which a screen reader gets as the
        // description.
        const char* label;
        const char* testId;
        const char* linkId;
        juce::AccessibilityRole role;
        const char* help;
    } rows[] = {
        { "Tooltips", "settings.tooltips", nullptr, juce::AccessibilityRole::toggleButton, "" },
        { "Show Values", "settings.show-values", nullptr, juce::AccessibilityRole::toggleButton, "" },
        { "Window Size", "settings.window-size", "settings.window-size.makeDefault", juce::AccessibilityRole::button,
          "" },
        { "Low Latency / CPU Mode", "settings.low-latency-cpu-mode", "settings.low-latency-cpu-mode.makeDefault",
          juce::AccessibilityRole::toggleButton, "Lower latency and CPU usage with a minor fidelity trade-off." },
        { "Full Quality Exports", "settings.full-quality-exports", "settings.full-quality-exports.makeDefault",
          juce::AccessibilityRole::toggleButton, "Full quality offline bounces regardless of Low Latency / CPU Mode." },
    };

    for (const auto& r : rows)
    {
        auto& row = rowOf (card, r.label);
        EXPECT_EQ (testIdOf (row), r.testId);
        auto* handler = row.getAccessibilityHandler();
        ASSERT_NE (handler, nullptr) << r.label;
        EXPECT_EQ (handler->getRole(), r.role) << r.label;
        EXPECT_EQ (handler->getTitle(), r.label);
        EXPECT_EQ (handler->getDescription(), r.help) << r.label;

        // A row that cannot remember a default has no link at all, rather than a hidden one.
        if (r.linkId == nullptr)
        {
            EXPECT_EQ (row.getLink(), nullptr) << r.label;
            continue;
        }

        ASSERT_NE (row.getLink(), nullptr) << r.label;
        EXPECT_EQ (testIdOf (*row.getLink()), r.linkId);
        EXPECT_EQ (row.getLink()->getAccessibilityHandler()->getTitle(), "Make default");
    }

    // A switch tells its state as a reader hears it.
    auto* tooltips = rowOf (card, "Tooltips").getAccessibilityHandler();
    // Besides the checked state, a switch offers its value as text, so a reader can say "On" or
    // "Off".
    EXPECT_TRUE (tooltips->getCurrentState().isCheckable());
    EXPECT_TRUE (tooltips->getCurrentState().isChecked());
    ASSERT_NE (tooltips->getValueInterface(), nullptr);
    EXPECT_EQ (tooltips->getValueInterface()->getCurrentValueAsString(), "On");
    EXPECT_EQ (rowOf (card, "Show Values").getAccessibilityHandler()->getValueInterface()->getCurrentValueAsString(),
               "Off");
    // A value row has the role of a button but no state to check, so it isn't announced as a
    // switch.
    EXPECT_FALSE (rowOf (card, "Window Size").getAccessibilityHandler()->getCurrentState().isCheckable());

    EXPECT_EQ (testIdOf (*card.getExtraButton()), "settings.audio-settings");
    EXPECT_EQ (card.getExtraButton()->getAccessibilityHandler()->getTitle(), "Audio Settings...");
    EXPECT_EQ (testIdOf (*card.getResetButton()), "settings.reset-defaults");
    EXPECT_EQ (card.getResetButton()->getAccessibilityHandler()->getTitle(), "Reset Defaults");
}

TEST_F (SettingsCardTest, ASwitchWritesItsValueAndEveryRowShowsItAtOnce)
{
    // Two rows over one value, as when another row depends on it.
    auto spec = model.spec();
    // Copying the row copies its callbacks, which still refer to the same model field, so both
    // rows show and write one value.
    auto twin = spec.sections[0].rows[1];
    twin.label = "Show Values Too";
    spec.sections[1].rows.push_back (twin);

    auto& card = showOverHost (spec);
    auto& showValues = rowOf (card, "Show Values");
    auto& other = rowOf (card, "Show Values Too");
    EXPECT_FALSE (showValues.getToggleState());

    // No messages are delivered between the click and the checks. The update of both rows
    // therefore has to be part of the click and cannot come from the timed refresh.
    click (showValues);
    EXPECT_TRUE (model.showValues);
    EXPECT_TRUE (showValues.getToggleState());
    EXPECT_TRUE (other.getToggleState()) << "without waiting for the next refresh";

    click (other);
    EXPECT_FALSE (model.showValues);
    EXPECT_FALSE (showValues.getToggleState());

    const auto before = model.width;
    // The row has no setOn for a click to call. The click also lands inside the card, so unlike
    // one on the dimmed host it must not close it.
    click (rowOf (card, "Window Size"));
    EXPECT_EQ (model.width, before) << "a value row does nothing when clicked";
    EXPECT_EQ (test::overlaysOf (*host).size(), 1u);
}

TEST_F (SettingsCardTest, ChangesMadeElsewhereShowWithinAFifthOfASecond)
{
    auto& card = showOverHost (model.spec());
    auto& lowLatency = rowOf (card, "Low Latency / CPU Mode");
    EXPECT_FALSE (lowLatency.getToggleState());

    // The model is written behind the card's back, so only the card's regular reading of its
    // callbacks can bring the change to the switch.
    model.lowLatency = true;
    EXPECT_TRUE (test::dispatchMessagesUntil ([&] { return lowLatency.getToggleState(); }));
    // The value is now true and its default still false, so the link has to offer the change
    // again.
    EXPECT_FALSE (lowLatency.getLink()->showsDefault()) << "the link follows the model too";

    model.lowLatency = false;
    EXPECT_TRUE (test::dispatchMessagesUntil ([&] { return ! lowLatency.getToggleState(); }));
}

TEST_F (SettingsCardTest, AMakeDefaultLinkRemembersTheValueOnlyWhenItIsNotTheDefault)
{
    // Nothing is remembered yet, so the default is 972 and a width of 1200 differs from it.
    model.width = 1200;
    auto& card = showOverHost (model.spec());
    auto& link = *rowOf (card, "Window Size").getLink();
    EXPECT_FALSE (link.showsDefault());

    hover (link);
    EXPECT_EQ (link.getMouseCursor(), juce::MouseCursor (juce::MouseCursor::PointingHandCursor));
    click (link);
    EXPECT_EQ (model.rememberedWidth, 1200);
    EXPECT_TRUE (link.showsDefault());

    // At the default already, a click changes nothing and the pointer shows there is nothing to click.
    auto calls = 0;
    auto spec = model.spec();
    // Only makeDefault is replaced. isDefault still compares the model's two low latency fields,
    // both false here, so the link starts out at its default and a call to the counter would be
    // wrong.
    spec.sections[1].rows[0].makeDefault = [&calls] { ++calls; };
    auto& other = showOverHost (spec);
    auto& atDefault = *rowOf (other, "Low Latency / CPU Mode").getLink();
    ASSERT_TRUE (atDefault.showsDefault());
    hover (atDefault);
    EXPECT_EQ (atDefault.getMouseCursor(), juce::MouseCursor (juce::MouseCursor::NormalCursor));
    click (atDefault);
    EXPECT_EQ (calls, 0);
}

TEST_F (SettingsCardTest, TheHintShowsWhenThePointerRestsAndClearsWhenItLeaves)
{
    auto& card = showOverHost (model.spec());
    const auto lowLatencyTip = tooltipText ("settings.lowLatencyMode");

    // The check right after the move runs before any message is delivered, so it proves that the
    // hint waits for the pointer to rest.
    hover (rowOf (card, "Low Latency / CPU Mode"));
    EXPECT_TRUE (card.getHintText().isEmpty()) << "not yet";
    EXPECT_TRUE (test::dispatchMessagesUntil ([&] { return card.getHintText() == lowLatencyTip; }));

    // Clearing has no such delay: the old hint is gone within the move itself.
    hover (rowOf (card, "Tooltips"));
    EXPECT_TRUE (card.getHintText().isEmpty()) << "at once, for a row without a tip";

    // Passing over a control on the way to another shows nothing of the first.
    auto passedShown = false;
    // The two moves follow each other without a message between them, so the second has to replace
    // the wait that the first began.
    hover (rowOf (card, "Full Quality Exports"));
    hover (*card.getResetButton());
    EXPECT_TRUE (test::dispatchMessagesUntil (
        [&]
        {
            // Looked at on each poll, because a wrong hint might show only briefly before the
            // right one takes its place.
            passedShown = passedShown || card.getHintText() == tooltipText ("settings.fullQualityExports");
            return card.getHintText() == tooltipText ("settings.resetDefaults");
        }));
    EXPECT_FALSE (passedShown);

    const std::pair<juce::Component*, const char*> others[] = {
        { rowOf (card, "Window Size").getLink(), "settings.makeDefault" },
        { card.getExtraButton(), "settings.audio" },
    };

    for (const auto& [control, key] : others)
    {
        // The close button has no hint, so going there first empties the area, and the text
        // awaited afterwards can only come from the control under test.
        hover (card.getCloseButton());
        EXPECT_TRUE (card.getHintText().isEmpty()) << key;
        hover (*control);
        EXPECT_TRUE (test::dispatchMessagesUntil ([&] { return card.getHintText() == tooltipText (key); })) << key;
    }
}

TEST_F (SettingsCardTest, WorksByKeyboardAlone)
{
    auto& card = showOverHost (model.spec());
    ASSERT_TRUE (card.hasKeyboardFocus (false)) << "the card takes the focus when it opens";

    // Column by column, each row followed by its link, then the footer's actions, and round again.
    std::vector<juce::Component*> order;

    for (const auto* label : { "Tooltips", "Show Values", "Window Size" })
        order.push_back (&rowOf (card, label));

    // The two display switches have no links, so the window size is the only row of this column
    // with a second stop.
    order.push_back (rowOf (card, "Window Size").getLink());

    for (const auto* label : { "Low Latency / CPU Mode", "Full Quality Exports" })
    {
        order.push_back (&rowOf (card, label));
        order.push_back (rowOf (card, label).getLink());
    }

    order.push_back (card.getExtraButton());
    order.push_back (card.getResetButton());
    // The first row again, as the eleventh stop: from the reset action, Tab wraps round to it. The
    // close button is not a stop on the way.
    order.push_back (order.front());

    for (size_t i = 0; i < order.size(); ++i)
    {
        press (juce::KeyPress (juce::KeyPress::tabKey));
        EXPECT_TRUE (order[i]->hasKeyboardFocus (false)) << "step " << i << ": " << order[i]->getName();
    }

    // The focus is back on the first row, so going backwards wraps the other way, to the footer's
    // last action.
    press (juce::KeyPress (juce::KeyPress::tabKey, juce::ModifierKeys::shiftModifier, 0));
    EXPECT_TRUE (card.getResetButton()->hasKeyboardFocus (false)) << "Shift-Tab goes back";

    // Space and Return press switches, links and the reset action.
    rowOf (card, "Show Values").grabKeyboardFocus();
    EXPECT_TRUE (press (juce::KeyPress (juce::KeyPress::spaceKey)));
    // A key press clicks the button by message, so the model changes only after this delivery.
    test::dispatchPendingMessages();
    EXPECT_TRUE (model.showValues);
    EXPECT_TRUE (press (juce::KeyPress (juce::KeyPress::returnKey)));
    test::dispatchPendingMessages();
    EXPECT_FALSE (model.showValues);

    rowOf (card, "Low Latency / CPU Mode").grabKeyboardFocus();
    press (juce::KeyPress (juce::KeyPress::spaceKey));
    test::dispatchPendingMessages();
    // A precondition for the link: it acts only while the value and its default differ, here true
    // against false.
    ASSERT_TRUE (model.lowLatency);
    rowOf (card, "Low Latency / CPU Mode").getLink()->grabKeyboardFocus();
    press (juce::KeyPress (juce::KeyPress::returnKey));
    test::dispatchPendingMessages();
    EXPECT_TRUE (model.lowLatencyDefault);

    card.getResetButton()->grabKeyboardFocus();
    press (juce::KeyPress (juce::KeyPress::spaceKey));
    test::dispatchPendingMessages();
    // The model's reset sets low latency and its default to false, so the switch, on until now,
    // must go off without the card being reopened.
    EXPECT_EQ (model.resets, 1);
    EXPECT_FALSE (rowOf (card, "Low Latency / CPU Mode").getToggleState()) << "the card shows what the reset did";
    EXPECT_EQ (test::overlaysOf (*host).size(), 1u) << "and stays open";

    // Only Escape without modifiers closes the card. The false results mean that the card leaves
    // these keys to others.
    EXPECT_FALSE (press (juce::KeyPress (juce::KeyPress::escapeKey, juce::ModifierKeys::shiftModifier, 0)));
    EXPECT_FALSE (press (juce::KeyPress ('a')));
    test::dispatchPendingMessages();
    ASSERT_EQ (test::overlaysOf (*host).size(), 1u);

    EXPECT_TRUE (press (juce::KeyPress (juce::KeyPress::escapeKey)));
    test::dispatchPendingMessages();
    EXPECT_TRUE (test::overlaysOf (*host).empty());
}

TEST_F (SettingsCardTest, TheExtraActionRunsOnceTheCardHasGoneByKeyOrClick)
{
    for (const auto how : { "space", "return", "click" })
    {
        auto& card = showOverHost (model.spec());
        auto* extra = card.getExtraButton();
        ASSERT_NE (extra, nullptr);
        // The model counts through all three passes, so each compares with the count it started
        // from.
        const auto runsBefore = model.audioPagesOpened;

        if (juce::String (how) == "click")
        {
            click (*extra);
        }
        else
        {
            extra->grabKeyboardFocus();
            press (
                juce::KeyPress (juce::String (how) == "space" ? juce::KeyPress::spaceKey : juce::KeyPress::returnKey));
        }

        // The action finds the card gone: whatever it opens comes up over the host alone.
        auto overlaysWhenRun = -1;
        // Set after the press and in time all the same, because the action waits for the card to
        // go. The -1 stands for "has not run", so a 0 can only come from a run that found no
        // overlay over the host.
        model.onAudioPage = [&] { overlaysWhenRun = (int) test::overlaysOf (*host).size(); };
        EXPECT_TRUE (test::dispatchMessagesUntil ([&] { return model.audioPagesOpened == runsBefore + 1; })) << how;
        EXPECT_EQ (overlaysWhenRun, 0) << how;
    }
}

TEST_F (SettingsCardTest, EscapeIsTakenEvenWithNobodyToClose)
{
    SettingsCard card (model.spec(), {});
    // This card was built without a host, so nothing can close, yet the key counts as used. With
    // Alt held it is another key and is passed on.
    EXPECT_TRUE (card.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
    EXPECT_FALSE (card.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey, juce::ModifierKeys::altModifier, 0)));
}

TEST_F (SettingsCardTest, WorksByMouse)
{
    auto& closing = showOverHost (model.spec());
    click (closing.getCloseButton());
    test::dispatchPendingMessages();
    EXPECT_TRUE (test::overlaysOf (*host).empty()) << "the close glyph";

    showOverHost (model.spec());
    // A point near the corner, outside the centred card.
    clickAt ({ 5.0f, 5.0f });
    test::dispatchPendingMessages();
    EXPECT_TRUE (test::overlaysOf (*host).empty()) << "a click on the dimmed host";

    auto& staying = showOverHost (model.spec());
    click (*staying.getResetButton());
    test::dispatchPendingMessages();
    EXPECT_EQ (model.resets, 1);
    EXPECT_EQ (test::overlaysOf (*host).size(), 1u) << "the reset action leaves the card open";

    // Without a host there is nothing to lay the card over, and the caller gets null instead of a
    // card.
    EXPECT_EQ (tarvik::showSettings (nullptr, model.spec(), {}), nullptr);
}

TEST_F (SettingsCardTest, GoesCleanlyWithItsHostWhileAHintIsWaiting)
{
    auto& card = showOverHost (model.spec());
    // The move starts the wait for a hint and the next line puts the focus inside the card, so the
    // host goes while both are still pending.
    hover (rowOf (card, "Low Latency / CPU Mode"));
    rowOf (card, "Tooltips").grabKeyboardFocus();

    host.reset();
    test::dispatchPendingMessages();
    EXPECT_EQ (window.getNumChildComponents(), 0);

    // Long enough for the hint and the refresh to have come, had anything been left to call them.
    auto ticks = 0;
    // At a refresh every fifth of a second, 450 ms leaves room for two. The tick only proves that
    // the time has passed; a callback into the deleted card would come during the wait.
    juce::Timer::callAfterDelay (450, [&ticks] { ++ticks; });
    EXPECT_TRUE (test::dispatchMessagesUntil ([&ticks] { return ticks == 1; }));
}

TEST_F (SettingsCardTest, TakesANewLookAndTheEmbeddedFacesWithoutOne)
{
    auto& card = showOverHost (model.spec());
    // The last argument chooses between the regular and the strong face.
    EXPECT_EQ (tarvik::uiFont (card, 15.0f, false).getTypefacePtr(), tarvik::EmbeddedTypefaces::regular());
    EXPECT_EQ (tarvik::uiFont (card, 13.0f, true).getTypefacePtr(), tarvik::EmbeddedTypefaces::strong());

    // At a UI scale of 2, a font asked for at 15 comes out 30 high.
    tarvik::LookAndFeel twice { 2.0f };
    card.setLookAndFeel (&twice);
    EXPECT_EQ (tarvik::uiFont (card, 15.0f, false).getHeight(), 30.0f) << "the theme's fonts at its UI scale";

    juce::LookAndFeel_V4 other;
    other.setColour (juce::Label::textColourId, juce::Colour (0xff203040));
    card.setLookAndFeel (&other);
    // Under a look and feel other than the theme's, the card takes its colours from the label text
    // colour, and its fonts keep the embedded face at the size asked for, with no scale applied.
    EXPECT_EQ (card.getCloseButton().glyphColour, juce::Colour (0xff203040));
    EXPECT_EQ (card.getExtraButton()->accent, juce::Colour (0xff203040));
    const auto font = tarvik::uiFont (card, 15.0f, false);
    EXPECT_EQ (font.getTypefacePtr(), tarvik::EmbeddedTypefaces::regular()) << "another look and feel";
    EXPECT_EQ (font.getHeight(), 15.0f);
    EXPECT_EQ (card.getWidth(), 538);
    // Both looks are locals and are destroyed before the fixture's host takes the card down, so
    // the card must let go of them here.
    card.setLookAndFeel (nullptr);
}

TEST_F (SettingsCardTest, FitsTheEditorAtEverySizeInTheEmbeddedFaces)
{
    const struct
    {
        const char* name;
        int width;
    } sizes[] = { { "small", 729 }, { "default", test::EditorStandIn::defaultWidth }, { "large", 1944 } };

    for (const auto& size : sizes)
    {
        // The window takes the editor's size, for the pointer to reach all of it.
        test::EditorStandIn editor (size.width);
        window.setSize (editor.getWidth(), editor.getHeight());
        window.addAndMakeVisible (editor);
        auto& card = *tarvik::showSettings (&editor.layer, model.spec(), {});

        // The layer keeps a tall card 16 pixels of the editor from its edges, give or take the rounding.
        EXPECT_TRUE (editor.getLocalBounds().reduced (15).contains (editor.boundsOf (card)))
            << size.name << " " << editor.boundsOf (card).toString() << " at " << editor.layer.getScale();

        // Every label fits beside its control, and every control inside the card, apart from the others.
        const auto labelFont = tarvik::uiFont (card, 15.0f, false);
        EXPECT_EQ (labelFont.getTypefacePtr(), tarvik::EmbeddedTypefaces::regular());

        for (auto& row : card.getRows())
        {
            const auto& r = row->getSpec();
            // Where the control begins, measured from the row's left edge: 8 before the track of a
            // switch, or the row's width less the text of a right-aligned value. The label starts
            // at that left edge, so its width must not go beyond this.
            const auto control = row->isSwitch()
                                     ? row->getTrackArea().getX() - 8.0f
                                     : (float) row->getWidth()
                                           - tarvik::measureText (tarvik::uiFont (card, 14.0f, false), r.valueText());
            EXPECT_LE (tarvik::measureText (labelFont, r.label), control) << r.label;
            EXPECT_TRUE (card.getLocalBounds().contains (row->getBounds())) << r.label;

            if (auto* link = row->getLink())
            {
                EXPECT_TRUE (row->getLocalBounds().contains (link->getBounds())) << r.label;
            }
        }

        auto* reset = card.getResetButton();
        auto* extra = card.getExtraButton();
        EXPECT_FALSE (reset->getBounds().intersects (extra->getBounds()));
        EXPECT_FALSE (card.getHintArea().intersects (reset->getBounds().toFloat()));
        // Row 2 ends the first column, the longer of the two, so a hint below it is clear of the
        // rows in both columns.
        EXPECT_GT (card.getHintArea().getY(), (float) card.getRows()[2]->getBottom());

        // With the hint of the link showing and the focus ring on a row, to be looked at.
        hover (*rowOf (card, "Low Latency / CPU Mode").getLink());
        EXPECT_TRUE (
            test::dispatchMessagesUntil ([&] { return card.getHintText() == tooltipText ("settings.makeDefault"); }));
        // The tip needs both lines at this width, and two is also the limit passed in, so the hint
        // area is seen at its fullest.
        EXPECT_EQ (tarvik::wrapHintLines (card.getHintText(), tarvik::uiFont (card, 14.0f, false),
                                          card.getHintArea().getWidth(), 2)
                       .size(),
                   2);
        // Moving the pointer has left the focus on the card itself, so the first Tab goes to the
        // first row.
        press (juce::KeyPress (juce::KeyPress::tabKey));
        EXPECT_TRUE (rowOf (card, "Tooltips").hasKeyboardFocus (false));
        EXPECT_TRUE ((bool) rowOf (card, "Tooltips").getProperties()[tarvik::focusVisibleId()])
            << "the first Tab into the card shows the ring";

        // The large picture gets the focus on a link instead, so the set covers more than a
        // focused row.
        if (juce::String (size.name) == "large")
            rowOf (card, "Window Size").getLink()->grabKeyboardFocus();

        test::saveRender (editor.createComponentSnapshot (editor.getLocalBounds(), true, 1.0f), "settings-renders",
                          juce::String ("settings-") + size.name);
        // The card is deleted while the editor around it still exists, since the editor is a local
        // of this pass. The messages delivered next belong to this card and not to the following
        // one.
        editor.layer.deleteAllChildren();
        test::dispatchPendingMessages();
    }
}

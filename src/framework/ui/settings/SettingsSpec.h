#pragma once

#include <juce_core/juce_core.h>

#include <functional>
#include <optional>
#include <vector>

namespace tarvik
{
/** One row of a settings section: a switch when setOn is set, else a read-only value. A plain value; its callbacks
    are called on the message thread only.
*/
struct SettingsRow
{
    /** The text at the row's left; also its accessibility title and the source of its test id. */
    juce::String label;

    /** Reads the switch; empty for a value row, which then reads as off. */
    std::function<bool()> isOn;

    /** Writes the switch. Set exactly for switch rows. */
    std::function<void (bool)> setOn;

    /** The key of the row's tooltip; empty for none. */
    juce::String id;

    /** The value shown at the right of a value row; empty shows nothing. */
    std::function<juce::String()> valueText;

    /** Whether the current value is the remembered default. */
    std::function<bool()> isDefault;

    /** Remembers the current value as the default. The row has a "Make default" link exactly when this is set. */
    std::function<void()> makeDefault;
};

/** A titled column of rows. A plain value. */
struct SettingsSection
{
    /** Drawn upper-cased above the column. */
    juce::String title;
    std::vector<SettingsRow> rows;
};

/** A footer action: its text, what it does and the key of its tooltip. A plain value. */
struct SettingsAction
{
    juce::String label;
    std::function<void()> run;
    juce::String id;
};

/** Everything a settings card shows and does. A plain value; its callbacks are called on the message thread only. */
struct SettingsSpec
{
    /** The card's heading and accessibility title. */
    juce::String title;

    /** One column each, left to right. */
    std::vector<SettingsSection> sections;

    /** A filled button in the footer. It runs after the card has closed. */
    std::optional<SettingsAction> extraAction;

    /** A text action at the bottom right. The card stays open and shows what it changed. */
    std::optional<SettingsAction> resetAction;

    /** The text of a tooltip key; empty when it has none. */
    std::function<juce::String (const juce::String&)> tooltipFor;

    /** The tooltip key shared by every "Make default" link. */
    juce::String makeDefaultId;
};

/** The sizes a settings card is laid out by, in the units of the component that shows it. A plain value; the defaults
    are the ones the product uses.
*/
struct SettingsCardMetrics
{
    float minColumnWidth = 228.0f;
    float columnGap = 30.0f;

    /** The least room between a row's label and its control. */
    float labelGap = 14.0f;
    float sideMargin = 26.0f;
    float titleTop = 20.0f;
    float bottomMargin = 20.0f;
    float titleHeight = 30.0f;
    float titleGap = 14.0f;
    float sectionHeaderHeight = 18.0f;
    float sectionHeaderGap = 2.0f;
    float sectionKerning = 0.1f;

    /** The row height when no row of the card has a "Make default" link, and when any has. */
    float rowHeight = 40.0f;
    float rowHeightWithLink = 50.0f;

    float toggleWidth = 32.0f;
    float toggleHeight = 17.0f;

    /** The room between a switch's track and its knob. */
    float toggleInset = 2.0f;
    float footerGap = 22.0f;

    /** A hint line's height, as a multiple of the font's height. */
    float hintLineSpacing = 1.4f;
    int hintLines = 2;

    /** The room on either side of a footer action's text. */
    float actionPadding = 22.0f;
    float hintGap = 16.0f;

    /** The room between the two footer actions, one above the other. */
    float actionGap = 4.0f;
};
} // namespace tarvik

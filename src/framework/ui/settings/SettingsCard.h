#pragma once

#include "framework/ui/dialogs/GlyphCloseButton.h"
#include "framework/ui/dialogs/RoleButton.h"
#include "framework/ui/settings/SettingsSpec.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <vector>

namespace tarvik
{
/** A settings page: a card of switches and read-only values in titled sections side by side, a row optionally with a
    "Make default" link under its label, and a footer with up to two actions and a hint that tells what the control
    under the pointer does. Everything shown and done comes from the spec; the card sizes itself from it and the
    metrics, and reads every row again five times a second, so changes made elsewhere show without it being told.

    Works by keyboard alone: Tab moves through the rows column by column, each followed by its link, then the footer
    actions; Return or Space presses the focused control; Escape closes the card. Message thread only.
*/
class SettingsCard : public juce::Component, private juce::Timer
{
public:
    class Row;
    class TextAction;

    SettingsCard (SettingsSpec spec, SettingsCardMetrics metrics);
    ~SettingsCard() override;

    /** Asks whoever shows the card to close it. */
    std::function<void()> onClose;

    const SettingsSpec& getSpec() const noexcept { return spec; }
    const SettingsCardMetrics& getMetrics() const noexcept { return metrics; }
    GlyphCloseButton& getCloseButton() noexcept { return closeButton; }

    /** In section order, and in order within each section. */
    const std::vector<std::unique_ptr<Row>>& getRows() const noexcept { return rows; }

    /** Null when the spec has no such action. */
    RoleButton* getExtraButton() const noexcept { return extraButton.get(); }
    TextAction* getResetButton() const noexcept { return resetButton.get(); }

    float getColumnWidth() const noexcept { return columnWidth; }
    juce::Rectangle<float> getTitleArea() const noexcept { return titleArea; }
    juce::Rectangle<float> getHintArea() const noexcept { return hintArea; }

    /** The hint shown now; empty while there is none. */
    const juce::String& getHintText() const noexcept { return hintText; }

    /** The height of the row band, which depends on whether any row has a link. */
    float getRowHeight() const noexcept;

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void parentHierarchyChanged() override;
    void lookAndFeelChanged() override;
    void paint (juce::Graphics&) override;
    void paintOverChildren (juce::Graphics&) override;
    bool keyPressed (const juce::KeyPress&) override;
    void resized() override;
    void focusOfChildComponentChanged (FocusChangeType) override;

private:
    /** Shows a hint once the pointer has rested long enough; started again by every change of hover. */
    class HintDelay : public juce::Timer
    {
    public:
        explicit HintDelay (SettingsCard& c) : card (c) {}

        juce::String text;

    private:
        void timerCallback() override;

        SettingsCard& card;
    };

    void timerCallback() override;
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

    void addRows();
    void addExtraAction();
    void addResetAction();
    void applyStyle();

    /** The focus ring of a row or link, drawn by the card a little outside the control when the Tab key took it there.
     */
    void paintOutsetFocusRing (juce::Graphics&, juce::Component& c, juce::Point<float> outset, juce::Colour colour);
    void requestClose();
    void hoverTip (const juce::String& text);
    void showHint (const juce::String& text);
    void refreshRows();
    float neededColumnWidth();
    void updateSize();
    void layOutFooter();
    float footerHeight();
    float hintHeight();
    juce::String tooltipFor (const juce::String& key) const;

    SettingsSpec spec;
    SettingsCardMetrics metrics;
    GlyphCloseButton closeButton;
    std::vector<std::unique_ptr<Row>> rows;
    std::unique_ptr<RoleButton> extraButton;
    std::unique_ptr<TextAction> resetButton;
    float columnWidth = 0.0f;
    juce::Rectangle<float> titleArea, hintArea;
    juce::String hintText;
    HintDelay hintDelay { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SettingsCard)
};

/** One row of the card: a switch that its click or Return or Space turns over, or a read-only value, with an optional
    "Make default" link under its label. Message thread only.
*/
class SettingsCard::Row : public juce::Button
{
public:
    class DefaultLink;

    Row (SettingsCard& card, SettingsRow spec, bool separator, int column, int index);
    ~Row() override;

    const SettingsRow& getSpec() const noexcept { return spec; }
    bool isSwitch() const noexcept { return spec.setOn != nullptr; }
    bool hasSeparator() const noexcept { return separator; }
    int getColumn() const noexcept { return column; }
    int getIndex() const noexcept { return index; }

    /** Null when the row cannot remember a default. */
    DefaultLink* getLink() const noexcept { return defaultLink.get(); }

    /** Where the label is drawn: the whole row, or the band above the link. */
    juce::Rectangle<float> getLabelBand();

    /** Where the switch's track is drawn. */
    juce::Rectangle<float> getTrackArea() const;

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    bool keyPressed (const juce::KeyPress&) override;
    void focusGained (FocusChangeType) override;
    void focusLost (FocusChangeType) override;
    void resized() override;

private:
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;
    void clicked() override;
    void paintButton (juce::Graphics&, bool isHighlighted, bool isDown) override;

    void paintSwitch (juce::Graphics&, juce::Colour ink, juce::Rectangle<float> band);
    void paintValue (juce::Graphics&, juce::Colour ink, juce::Rectangle<float> band);

    SettingsCard& card;
    const SettingsRow spec;
    const bool separator;
    const int column;
    const int index;
    std::unique_ptr<DefaultLink> defaultLink;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Row)
};

/** The link under a row's label that remembers the row's value as the default, or says "Default" when it is one.
    Message thread only.
*/
class SettingsCard::Row::DefaultLink : public juce::Button
{
public:
    explicit DefaultLink (Row& row);

    /** Whether the row's value is the remembered default, so that the link has nothing to do. */
    bool showsDefault() const;

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    bool keyPressed (const juce::KeyPress&) override;
    void focusGained (FocusChangeType) override;
    void focusLost (FocusChangeType) override;

private:
    void clicked() override;
    void paintButton (juce::Graphics&, bool isHighlighted, bool isDown) override;
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

    Row& row;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DefaultLink)
};

/** The footer's text action, which runs the spec's reset action and leaves the card open. Message thread only. */
class SettingsCard::TextAction : public juce::Button
{
public:
    explicit TextAction (SettingsCard& card);

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    bool keyPressed (const juce::KeyPress&) override;

private:
    void clicked() override;
    void paintButton (juce::Graphics&, bool isHighlighted, bool isDown) override;
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

    SettingsCard& card;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TextAction)
};

/** Shows a settings card modally over the host, in a dimmed overlay that a click outside the card closes, and returns
    it; the overlay owns it. A null host shows nothing and gives null. Message thread only.
*/
SettingsCard* showSettings (juce::Component* host, SettingsSpec spec, SettingsCardMetrics metrics);
} // namespace tarvik

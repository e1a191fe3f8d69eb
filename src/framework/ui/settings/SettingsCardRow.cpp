/*
 * Draws the controls inside a settings card and turns clicks, keys and screen reader actions into
 * calls on the callbacks in the card's spec. The controls keep no setting of their own: after a
 * callback has run they ask the card to refresh its rows, and what is shown comes from the spec
 * and the mirrored toggle state. Key presses and accessibility actions go through triggerClick, so
 * they end in the same clicked method as the mouse. Hover tips go to the card, which owns the hint
 * and its delay.
 */
#include "framework/ui/dialogs/ButtonAccessibility.h"
#include "framework/ui/settings/SettingsCard.h"
#include "framework/ui/settings/Slug.h"
#include "framework/ui/settings/UiFont.h"
#include "framework/ui/theme/Fonts.h"
#include "framework/ui/theme/TestId.h"
#include "framework/ui/widgets/FocusVisibility.h"

namespace tarvik
{
namespace
{
constexpr float labelFontHeight = 15.0f;
constexpr float linkFontHeight = 13.0f;
constexpr float valueFontHeight = 14.0f;
constexpr float labelBandFactor = 1.2f;
constexpr float linkLineFactor = 1.3f;
// Slack on top of the measured text, so that rounding the link's bounds to whole units cannot cut
// off the last letter.
constexpr float linkExtraWidth = 4.0f;
constexpr float labelToSwitchGap = 8.0f;

constexpr float separatorAlpha = 0.075f;
constexpr float trackOffAlpha = 0.2f;
constexpr float knobOffAlpha = 0.7f;
constexpr float quietAlpha = 0.55f;
constexpr float hoverOutlineAlpha = 0.18f;
constexpr float downOutlineAlpha = 0.3f;
constexpr float actionCornerRadius = 6.0f;
constexpr float linkHighlightBrightness = 1.25f;

const juce::Colour trackOnColour { 0xff467450 };
const juce::Colour knobOnColour { 0xfff4f4f4 };
const juce::Colour linkColour { 0xff8fb59a };

const juce::String makeDefaultText { "Make default" };
const juce::String defaultText { "Default" };

// Compares key codes only, so Return or Space counts with modifier keys held as well.
bool isPressKey (const juce::KeyPress& key)
{
    return key.isKeyCode (juce::KeyPress::returnKey) || key.isKeyCode (juce::KeyPress::spaceKey);
}

/** What a screen reader is told of a row: a switch with its on or off state and value, or a plain button. */
class RowAccessibilityHandler final : public juce::AccessibilityHandler
{
public:
    // Role, actions and interfaces are worked out once, from the button as it is now, so the
    // button must be made toggleable before its handler is created. The helpers are static because
    // the base class needs their results before this object's own members exist.
    explicit RowAccessibilityHandler (juce::Button& b)
        : juce::AccessibilityHandler (b, roleOf (b), actionsOf (b), interfacesOf (b)),
          button (b)
    {
    }

    juce::AccessibleState getCurrentState() const override
    {
        auto state = juce::AccessibilityHandler::getCurrentState();

        if (button.isToggleable())
        {
            state = state.withCheckable();

            if (button.getToggleState())
                state = state.withChecked();
        }

        return state;
    }

private:
    // Reads the toggle state on each request instead of keeping a copy, so the spoken value
    // follows the button.
    class OnOffValue final : public juce::AccessibilityTextValueInterface
    {
    public:
        explicit OnOffValue (juce::Button& b) : button (b) {}

        bool isReadOnly() const override { return true; }
        juce::String getCurrentValueAsString() const override { return button.getToggleState() ? "On" : "Off"; }
        // Empty because the value is read-only; a screen reader changes the switch through the
        // press or toggle action.
        void setValueAsString (const juce::String&) override {}

    private:
        juce::Button& button;
    };

    static juce::AccessibilityRole roleOf (const juce::Button& b)
    {
        if (b.getRadioGroupId() != 0)
            return juce::AccessibilityRole::radioButton;

        return b.isToggleable() ? juce::AccessibilityRole::toggleButton : juce::AccessibilityRole::button;
    }

    static juce::AccessibilityActions actionsOf (juce::Button& b)
    {
        // Press and toggle both trigger a click, so the row's callback decides what happens and
        // the state is not set directly. The click is posted as a message and runs after the
        // action has returned.
        auto actions =
            juce::AccessibilityActions().addAction (juce::AccessibilityActionType::press, [&b] { b.triggerClick(); });

        if (b.isToggleable())
            actions.addAction (juce::AccessibilityActionType::toggle, [&b] { b.triggerClick(); });

        return actions;
    }

    static Interfaces interfacesOf (juce::Button& b)
    {
        if (b.isToggleable())
            return { std::make_unique<OnOffValue> (b) };

        return {};
    }

    juce::Button& button;
};
} // namespace

// The base class takes the label before the spec is moved into its member, so the body must read
// spec and no longer rowSpec.
SettingsCard::Row::Row (SettingsCard& owner, SettingsRow rowSpec, bool hasSeparator, int columnIndex, int indexInColumn)
    : juce::Button (rowSpec.label),
      card (owner),
      spec (std::move (rowSpec)),
      separator (hasSeparator),
      column (columnIndex),
      index (indexInColumn)
{
    setTitle (spec.label);
    setDescription (card.tooltipFor (spec.id));
    // If Button flipped the state itself, clicked would see the new state, invert it and hand
    // setOn the old value.
    setClickingTogglesState (false);

    // The toggle state only mirrors what isOn reads; the row never changes it of its own accord.
    setToggleable (isSwitch());

    if (spec.makeDefault != nullptr)
    {
        // Made in the body because the link's constructor reads this row's card and spec, which
        // must be set by then. A link exists only where makeDefault is set, and its click relies
        // on that.
        defaultLink = std::make_unique<DefaultLink> (*this);
        addAndMakeVisible (*defaultLink);
    }

    setMouseClickGrabsKeyboardFocus (false);
    setWantsKeyboardFocus (true);
    setTestId (*this, "settings." + slug (spec.label));
}

// Defined here, where DefaultLink is complete, since the unique_ptr must be able to delete it.
SettingsCard::Row::~Row() = default;

juce::Rectangle<float> SettingsCard::Row::getLabelBand()
{
    const auto bounds = getLocalBounds().toFloat();

    if (defaultLink == nullptr)
        return bounds;

    // The label and the link under it are centred in the row as one block.
    const auto bandHeight = uiFont (*this, labelFontHeight, false).getHeight() * labelBandFactor;
    const auto linkHeight = uiFont (*this, linkFontHeight, false).getHeight() * linkLineFactor;
    return bounds.withY ((bounds.getHeight() - bandHeight - linkHeight) / 2.0f).withHeight (bandHeight);
}

// Flush with the right edge and centred in the whole row, not in the label band, so a link does
// not shift the switch. A 36 by 20 toggle in a 200 by 40 row sits at x 164, y 10.
juce::Rectangle<float> SettingsCard::Row::getTrackArea() const
{
    const auto& m = card.metrics;
    return { (float) getWidth() - m.toggleWidth, ((float) getHeight() - m.toggleHeight) / 2.0f, m.toggleWidth,
             m.toggleHeight };
}

void SettingsCard::Row::mouseEnter (const juce::MouseEvent& e)
{
    juce::Button::mouseEnter (e);
    card.hoverTip (card.tooltipFor (spec.id));
}

void SettingsCard::Row::mouseExit (const juce::MouseEvent& e)
{
    juce::Button::mouseExit (e);
    // Empty text withdraws the tip. Moving onto the link leaves the row first and then enters the
    // link, so the link's own tip takes over.
    card.hoverTip ({});
}

bool SettingsCard::Row::keyPressed (const juce::KeyPress& key)
{
    // A key that is not used here must give false, so that it travels on to the card, which
    // handles Escape.
    if (! isEnabled() || ! isPressKey (key))
        return false;

    triggerClick();
    return true;
}

void SettingsCard::Row::focusGained (FocusChangeType cause)
{
    noteFocusCause (*this, cause);
    repaint();
}

void SettingsCard::Row::focusLost (FocusChangeType)
{
    repaint();
}

void SettingsCard::Row::resized()
{
    if (defaultLink == nullptr)
        return;

    const auto band = getLabelBand();
    const auto linkFont = uiFont (*this, linkFontHeight, false);
    // The width always fits "Make default", the longer of the two texts, so the link keeps its
    // size when it changes to "Default".
    defaultLink->setBounds (juce::Rectangle<float> (band.getX(), band.getBottom(),
                                                    measureText (linkFont, makeDefaultText) + linkExtraWidth,
                                                    linkFont.getHeight() * linkLineFactor)
                                .toNearestInt());
}

std::unique_ptr<juce::AccessibilityHandler> SettingsCard::Row::createAccessibilityHandler()
{
    return std::make_unique<RowAccessibilityHandler> (*this);
}

void SettingsCard::Row::clicked()
{
    if (! isSwitch())
        return;

    // The toggle state is still the old one here, so its inverse is the value asked for. The row
    // does not set its own state: if setOn leaves the setting unchanged, the switch goes on
    // showing what isOn reads.
    spec.setOn (! getToggleState());

    // Other rows may show the same value.
    card.refreshRows();
}

void SettingsCard::Row::paintButton (juce::Graphics& g, bool, bool)
{
    const auto ink = findColour (juce::Label::textColourId);

    // At scale 2 the line is 0.5 units high. The lower limit of 0.1 on the scale avoids a division
    // by zero and keeps the line to 10 units at most.
    if (separator)
    {
        // One physical pixel at any scale.
        const auto pixel = 1.0f / juce::jmax (juce::Component::getApproximateScaleFactorForComponent (this), 0.1f);
        g.setColour (ink.withAlpha (separatorAlpha));
        g.fillRect (juce::Rectangle<float> (0.0f, (float) getHeight() - pixel, (float) getWidth(), pixel));
    }

    const auto band = getLabelBand();
    // Both paint helpers rely on this font and colour for the label, so they draw it before they
    // change either.
    g.setFont (uiFont (*this, labelFontHeight, false));
    g.setColour (ink);

    if (isSwitch())
        paintSwitch (g, ink, band);
    else
        paintValue (g, ink, band);
}

void SettingsCard::Row::paintSwitch (juce::Graphics& g, juce::Colour ink, juce::Rectangle<float> band)
{
    const auto& m = card.metrics;
    const auto track = getTrackArea();
    g.drawText (spec.label, band.withRight (track.getX() - labelToSwitchGap), juce::Justification::centredLeft, true);

    const auto on = getToggleState();
    g.setColour (on ? trackOnColour : ink.withAlpha (trackOffAlpha));
    g.fillRoundedRectangle (track, m.toggleHeight / 2.0f);

    // With a height of 20 and an inset of 2 the knob is 16 wide. On a track from 164 to 200 its
    // left edge is at 166 when off and 200 - 2 - 16 = 182 when on.
    const auto diameter = m.toggleHeight - 2.0f * m.toggleInset;
    const auto knobX = on ? track.getRight() - m.toggleInset - diameter : track.getX() + m.toggleInset;
    g.setColour (on ? knobOnColour : ink.withAlpha (knobOffAlpha));
    g.fillEllipse (knobX, track.getY() + m.toggleInset, diameter, diameter);
}

void SettingsCard::Row::paintValue (juce::Graphics& g, juce::Colour ink, juce::Rectangle<float> band)
{
    g.drawText (spec.label, band, juce::Justification::centredLeft, true);

    if (spec.valueText == nullptr)
        return;

    g.setColour (ink.withAlpha (quietAlpha));
    g.setFont (uiFont (*this, valueFontHeight, false));
    // The value is asked for again at every paint, so valueText should be quick. It is centred in
    // the full row, while the label may sit higher in its band above a link.
    g.drawText (spec.valueText(), getLocalBounds().toFloat(), juce::Justification::centredRight, false);
}

SettingsCard::Row::DefaultLink::DefaultLink (Row& owner) : juce::Button (makeDefaultText), row (owner)
{
    setDescription (row.card.tooltipFor (row.card.spec.makeDefaultId));
    setMouseClickGrabsKeyboardFocus (false);
    setTestId (*this, "settings." + slug (row.spec.label) + ".makeDefault");
}

bool SettingsCard::Row::DefaultLink::showsDefault() const
{
    // Without an isDefault callback the link never counts as done and can be clicked again and
    // again.
    return row.spec.isDefault != nullptr && row.spec.isDefault();
}

void SettingsCard::Row::DefaultLink::mouseEnter (const juce::MouseEvent& e)
{
    juce::Button::mouseEnter (e);

    // Nothing to click while the value is the default already.
    setMouseCursor (showsDefault() ? juce::MouseCursor::NormalCursor : juce::MouseCursor::PointingHandCursor);
    row.card.hoverTip (row.card.tooltipFor (row.card.spec.makeDefaultId));
}

void SettingsCard::Row::DefaultLink::mouseExit (const juce::MouseEvent& e)
{
    juce::Button::mouseExit (e);
    row.card.hoverTip ({});
}

bool SettingsCard::Row::DefaultLink::keyPressed (const juce::KeyPress& key)
{
    if (! isEnabled() || ! isPressKey (key))
        return false;

    triggerClick();
    return true;
}

void SettingsCard::Row::DefaultLink::focusGained (FocusChangeType cause)
{
    noteFocusCause (*this, cause);
    repaint();
}

void SettingsCard::Row::DefaultLink::focusLost (FocusChangeType)
{
    repaint();
}

void SettingsCard::Row::DefaultLink::clicked()
{
    // Return and Space still reach the link when it reads "Default", so the check belongs here and
    // not only in the cursor.
    if (showsDefault())
        return;

    row.spec.makeDefault();
    row.card.refreshRows();

    // The pointer may still be over the link, and mouseEnter will not run again until it has left
    // and come back.
    if (showsDefault())
        setMouseCursor (juce::MouseCursor::NormalCursor);
}

void SettingsCard::Row::DefaultLink::paintButton (juce::Graphics& g, bool isHighlighted, bool)
{
    const auto ink = findColour (juce::Label::textColourId);
    // Read once, so that colour and text agree within one paint.
    const auto isDefault = showsDefault();

    if (isDefault)
        g.setColour (ink.withAlpha (quietAlpha));
    else
        g.setColour (isHighlighted ? linkColour.withMultipliedBrightness (linkHighlightBrightness) : linkColour);

    g.setFont (uiFont (*this, linkFontHeight, false));
    g.drawText (isDefault ? defaultText : makeDefaultText, getLocalBounds().toFloat(), juce::Justification::centredLeft,
                false);
}

std::unique_ptr<juce::AccessibilityHandler> SettingsCard::Row::DefaultLink::createAccessibilityHandler()
{
    return std::make_unique<ButtonAccessibilityHandler> (*this, juce::AccessibilityRole::button);
}

// Reads resetAction without a check, so this may be created only for a spec that has one.
SettingsCard::TextAction::TextAction (SettingsCard& owner) : juce::Button (owner.spec.resetAction->label), card (owner)
{
    const auto& action = *card.spec.resetAction;
    setButtonText (action.label);
    setTitle (action.label);
    setDescription (card.tooltipFor (action.id));
    setMouseClickGrabsKeyboardFocus (false);
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
    setTestId (*this, "settings." + slug (action.label));
}

void SettingsCard::TextAction::mouseEnter (const juce::MouseEvent& e)
{
    juce::Button::mouseEnter (e);
    card.hoverTip (card.tooltipFor (card.spec.resetAction->id));
}

void SettingsCard::TextAction::mouseExit (const juce::MouseEvent& e)
{
    juce::Button::mouseExit (e);
    card.hoverTip ({});
}

bool SettingsCard::TextAction::keyPressed (const juce::KeyPress& key)
{
    if (! isEnabled() || ! isPressKey (key))
        return false;

    triggerClick();
    return true;
}

void SettingsCard::TextAction::clicked()
{
    const auto& run = card.spec.resetAction->run;

    if (run == nullptr)
    {
        card.refreshRows();
        return;
    }

    // The action may take the card's host with it.
    const juce::Component::SafePointer<SettingsCard> alive (&card);
    run();

    // If the card is gone, so is this button, which the card owns. After run, only the local
    // pointer may be used until it has proved not to be null.
    if (alive != nullptr)
        alive->refreshRows();
}

void SettingsCard::TextAction::paintButton (juce::Graphics& g, bool isHighlighted, bool isDown)
{
    const auto ink = findColour (juce::Label::textColourId);

    if (isHighlighted || isDown)
    {
        g.setColour (ink.withAlpha (isDown ? downOutlineAlpha : hoverOutlineAlpha));
        // The one-unit stroke is centred on its path, so moving the path in by half a unit keeps
        // the whole line inside the bounds.
        g.drawRoundedRectangle (getLocalBounds().toFloat().reduced (0.5f), actionCornerRadius, 1.0f);
    }

    g.setColour (linkColour);
    g.setFont (uiFont (*this, valueFontHeight, false));
    g.drawText (getButtonText(), getLocalBounds().toFloat(), juce::Justification::centred, false);
}

std::unique_ptr<juce::AccessibilityHandler> SettingsCard::TextAction::createAccessibilityHandler()
{
    return std::make_unique<ButtonAccessibilityHandler> (*this, juce::AccessibilityRole::button);
}
} // namespace tarvik

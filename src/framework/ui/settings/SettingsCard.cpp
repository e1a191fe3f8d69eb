#include "framework/ui/settings/SettingsCard.h"

#include "framework/ui/dialogs/CardFocus.h"
#include "framework/ui/dialogs/CardPainting.h"
#include "framework/ui/dialogs/DialogOverlay.h"
#include "framework/ui/settings/HintLines.h"
#include "framework/ui/settings/Slug.h"
#include "framework/ui/settings/UiFont.h"
#include "framework/ui/theme/FocusRing.h"
#include "framework/ui/theme/Fonts.h"
#include "framework/ui/theme/TestId.h"
#include "framework/ui/widgets/FocusVisibility.h"

namespace tarvik
{
namespace
{
constexpr int refreshIntervalMs = 200;
constexpr int hintDelayMs = 200;
constexpr float actionHeight = 34.0f;
constexpr int closeGlyphSize = 24;
constexpr int closeGlyphInset = 34;
constexpr int closeGlyphTop = 10;

constexpr float titleFontHeight = 22.0f;
constexpr float sectionFontHeight = 13.0f;
constexpr float labelFontHeight = 15.0f;
constexpr float smallFontHeight = 14.0f;
constexpr float sectionAlpha = 0.55f;
constexpr float hintAlpha = 0.8f;
constexpr float rowRingAlpha = 0.6f;
constexpr float rowRingOutset = 8.0f;
constexpr float linkRingOutset = 4.0f;

/** Tells the editor's tooltip display to leave the card alone: it shows its own hints. */
const juce::Identifier ownTooltipsProperty { "tarvik.ownTooltips" };

bool isBareKey (const juce::KeyPress& key, int keyCode)
{
    const auto mods = key.getModifiers();
    return key.getKeyCode() == keyCode && ! mods.isShiftDown() && ! mods.isCtrlDown() && ! mods.isAltDown();
}
} // namespace

void SettingsCard::HintDelay::timerCallback()
{
    stopTimer();
    card.showHint (text);
}

SettingsCard::SettingsCard (SettingsSpec s, SettingsCardMetrics m) : spec (std::move (s)), metrics (m)
{
    setTitle (spec.title);
    setWantsKeyboardFocus (true);
    getProperties().set (ownTooltipsProperty, true);
    setTestId (*this, "dialog");

    // Tab stays among the card's own controls, never reaching what the overlay covers.
    setFocusContainerType (juce::Component::FocusContainerType::keyboardFocusContainer);

    setTestId (closeButton, "dialog.close");
    closeButton.onClick = [this] { requestClose(); };
    addAndMakeVisible (closeButton);

    addRows();
    addExtraAction();
    addResetAction();

    applyStyle();
    refreshRows();
    startTimer (refreshIntervalMs);
}

SettingsCard::~SettingsCard()
{
    if (extraButton != nullptr)
        extraButton->removeMouseListener (this);
}

void SettingsCard::addRows()
{
    // Tab takes the rows column by column, as they are read, not across the columns by height.
    auto focusOrder = 1;

    for (int s = 0; s < (int) spec.sections.size(); ++s)
    {
        const auto& section = spec.sections[(size_t) s];

        for (int r = 0; r < (int) section.rows.size(); ++r)
        {
            const auto separator = r + 1 < (int) section.rows.size();
            auto row = std::make_unique<Row> (*this, section.rows[(size_t) r], separator, s, r);
            row->setExplicitFocusOrder (focusOrder++);
            addAndMakeVisible (*row);
            rows.push_back (std::move (row));
        }
    }
}

void SettingsCard::addExtraAction()
{
    if (! spec.extraAction.has_value())
        return;

    const auto& action = *spec.extraAction;
    extraButton = std::make_unique<RoleButton>();
    extraButton->role = ButtonRole::destructive;
    extraButton->setButtonText (action.label);
    extraButton->setTitle (action.label);
    extraButton->setDescription (tooltipFor (action.id));
    setTestId (*extraButton, "settings." + slug (action.label));
    extraButton->setMouseClickGrabsKeyboardFocus (false);
    extraButton->setExplicitFocusOrder ((int) rows.size() + 1);
    extraButton->addMouseListener (this, false);

    // The card goes first, so that whatever the action opens comes up over what the card covered.
    extraButton->onClick = [this]
    {
        auto run = spec.extraAction->run;
        requestClose();

        if (run != nullptr)
            juce::MessageManager::callAsync (std::move (run));
    };

    addAndMakeVisible (*extraButton);
}

void SettingsCard::addResetAction()
{
    if (! spec.resetAction.has_value())
        return;

    resetButton = std::make_unique<TextAction> (*this);
    resetButton->setExplicitFocusOrder ((int) rows.size() + 2);
    addAndMakeVisible (*resetButton);
}

float SettingsCard::getRowHeight() const noexcept
{
    const auto anyLink = std::any_of (rows.begin(), rows.end(), [] (const auto& r) { return r->getLink() != nullptr; });
    return anyLink ? metrics.rowHeightWithLink : metrics.rowHeight;
}

juce::String SettingsCard::tooltipFor (const juce::String& key) const
{
    return key.isEmpty() || spec.tooltipFor == nullptr ? juce::String() : spec.tooltipFor (key);
}

void SettingsCard::mouseEnter (const juce::MouseEvent& e)
{
    // The card listens to the extra button, which is a plain button that knows nothing of hints.
    if (extraButton != nullptr && e.eventComponent == extraButton.get())
        hoverTip (tooltipFor (spec.extraAction->id));
}

void SettingsCard::mouseExit (const juce::MouseEvent& e)
{
    if (extraButton != nullptr && e.eventComponent == extraButton.get())
        hoverTip ({});
}

void SettingsCard::parentHierarchyChanged()
{
    applyStyle();

    if (isShowing() && ! hasKeyboardFocus (true))
        grabKeyboardFocus();
}

void SettingsCard::lookAndFeelChanged()
{
    applyStyle();
}

void SettingsCard::applyStyle()
{
    closeButton.setGlyphColour (findColour (juce::Label::textColourId));

    if (extraButton != nullptr)
        extraButton->applyTheme (*this);

    // A new look may bring other fonts, and with them other widths.
    updateSize();
    repaint();
}

void SettingsCard::requestClose()
{
    if (onClose != nullptr)
        onClose();
}

void SettingsCard::hoverTip (const juce::String& text)
{
    // Every change of hover cancels a hint still waiting. Leaving a control clears its hint at once; a new one shows
    // only once the pointer has rested on its control, so that passing over controls shows nothing.
    hintDelay.stopTimer();

    if (text.isEmpty())
    {
        showHint ({});
        return;
    }

    hintDelay.text = text;
    hintDelay.startTimer (hintDelayMs);
}

void SettingsCard::showHint (const juce::String& text)
{
    if (text == hintText)
        return;

    hintText = text;
    repaint (hintArea.getSmallestIntegerContainer());
}

void SettingsCard::refreshRows()
{
    for (auto& row : rows)
    {
        const auto& rowSpec = row->getSpec();
        row->setToggleState (rowSpec.isOn != nullptr && rowSpec.isOn(), juce::dontSendNotification);
        row->repaint();
    }
}

float SettingsCard::hintHeight()
{
    const auto lineHeight = std::ceil (uiFont (*this, smallFontHeight, false).getHeight() * metrics.hintLineSpacing);
    return (float) juce::jmax (0, metrics.hintLines) * lineHeight;
}

float SettingsCard::footerHeight()
{
    const auto count = (extraButton != nullptr ? 1 : 0) + (resetButton != nullptr ? 1 : 0);
    const auto actions = (float) count * actionHeight + (count == 2 ? metrics.actionGap : 0.0f);
    return juce::jmax (actions, hintHeight());
}

float SettingsCard::neededColumnWidth()
{
    const auto labelFont = uiFont (*this, labelFontHeight, false);
    const auto valueFont = uiFont (*this, smallFontHeight, false);
    auto widest = 0.0f;

    for (const auto& row : rows)
    {
        const auto& r = row->getSpec();
        const auto control = row->isSwitch()          ? metrics.toggleWidth
                             : r.valueText != nullptr ? measureText (valueFont, r.valueText())
                                                      : 0.0f;
        widest = juce::jmax (widest, measureText (labelFont, r.label) + metrics.labelGap + control);
    }

    return juce::jmax (std::ceil (widest), metrics.minColumnWidth);
}

void SettingsCard::updateSize()
{
    size_t maxRows = 0;

    for (const auto& section : spec.sections)
        maxRows = juce::jmax (maxRows, section.rows.size());

    columnWidth = neededColumnWidth();

    // A card without sections still has the width of one column, for its title and footer.
    const auto n = (float) juce::jmax ((size_t) 1, spec.sections.size());
    const auto width = 2.0f * metrics.sideMargin + n * columnWidth + (n - 1.0f) * metrics.columnGap;
    const auto height = metrics.titleTop + metrics.titleHeight + metrics.titleGap + metrics.sectionHeaderHeight
                        + metrics.sectionHeaderGap + (float) maxRows * getRowHeight() + metrics.footerGap
                        + footerHeight() + metrics.bottomMargin;

    setSize (juce::roundToInt (width), juce::roundToInt (height));
    resized();

    if (auto* parent = getParentComponent())
        setCentrePosition (parent->getLocalBounds().getCentre());
}

void SettingsCard::resized()
{
    closeButton.setBounds (getWidth() - closeGlyphInset, closeGlyphTop, closeGlyphSize, closeGlyphSize);
    titleArea = { metrics.sideMargin, metrics.titleTop, (float) getWidth() - 2.0f * metrics.sideMargin,
                  metrics.titleHeight };

    const auto rowHeight = getRowHeight();
    const auto firstRowY =
        titleArea.getBottom() + metrics.titleGap + metrics.sectionHeaderHeight + metrics.sectionHeaderGap;

    for (auto& row : rows)
    {
        const auto x = metrics.sideMargin + (float) row->getColumn() * (columnWidth + metrics.columnGap);
        const auto y = firstRowY + (float) row->getIndex() * rowHeight;
        row->setBounds (juce::Rectangle<float> (x, y, columnWidth, rowHeight).toNearestInt());
    }

    layOutFooter();
}

void SettingsCard::layOutFooter()
{
    const auto bottom = (float) getHeight() - metrics.bottomMargin;
    const auto contentWidth = (float) getWidth() - 2.0f * metrics.sideMargin;
    const auto footer = footerHeight();
    auto hintWidth = contentWidth;

    // The extra button draws its text in the strong face; the text action in the regular one.
    const auto extraText =
        extraButton != nullptr ? measureText (extraButton->strongFont, extraButton->getButtonText()) : 0.0f;
    const auto resetText = resetButton != nullptr
                               ? measureText (uiFont (*this, smallFontHeight, false), resetButton->getButtonText())
                               : 0.0f;

    if (juce::jmax (extraText, resetText) > 0.0f)
    {
        const auto actionWidth =
            juce::jmin (contentWidth, 2.0f * metrics.actionPadding + juce::jmax (extraText, resetText));
        const auto x = metrics.sideMargin + contentWidth - actionWidth;
        auto spaceBottom = bottom;
        auto space = footer;

        if (resetButton != nullptr)
        {
            const auto height = juce::jmin (footer, actionHeight);
            resetButton->setBounds (juce::Rectangle<float> (x, bottom - height, actionWidth, height).toNearestInt());
            const auto gap = juce::jmin (juce::jmax (0.0f, footer - height), metrics.actionGap);
            space = juce::jmax (0.0f, footer - height - gap);
            spaceBottom = bottom - height - gap;
        }

        if (extraButton != nullptr)
        {
            const auto height = juce::jmin (space, actionHeight);
            extraButton->setBounds (
                juce::Rectangle<float> (x, spaceBottom - height, actionWidth, height).toNearestInt());
        }

        hintWidth = contentWidth - actionWidth - juce::jmin (contentWidth - actionWidth, metrics.hintGap);
    }

    const auto h = juce::jmin (footer, hintHeight());
    hintArea = { metrics.sideMargin, bottom - h, hintWidth, h };
}

void SettingsCard::paint (juce::Graphics& g)
{
    const auto text = findColour (juce::Label::textColourId);
    paintCard (g, *this, findColour (juce::ResizableWindow::backgroundColourId), text);

    g.setColour (text);
    g.setFont (uiFont (*this, titleFontHeight, true));
    g.drawText (spec.title, titleArea, juce::Justification::centred, true);

    g.setColour (text.withAlpha (sectionAlpha));
    g.setFont (uiFont (*this, sectionFontHeight, true).withExtraKerningFactor (metrics.sectionKerning));

    for (size_t s = 0; s < spec.sections.size(); ++s)
    {
        const juce::Rectangle<float> header (metrics.sideMargin + (float) s * (columnWidth + metrics.columnGap),
                                             titleArea.getBottom() + metrics.titleGap, columnWidth,
                                             metrics.sectionHeaderHeight);
        g.drawText (spec.sections[s].title.toUpperCase(), header, juce::Justification::centredLeft, true);
    }

    const auto hintFont = uiFont (*this, smallFontHeight, false);
    const auto lineHeight = std::ceil (hintFont.getHeight() * metrics.hintLineSpacing);
    const auto lines = wrapHintLines (hintText, hintFont, hintArea.getWidth(), metrics.hintLines);
    g.setColour (text.withAlpha (hintAlpha));
    g.setFont (hintFont);

    for (int i = 0; i < lines.size(); ++i)
        g.drawText (lines[i], hintArea.withY (hintArea.getY() + (float) i * lineHeight).withHeight (lineHeight),
                    juce::Justification::centredLeft, false);
}

void SettingsCard::paintOverChildren (juce::Graphics& g)
{
    const auto colour = findColour (juce::Label::textColourId);

    // A ring inside a row or link would touch the label that starts at its left edge; out here it has room.
    for (auto& row : rows)
    {
        paintOutsetFocusRing (g, *row, { rowRingOutset, 0.0f }, colour.withAlpha (rowRingAlpha));

        if (auto* link = row->getLink())
            paintOutsetFocusRing (g, *link, { linkRingOutset, 1.0f }, colour.withAlpha (rowRingAlpha));
    }

    // The footer's actions draw no focus of their own.

    if (extraButton != nullptr)
        paintChildFocusRing (g, *extraButton, colour);

    if (resetButton != nullptr)
        paintChildFocusRing (g, *resetButton, colour);
}

void SettingsCard::paintOutsetFocusRing (juce::Graphics& g,
                                         juce::Component& c,
                                         juce::Point<float> outset,
                                         juce::Colour colour)
{
    const auto* visible = c.getProperties().getVarPointer (focusVisibleId());

    if (! c.hasKeyboardFocus (false) || visible == nullptr || ! (bool) *visible)
        return;

    const auto area = getLocalArea (&c, c.getLocalBounds()).toFloat().expanded (outset.x, outset.y);
    const auto thickness = juce::jmax (0.03f * area.getHeight(), 1.0f);
    g.setColour (colour);
    g.drawRoundedRectangle (area.reduced (thickness / 2.0f), 2.0f * thickness, thickness);
}

void SettingsCard::focusOfChildComponentChanged (FocusChangeType)
{
    repaint();
}

bool SettingsCard::keyPressed (const juce::KeyPress& key)
{
    if (tabIntoChildren (*this, key))
    {
        // Focus handed on from the card came by the Tab key all the same, and shows its ring.
        if (auto* focused = juce::Component::getCurrentlyFocusedComponent(); focused != nullptr && focused != this)
        {
            noteFocusCause (*focused, focusChangedByTabKey);
            repaint();
        }

        return true;
    }

    // A plain button answers Return only; Space reaches the card.
    if (extraButton != nullptr && extraButton->hasKeyboardFocus (false) && isBareKey (key, juce::KeyPress::spaceKey))
    {
        extraButton->triggerClick();
        return true;
    }

    if (! isBareKey (key, juce::KeyPress::escapeKey))
        return false;

    requestClose();
    return true;
}

void SettingsCard::timerCallback()
{
    refreshRows();

    // A value that has grown since, such as the window size while the window is dragged larger, would run into its
    // label: the card widens instead. It never narrows while open, so that it does not jump about.
    if (neededColumnWidth() > columnWidth)
        updateSize();
}

std::unique_ptr<juce::AccessibilityHandler> SettingsCard::createAccessibilityHandler()
{
    return std::make_unique<juce::AccessibilityHandler> (*this, juce::AccessibilityRole::dialogWindow);
}

SettingsCard* showSettings (juce::Component* host, SettingsSpec spec, SettingsCardMetrics metrics)
{
    if (host == nullptr)
        return nullptr;

    auto card = std::make_unique<SettingsCard> (std::move (spec), metrics);
    auto* c = card.get();

    DialogOverlay::showPanel (host, std::move (card), c->onClose);
    return c;
}
} // namespace tarvik

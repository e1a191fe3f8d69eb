/*
 * Asks a question on a card and delivers its answer at most once. Button clicks, Return, Escape
 * and the close glyph lead to finish(), which builds the Result, runs the callback and then closes
 * the overlay; showOverlay() sets up both of those callbacks. sizeToContent() adds up the metrics
 * into a size, and layoutContent() hands the same pieces out again in the same order, shrinking
 * them when there is less room, so a change to one needs the same change in the other.
 * showContentOverlay() shows a ContentPanel instead and delivers no Result.
 */
#include "framework/ui/dialogs/Dialog.h"

#include "framework/ui/dialogs/CardFocus.h"
#include "framework/ui/dialogs/CardPainting.h"
#include "framework/ui/dialogs/ContentPanel.h"
#include "framework/ui/dialogs/TextMeasurement.h"
#include "framework/ui/theme/TestId.h"

namespace tarvik
{
namespace
{
constexpr float titleFontHeight = 20.0f;
constexpr float bodyFontHeight = 15.0f;

/** Room beside the title for the close glyph. */
constexpr int titleGlyphAllowance = 56;

/** Room for the text field's indents around its expected content. */
constexpr int fieldTextAllowance = 16;

constexpr int minButtonWidth = 76;
constexpr int closeGlyphSize = 24;

/** How far the close glyph reaches into the card from its right edge. */
constexpr int closeGlyphReach = 38;

constexpr int fieldLeftIndent = 8;
} // namespace

Dialog::Dialog (juce::String dialogTitle,
                juce::String dialogBody,
                std::vector<ButtonSpec> specs,
                bool withTextField,
                const juce::String& initialText,
                int expectedFieldChars,
                DialogMetrics dialogMetrics)
    : metrics (dialogMetrics),
      title (std::move (dialogTitle)),
      body (std::move (dialogBody)),
      buttons (std::move (specs)),
      fieldChars (expectedFieldChars)
{
    setTestId (*this, "dialog");
    setWantsKeyboardFocus (true);
    setTitle (title);
    setDescription (body);

    // Tab goes round the field and the buttons, never to what the dialog covers.
    setFocusContainerType (juce::Component::FocusContainerType::keyboardFocusContainer);

    closeButton.onClick = [this] { cancel(); };
    setTestId (closeButton, "dialog.close");
    addAndMakeVisible (closeButton);

    // buttonComponents[i] belongs to buttons[i]: the click passes this index to finish(), and
    // getButton() is called with indices found in the other vector, so the two must keep the same
    // order.
    for (size_t i = 0; i < buttons.size(); ++i)
    {
        auto& button = *buttonComponents.emplace_back (std::make_unique<juce::TextButton> (buttons[i].label));
        button.onClick = [this, index = (int) i] { finish (index); };
        addAndMakeVisible (button);
    }

    if (withTextField)
    {
        field = std::make_unique<juce::TextEditor> (juce::String());
        field->setPasswordCharacter (0);
        field->setText (initialText, true);
        field->setReturnKeyStartsNewLine (false);
        // The dialog gives the field the focus when it appears, so the initial text is selected
        // and the first character typed replaces it.
        field->setSelectAllWhenFocused (true);
        field->onReturnKey = [this] { pressPrimary(); };

        // The field keeps Escape from reaching the dialog, and typing is where Escape is wanted most.
        field->onEscapeKey = [this] { cancel(); };
        addAndMakeVisible (*field);
    }
}

Dialog::~Dialog() = default;

void Dialog::showOverlay (juce::Component* host,
                          std::unique_ptr<Dialog> dialog,
                          std::function<void (Result)> callback,
                          DialogOverlayOptions options)
{
    // With no host, the dialog is deleted on return and the callback is dropped without a call, so
    // the caller gets no answer.
    if (host == nullptr || dialog == nullptr)
        return;

    // The raw pointer is taken before the ownership moves to the overlay, because the hooks below
    // still need to reach the dialog.
    auto* d = dialog.get();
    d->onResult = std::move (callback);

    // The overlay owns the dialog and lets go of both callbacks before it deletes it.
    auto* overlay = DialogOverlay::show (
        host, std::move (dialog), options, [d] { d->sizeToContent(); }, [d] { d->cancel(); });

    // The safe pointer turns null when the overlay is deleted first, and closing then does
    // nothing.
    d->closeOverlay = [o = juce::Component::SafePointer<DialogOverlay> (overlay)]
    {
        if (o != nullptr)
            o->close();
    };
}

void Dialog::showContentOverlay (juce::Component* host,
                                 juce::String panelTitle,
                                 std::unique_ptr<juce::Component> content,
                                 std::function<void()> onClose,
                                 DialogOverlayOptions options)
{
    if (host == nullptr)
        return;

    auto panel = std::make_unique<ContentPanel> (std::move (panelTitle), std::move (content));
    auto* p = panel.get();
    // onClose runs from the panel's destructor, so the content still exists during the call and is
    // deleted straight after it.
    p->onDestroyed = std::move (onClose);

    DialogOverlay::showPanel (host, std::move (panel), p->closeRequest, options, [p] { p->fitToContent(); });
}

void Dialog::finish (int buttonIndex)
{
    if (answered)
        return;

    // Set before the callback runs, so that a second click or a cancel() arriving during it gives
    // no second answer.
    answered = true;

    Result result;

    // An index of -1, which cancel() passes when no button has the cancel role, skips this block:
    // the Result keeps its default button values, but the field's text is still delivered.
    if (buttonIndex >= 0 && (size_t) buttonIndex < buttons.size())
    {
        const auto& spec = buttons[(size_t) buttonIndex];
        result.buttonIndex = buttonIndex;
        result.buttonLabel = spec.label;
        result.role = spec.role;
        result.accepted = isAccepting (spec.role);
    }

    if (field != nullptr)
        result.text = field->getText();

    // The callback may delete the host, and with it the overlay and this dialog: both callbacks are taken out of the
    // dialog first, and the overlay is closed only when the dialog is still there.
    const auto deliver = std::exchange (onResult, nullptr);
    const auto close = std::exchange (closeOverlay, nullptr);
    const juce::Component::SafePointer<Dialog> alive (this);

    if (deliver != nullptr)
        deliver (result);

    if (alive != nullptr && close != nullptr)
        close();
}

int Dialog::preferredContentWidth()
{
    // The widest of the title, the body, the field and the button row decides. The body asks for
    // no more than the maximum width, since it can wrap.
    auto width = 0;

    if (title.isNotEmpty())
        width = juce::jmax (measureTextWidth (titleFont(), title) + titleGlyphAllowance, 0);

    if (body.isNotEmpty())
        width = juce::jmax (width, juce::jmin (metrics.maxWidth, measureTextWidth (bodyFont(), body)));

    // The expected length is measured as a run of zeros: 20 characters ask for the width of twenty
    // zeros plus 16.
    if (field != nullptr && fieldChars > 0)
        width = juce::jmax (width, measureTextWidth (bodyFont(), juce::String::repeatedString ("0", fieldChars))
                                       + fieldTextAllowance);

    auto rowWidth = 0;

    // Gaps are counted only between buttons: three buttons of 80 with a gap of 10 need 260.
    for (size_t i = 0; i < buttonComponents.size(); ++i)
        rowWidth += buttonWidth (*buttonComponents[i]) + (i > 0 ? metrics.buttonGap : 0);

    width = juce::jmax (width, rowWidth);
    // With limits of 300 and 500, for example, a width of 180 becomes 300 and one of 620 becomes
    // 500.
    return width < metrics.minWidth ? metrics.minWidth : juce::jmin (metrics.maxWidth, width);
}

int Dialog::bodyHeightFor (int width)
{
    return measureWrappedTextHeight (bodyFont(), body, width);
}

void Dialog::sizeToContent()
{
    const auto width = preferredContentWidth();
    // The body's height depends on where its lines wrap, so the width has to be settled first.
    const auto bodyHeight = bodyHeightFor (width);

    // Each part brings the gap beneath it, and an absent part brings neither. With a margin of 20,
    // a title of 26, gaps of 12, a body of 40 and buttons of 30, the height is 20 + 38 + 52 + 30 +
    // 20 = 160.
    auto height = metrics.margin;

    if (title.isNotEmpty())
        height += metrics.titleHeight + metrics.gap;

    if (bodyHeight > 0)
        height += bodyHeight + (field != nullptr ? metrics.fieldGap : metrics.gap);

    if (field != nullptr)
        height += metrics.fieldHeight + metrics.gap;

    height += metrics.buttonHeight + metrics.margin;
    // The margins are added outside the measured width and layoutContent() takes them off again,
    // so the body wraps at the width it was measured for.
    setSize (width + 2 * metrics.margin, height);
}

void Dialog::layoutContent (juce::Rectangle<int> bounds)
{
    // The glyph stands outside the flow of the other parts, 10 from the top and, as 34 less its
    // size of 24, 10 from the right edge.
    closeButton.setBounds (bounds.getWidth() - 34, 10, closeGlyphSize, closeGlyphSize);

    const auto x = bounds.getX() + metrics.margin;
    const auto width = juce::jmax (0, bounds.getWidth() - 2 * metrics.margin);
    auto y = bounds.getY() + metrics.margin;
    // What is left between the margins. Each part and each gap takes at most this much, and y
    // moves down by exactly what was taken, so a card that is too short shrinks its lower parts
    // first.
    auto remaining = juce::jmax (0, bounds.getHeight() - 2 * metrics.margin);
    const auto centred = metrics.centred != 0;

    titleArea = {};
    bodyArea = {};

    if (title.isNotEmpty())
    {
        const auto th = juce::jmin (remaining, metrics.titleHeight);
        // With a margin of 22 the glyph reaches 16 into the content. A centred title gives up 16
        // on both sides to stay in the middle, a left-aligned one only at its right; a margin of
        // 38 or more needs no inset.
        const auto inset = juce::jmax (closeGlyphReach - metrics.margin, 0);
        titleArea = centred ? juce::Rectangle<int> (x + inset, y, juce::jmax (width - 2 * inset, 0), th)
                            : juce::Rectangle<int> (x, y, width - juce::jmin (inset, width), th);

        remaining -= th;
        const auto g = juce::jmin (remaining, metrics.gap);
        remaining -= g;
        y += th + g;
    }

    if (body.isNotEmpty())
    {
        const auto bh = juce::jmin (remaining, bodyHeightFor (width));
        bodyArea = { x, y, width, bh };

        const auto g = juce::jmin (remaining - bh, field != nullptr ? metrics.fieldGap : metrics.gap);
        remaining -= bh + g;
        y += bh + g;
    }

    if (field != nullptr)
    {
        const auto fh = juce::jmin (remaining, metrics.fieldHeight);
        field->setBounds (x, y, width, fh);

        const auto font = bodyFont();
        // setFont() affects only text entered later, so the text already in the field is restyled
        // separately.
        field->setFont (font);
        field->applyFontToAllText (font);
        // The top indent centres a single line: a field 32 high with a font 15 high gets (32 - 15)
        // / 2 = 8.
        field->setIndents (fieldLeftIndent,
                           juce::jmax ((metrics.fieldHeight - (int) std::ceil (font.getHeight())) / 2, 0));

        const auto g = juce::jmin (remaining - fh, metrics.gap);
        remaining -= fh + g;
        y += fh + g;
    }

    std::vector<int> widths;

    for (auto& button : buttonComponents)
        widths.push_back (buttonWidth (*button));

    if (centred)
    {
        auto rowWidth = 0;

        for (size_t i = 0; i < widths.size(); ++i)
            rowWidth += widths[i] + (i > 0 ? metrics.buttonGap : 0);

        // The row's middle is put on the content's middle: with x 22, a width of 300 and a row of
        // 200, the first button starts at 72.
        auto left = x + width / 2 - rowWidth / 2;

        for (size_t i = 0; i < widths.size(); ++i)
        {
            buttonComponents[i]->setBounds (left, y, widths[i], metrics.buttonHeight);
            left += widths[i] + metrics.buttonGap;
        }
    }
    else
    {
        // From the last button to the first, each takes the right end of what is still free.
        const auto rowHeight = juce::jmax (0, juce::jmin (metrics.buttonHeight, remaining));
        auto free = width;

        // The test comes before the decrement, so the unsigned index stops after 0 and an empty
        // row runs no pass.
        for (auto i = widths.size(); i-- > 0;)
        {
            // In a width of 150 with two buttons of 100 and a gap of 10, the last button gets its
            // 100 and the first is cut to the remaining 40.
            const auto w = juce::jmin (free, widths[i]);
            buttonComponents[i]->setBounds (x + free - w, y, w, rowHeight);
            free -= w;
            free -= juce::jmin (free, metrics.buttonGap);
        }
    }
}

juce::TextButton* Dialog::getButton (size_t index) const
{
    return index < buttonComponents.size() ? buttonComponents[index].get() : nullptr;
}

void Dialog::parentHierarchyChanged()
{
    takeCloseGlyphColour();

    // Only a dialog on the screen can take the focus; and a focus the user has moved on inside it stays.
    if (! isShowing() || hasKeyboardFocus (true))
        return;

    // With no field and no primary button, firstWithRole() gives -1, which as a size_t lies beyond
    // any index, so getButton() returns null and the focus stays where it is.
    if (field != nullptr)
        field->grabKeyboardFocus();
    else if (auto* button = getButton ((size_t) firstWithRole (ButtonRole::primary)))
        button->grabKeyboardFocus();
}

void Dialog::lookAndFeelChanged()
{
    takeCloseGlyphColour();
}

void Dialog::paint (juce::Graphics& g)
{
    auto& lf = getLookAndFeel();
    const auto text = lf.findColour (juce::Label::textColourId);
    paintCard (g, *this, lf.findColour (juce::ResizableWindow::backgroundColourId), text);

    const auto centred = metrics.centred != 0;

    if (title.isNotEmpty())
    {
        g.setColour (text);
        g.setFont (titleFont());
        // A title too wide for its area is squeezed to no less than 0.8 of its width before it is
        // cut short.
        g.drawFittedText (title, titleArea, centred ? juce::Justification::centred : juce::Justification::centredLeft,
                          1, 0.8f);
    }

    if (body.isNotEmpty())
    {
        // The font and the width must match those in bodyHeightFor(), or the drawn lines could
        // need more height than the area was given.
        juce::AttributedString attributed;
        attributed.append (body, bodyFont(), text);
        attributed.setJustification (centred ? juce::Justification::centredTop : juce::Justification::topLeft);

        juce::TextLayout layout;
        layout.createLayout (attributed, (float) bodyArea.getWidth());
        layout.draw (g, bodyArea.toFloat());
    }
}

void Dialog::paintOverChildren (juce::Graphics& g)
{
    // Without a visible focus the keyboard would press a button that nobody can see.
    const auto text = getLookAndFeel().findColour (juce::Label::textColourId);

    for (auto& button : buttonComponents)
        paintChildFocusRing (g, *button, text);
}

bool Dialog::keyPressed (const juce::KeyPress& key)
{
    if (tabIntoChildren (*this, key))
        return true;

    // A focused button answers Return itself, so this serves the dialog's other states. The key is
    // used up even without a primary button, which keeps it from travelling on to the dialog's
    // parents.
    if (key == juce::KeyPress::returnKey)
    {
        pressPrimary();
        return true;
    }

    if (key == juce::KeyPress::escapeKey)
    {
        cancel();
        return true;
    }

    return false;
}

void Dialog::resized()
{
    layoutContent (getLocalBounds());
}

void Dialog::focusOfChildComponentChanged (FocusChangeType)
{
    repaint();
}

std::unique_ptr<juce::AccessibilityHandler> Dialog::createAccessibilityHandler()
{
    return std::make_unique<juce::AccessibilityHandler> (*this, juce::AccessibilityRole::dialogWindow);
}

int Dialog::firstWithRole (int role) const
{
    // When several buttons share a role the first one wins; the others can be chosen only by
    // pressing them.
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i].role == role)
            return (int) i;

    return -1;
}

void Dialog::cancel()
{
    // Cancelling always ends the dialog: without a cancel button the index is -1 and the answer
    // names no button.
    finish (firstWithRole (ButtonRole::cancel));
}

void Dialog::pressPrimary()
{
    // Unlike cancel(), this leaves the dialog open when no button has the role, since there is
    // nothing to accept.
    if (const auto index = firstWithRole (ButtonRole::primary); index >= 0)
        finish (index);
}

void Dialog::takeCloseGlyphColour()
{
    closeButton.setGlyphColour (findColour (juce::Label::textColourId, false));
}

juce::Font Dialog::titleFont()
{
    // getLabelFont() needs a label to ask about, so fontSource is passed to it; only the height is
    // replaced.
    return getLookAndFeel().getLabelFont (fontSource).withHeight (titleFontHeight);
}

juce::Font Dialog::bodyFont()
{
    return getLookAndFeel().getLabelFont (fontSource).withHeight (bodyFontHeight);
}

int Dialog::buttonWidth (juce::TextButton& button)
{
    // Sizing and layout both take their widths from here, so that they agree: a label that needs
    // 50 still gets 76.
    return juce::jmax (button.getBestWidthForHeight (metrics.buttonHeight), minButtonWidth);
}

std::unique_ptr<Dialog> makeDialog (juce::String title, juce::String body, std::vector<Dialog::ButtonSpec> buttons)
{
    return std::make_unique<Dialog> (std::move (title), std::move (body), std::move (buttons), false, "", 0,
                                     DialogMetrics {});
}

std::unique_ptr<Dialog> makeAlertDialog (juce::String title, juce::String body, juce::String buttonLabel)
{
    // The only button is primary, so Return presses it, while Escape and the close glyph give an
    // answer with no button chosen.
    return makeDialog (std::move (title), std::move (body), { { std::move (buttonLabel), ButtonRole::primary } });
}
} // namespace tarvik

/*
 * Lays out a titled card around a scrolling viewport and keeps its size in step with the content.
 * fitToContent() works out the card's size, setSize() leads to resized(), and resized() gives the
 * content the viewport's width. A resize of the content comes back through
 * componentMovedOrResized() to fitToContent(), which returns early once the size no longer
 * changes. The close glyph, the Done button and Escape meet in requestClose(), which leaves the
 * closing itself to the callback.
 */
#include "framework/ui/dialogs/ContentPanel.h"

#include "framework/ui/dialogs/CardFocus.h"
#include "framework/ui/dialogs/CardPainting.h"
#include "framework/ui/theme/TestId.h"

namespace tarvik
{
namespace
{
constexpr int margin = 22;
constexpr int titleHeight = 26;
constexpr int gap = 12;
constexpr int doneHeight = 28;
constexpr int minButtonWidth = 76;
constexpr int closeGlyphSize = 24;

/** Room for the margins, the title, the two gaps and the Done button around the content. */
constexpr int chromeHeight = 2 * margin + titleHeight + 2 * gap + doneHeight;

/** Space kept between the card and its parent's top and bottom edges, together. */
constexpr int parentClearance = 48;

constexpr int minHeight = 182;
constexpr int minContentWidth = 200;
constexpr float titleFontHeight = 20.0f;
} // namespace

ContentPanel::ContentPanel (juce::String panelTitle, std::unique_ptr<juce::Component> panelContent)
    : title (std::move (panelTitle)),
      content (std::move (panelContent))
{
    setTestId (*this, "dialog");
    setTitle (title);

    closeButton.onClick = [this] { requestClose(); };
    setTestId (closeButton, "dialog.close");
    addAndMakeVisible (closeButton);

    // The panel owns the content; the viewport only shows it.
    viewport.setViewedComponent (content.get(), false);
    viewport.setScrollBarsShown (true, false, false, false);
    addAndMakeVisible (viewport);

    if (content != nullptr)
        content->addComponentListener (this);

    doneButton.onClick = [this] { requestClose(); };
    setTestId (doneButton, "dialog.done");
    addAndMakeVisible (doneButton);

    setWantsKeyboardFocus (true);
    setFocusContainerType (juce::Component::FocusContainerType::keyboardFocusContainer);
}

ContentPanel::~ContentPanel()
{
    // Members are destroyed only after this body, so the content is still alive here and can let
    // go of its listener.
    if (content != nullptr)
        content->removeComponentListener (this);

    // The callback is moved out of the member before it runs, so it is called once at most.
    if (onDestroyed != nullptr)
        std::exchange (onDestroyed, nullptr)();
}

void ContentPanel::fitToContent()
{
    const auto contentWidth = content != nullptr ? content->getWidth() : 0;
    const auto contentHeight = content != nullptr ? content->getHeight() : 0;

    const auto natural = contentHeight + chromeHeight;
    const auto available = getParentComponent() != nullptr ? getParentHeight() - parentClearance : natural;
    // Content 500 high makes natural 622; in a parent 400 high 352 is available, so the card is
    // 352 high and the content scrolls. The minimum of 182 only limits how far a small parent
    // squeezes the card: content 20 high still gives a card of 142.
    const auto height = juce::jmin (juce::jmax (available, minHeight), natural);
    // A card that must scroll is widened by the scroll bar, so that the bar takes no width from
    // the content.
    const auto scrollBar = height < natural ? viewport.getScrollBarThickness() : 0;
    const auto width = scrollBar + juce::jmax (contentWidth, minContentWidth) + 2 * margin;

    if (width == getWidth() && height == getHeight())
        return;

    setSize (width, height);

    if (auto* parent = getParentComponent())
        setCentrePosition (parent->getLocalBounds().getCentre());
}

void ContentPanel::parentHierarchyChanged()
{
    closeButton.setGlyphColour (findColour (juce::Label::textColourId, false));

    if (isShowing() && ! hasKeyboardFocus (true))
        grabKeyboardFocus();
}

void ContentPanel::lookAndFeelChanged()
{
    closeButton.setGlyphColour (findColour (juce::Label::textColourId, false));
}

void ContentPanel::paint (juce::Graphics& g)
{
    const auto text = findColour (juce::Label::textColourId, false);
    paintCard (g, *this, findColour (juce::ResizableWindow::backgroundColourId, false), text);

    g.setColour (text);
    g.setFont (getLookAndFeel().getLabelFont (fontSource).withHeight (titleFontHeight));
    g.drawFittedText (title, titleArea, juce::Justification::centredLeft, 1, 0.8f);
}

void ContentPanel::paintOverChildren (juce::Graphics& g)
{
    paintChildFocusRing (g, doneButton, findColour (juce::Label::textColourId, false));
}

void ContentPanel::focusOfChildComponentChanged (FocusChangeType)
{
    // The card paints the Done button's focus ring itself, so it has to repaint when the focus
    // moves among its children.
    repaint();
}

bool ContentPanel::keyPressed (const juce::KeyPress& key)
{
    if (tabIntoChildren (*this, key))
        return true;

    // A bare key code compares as a key without modifiers, so Shift-Escape is not taken here.
    if (key != juce::KeyPress::escapeKey)
        return false;

    requestClose();
    return true;
}

void ContentPanel::resized()
{
    closeButton.setBounds (getWidth() - 34, 10, closeGlyphSize, closeGlyphSize);

    const auto area = getLocalBounds().reduced (margin);
    const auto areaWidth = juce::jmax (0, area.getWidth());
    const auto areaHeight = juce::jmax (0, area.getHeight());

    // The title leaves room for the close glyph at its right.
    const auto th = juce::jmin (areaHeight, titleHeight);
    titleArea = { area.getX(), area.getY(), juce::jmax (areaWidth - 28, 0), th };
    const auto titleGap = juce::jmin (areaHeight - th, gap);
    const auto remaining = areaHeight - th - titleGap;

    // Height runs out in a fixed order: the title, the gap under it and the Done button are served
    // first, and the viewport gets the rest. In a card 352 high the area is 308, remaining is 270
    // and the viewport ends up 230 high.
    const auto bh = juce::jmin (remaining, doneHeight);
    const auto bw = juce::jmin (juce::jmax (doneButton.getBestWidthForHeight (doneHeight), minButtonWidth), areaWidth);
    doneButton.setBounds (area.getX() + areaWidth - bw, area.getY() + areaHeight - bh, bw, bh);

    const auto aboveDone = remaining - bh;
    viewport.setBounds (area.getX(), area.getY() + th + titleGap, areaWidth, aboveDone - juce::jmin (aboveDone, gap));

    if (content != nullptr)
        content->setSize (viewport.getMaximumVisibleWidth(), content->getHeight());
}

void ContentPanel::componentMovedOrResized (juce::Component&, bool, bool wasResized)
{
    // Scrolling moves the content without resizing it, so moves are ignored.
    if (wasResized && getParentComponent() != nullptr)
        fitToContent();
}

std::unique_ptr<juce::AccessibilityHandler> ContentPanel::createAccessibilityHandler()
{
    return std::make_unique<juce::AccessibilityHandler> (*this, juce::AccessibilityRole::dialogWindow);
}

void ContentPanel::requestClose()
{
    if (closeRequest != nullptr)
        closeRequest();
}
} // namespace tarvik

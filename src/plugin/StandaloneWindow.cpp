#include "plugin/StandaloneWindow.h"

#include <cmath>
#include <utility>

namespace
{
constexpr auto xKey = "windowX", yKey = "windowY";

/** Whether a's width over height is more than b's, exactly. */
bool isWider (juce::Rectangle<int> a, juce::Rectangle<int> b)
{
    return (juce::int64) a.getWidth() * b.getHeight() > (juce::int64) b.getWidth() * a.getHeight();
}

bool isSameSize (juce::Rectangle<int> a, juce::Rectangle<int> b)
{
    return a.withZeroOrigin() == b.withZeroOrigin();
}
} // namespace

StandaloneWindow::StandaloneWindow (juce::AudioProcessor& processorToShow,
                                    const juce::PropertySet& settings,
                                    std::function<void()> closeCallback)
    : DocumentWindow (processorToShow.getName(), juce::Colours::black, minimiseButton | closeButton, false),
      processor (processorToShow),
      editor (processor.createEditorIfNeeded()),
      onClose (std::move (closeCallback))
{
    setUsingNativeTitleBar (true);

    if (editor != nullptr)
    {
        setContentNonOwned (editor.get(), true);
        setResizable (editor->isResizable(), false);

        // The window's own limits would reach the window manager in place of the editor's.
        setConstrainer (nullptr);
    }

    // The window manager is to know the limits before it first places the window.
    hintSizes();
    setTopLeftPosition (restoredPosition (settings));
    addToDesktop();
    setVisible (true);
}

StandaloneWindow::~StandaloneWindow()
{
    clearContentComponent();

    if (editor != nullptr)
    {
        processor.editorBeingDeleted (editor.get());
        editor.reset();
    }
}

void StandaloneWindow::storePosition (juce::PropertySet& settings) const
{
    auto position = getPosition();

    // Under X11 a window that is not shown yet lands one frame's width and height beyond the place that it is given:
    // taking the frame off here keeps it where the user left it.
    if (const auto* peer = getPeer())
        if (const auto frame = peer->getFrameSizeIfPresent())
            position -= juce::Point { frame->getLeft(), frame->getTop() };

    settings.setValue (xKey, position.getX());
    settings.setValue (yKey, position.getY());
}

void StandaloneWindow::closeButtonPressed()
{
    if (onClose)
        onClose();
}

juce::Point<int> StandaloneWindow::restoredPosition (const juce::PropertySet& settings) const
{
    const auto& displays = juce::Desktop::getInstance().getDisplays();
    const auto width = getWidth(), height = getHeight();

    if (settings.containsKey (xKey) && settings.containsKey (yKey))
    {
        const juce::Rectangle<int> remembered { settings.getIntValue (xKey), settings.getIntValue (yKey), width,
                                                height };

        // A screen that has gone since, or shrunk, must not leave the window out of reach.
        if (const auto* display = displays.getDisplayForRect (remembered))
            return remembered.constrainedWithin (display->userArea).getPosition();
    }

    if (const auto* primary = displays.getPrimaryDisplay())
        return primary->userArea.getCentre() - juce::Point { width / 2, height / 2 };

    return {};
}

void StandaloneWindow::moved()
{
    DocumentWindow::moved();

    // A move that comes with a new size is left to resized(), which follows and tells by it which edges were dragged.
    // A move alone, the user's or the one asked for, leaves the window where it is.
    if (lastBounds.withPosition (getPosition()) == getBounds())
    {
        lastBounds = getBounds();

        if (isSameSize (wantedBounds, getBounds()))
        {
            wantedBounds = {};
            stopTimer();
        }
    }

    // The window may have gone to another screen, or the window manager's frame may have come.
    hintSizes();
}

void StandaloneWindow::resized()
{
    {
        const juce::ScopedValueSetter<bool> fitting (fittingEditor, true);
        DocumentWindow::resized();
        fitEditor();
    }

    hintSizes();
}

void StandaloneWindow::childBoundsChanged (juce::Component* child)
{
    // The editor's own resize corner resizes the window; the sizes that the window gives the editor do not.
    if (! fittingEditor)
        DocumentWindow::childBoundsChanged (child);
}

int StandaloneWindow::getDesktopWindowStyleFlags() const
{
    auto styleFlags = DocumentWindow::getDesktopWindowStyleFlags();

    // The window manager's frame resizes and maximises the window, and the manager offers neither for a window that is
    // not marked resizable. From version 8 on, the graphics library marks it so only on the systems where it resizes
    // a window without a frame itself, which leaves out X11.
    if (isResizable() && (styleFlags & juce::ComponentPeer::windowHasTitleBar) != 0)
        styleFlags |= juce::ComponentPeer::windowIsResizable;

    return styleFlags;
}

void StandaloneWindow::handleAsyncUpdate()
{
    auto* const peer = getPeer();

    if (peer == nullptr || wantedBounds.isEmpty())
        return;

    // While the frame is dragged, the manager takes no notice of a move and keeps the window where the drag has it:
    // the place is asked for once the button is up. It goes out only when it changes, for the manager keeps a window
    // where its own rules put it.
    const auto dragged = juce::ModifierKeys::getCurrentModifiersRealtime().isAnyMouseButtonDown();

    if (dragged || wantedBounds.getPosition() == getBounds().getPosition())
    {
        if (! isSameSize (wantedBounds, getBounds()))
            platform::requestWindowSize (*peer, wantedBounds.getWidth(), wantedBounds.getHeight());

        if (dragged)
            startTimer (100);

        return;
    }

    stopTimer();
    platform::requestWindowBounds (*peer, wantedBounds);
}

void StandaloneWindow::timerCallback()
{
    if (! juce::ModifierKeys::getCurrentModifiersRealtime().isAnyMouseButtonDown())
    {
        stopTimer();
        handleAsyncUpdate();
    }
}

juce::ComponentBoundsConstrainer* StandaloneWindow::editorRules() const
{
    // Until the editor is the window's content, the window takes its size from the editor and not the other way.
    const auto isContent = editor != nullptr && getContentComponent() == editor.get();
    return isContent && editor->isResizable() ? editor->getConstrainer() : nullptr;
}

juce::Rectangle<int> StandaloneWindow::editorArea()
{
    return getContentComponentBorder().subtractedFrom (getLocalBounds());
}

juce::Rectangle<int> StandaloneWindow::largestEditorWithin (juce::Rectangle<int> area) const
{
    auto& rules = *editorRules();
    const auto ratio = rules.getFixedAspectRatio();
    auto size = area;

    // The widest size whose height fits as well; the editor's rules then give it its height.
    if (ratio > 0.0)
        size.setWidth (std::min (area.getWidth(), (int) std::floor (area.getHeight() * ratio)));

    rules.checkBounds (size, size, {}, false, false, false, false);
    return area.withSize (size.getWidth(), size.getHeight());
}

void StandaloneWindow::fitEditor()
{
    const auto previous = std::exchange (lastBounds, getBounds());
    auto* const rules = editorRules();

    if (rules == nullptr)
        return;

    const auto area = editorArea();
    const auto now = getBounds();

    // A size on the editor's rules is kept. Only such a size is: an editor a pixel taller than the window would lose
    // its bottom row.
    auto kept = area;
    rules->checkBounds (kept, area, {}, false, false, false, false);

    if (kept == area)
    {
        editor->setBounds (area);

        // A manager that keeps the proportion itself grows the window away from the corner that stays, which can take
        // it off a small screen. A place asked for already is still to come.
        if (! isSameSize (now, previous))
            wantedBounds = keptOnScreen (now, previous);
        else if (! isSameSize (wantedBounds, now))
            wantedBounds = {};

        if (wantedBounds.isEmpty() || wantedBounds == now)
        {
            cancelPendingUpdate();
            wantedBounds = {};
        }
        else
        {
            triggerAsyncUpdate();
        }

        return;
    }

    // The window manager gave a size off the rules: one that the proportions it was told admit but the rules do not
    // make, or any, if it took no notice of them. The size is made one on the rules as the editor's resize corner
    // would make it, dragged by the edges that moved; the window asks the manager for it, and shows the editor whole,
    // in its middle, until it has it.
    auto wanted = area;
    rules->checkBounds (wanted, area, {}, now.getY() != previous.getY(), now.getX() != previous.getX(),
                        now.getBottom() != previous.getBottom(), now.getRight() != previous.getRight());
    const auto wantedSize = getContentComponentBorder().addedTo (area.withSize (wanted.getWidth(), wanted.getHeight()));
    wantedBounds = keptOnScreen (wantedSize.withPosition (now.getPosition()), previous);
    editor->setBounds (largestEditorWithin (area).withCentre (area.getCentre()));
    triggerAsyncUpdate();
}

void StandaloneWindow::hintSizes()
{
    auto* const rules = editorRules();

    if (rules == nullptr)
        return;

    const auto border = getContentComponentBorder();
    const auto smallest = juce::Rectangle<int> (rules->getMinimumWidth(), rules->getMinimumHeight());
    auto largest = juce::Rectangle<int> (rules->getMaximumWidth(), rules->getMaximumHeight());

    // Maximised, the window takes the largest size on the editor's rules that fits the screen, frame and all.
    if (const auto* display = juce::Desktop::getInstance().getDisplays().getDisplayForRect (getScreenBounds()))
    {
        auto screen = border.subtractedFrom (display->userArea);

        if (const auto* peer = getPeer())
            if (const auto frame = peer->getFrameSizeIfPresent())
                screen = frame->subtractedFrom (screen);

        largest = largestEditorWithin (screen);
    }

    const auto largestWidth = std::max (largest.getWidth(), smallest.getWidth());
    const auto largestHeight = std::max (largest.getHeight(), smallest.getHeight());
    const auto [narrowest, widest] = extremeProportions (smallest.getWidth(), largestWidth);

    sizeHints.setLimits ({ smallest.getWidth() + border.getLeftAndRight(),
                           smallest.getHeight() + border.getTopAndBottom(), largestWidth + border.getLeftAndRight(),
                           largestHeight + border.getTopAndBottom(), narrowest, widest });
}

juce::Rectangle<int> StandaloneWindow::keptOnScreen (juce::Rectangle<int> bounds, juce::Rectangle<int> before) const
{
    const auto* const display = juce::Desktop::getInstance().getDisplays().getDisplayForRect (before);
    const auto* const peer = getPeer();

    // A window that the manager moved as it resized it, as it maximises it, stays where the manager put it.
    if (display == nullptr || peer == nullptr || before.isEmpty() || bounds.getPosition() != before.getPosition())
        return bounds;

    juce::BorderSize<int> frame;

    if (const auto size = peer->getFrameSizeIfPresent())
        frame = *size;

    // The window moves back by as much as it grew beyond the right or the bottom edge, but no further than the left or
    // the top one. Where it reached beyond an edge already, say onto another screen, it may stay so.
    const auto outer = frame.addedTo (bounds);
    const auto room = display->userArea.getUnion (frame.addedTo (before));
    const auto left =
        std::min (std::max (outer.getRight() - room.getRight(), 0), std::max (outer.getX() - room.getX(), 0));
    const auto up =
        std::min (std::max (outer.getBottom() - room.getBottom(), 0), std::max (outer.getY() - room.getY(), 0));
    return bounds.translated (-left, -up);
}

std::pair<juce::Rectangle<int>, juce::Rectangle<int>> StandaloneWindow::extremeProportions (int fromWidth, int toWidth)
{
    auto& rules = *editorRules();
    const auto ratio = rules.getFixedAspectRatio();

    if (ratio <= 0.0)
        return {};

    // The rules round each height to a whole pixel, so the proportion of their sizes wanders a little from one width
    // to the next, and the window manager must admit every one of them: a size it finds beyond its bounds, it trims.
    const auto border = getContentComponentBorder();
    juce::Rectangle<int> narrowest, widest;

    for (auto width = fromWidth; width <= toWidth; ++width)
    {
        auto size = juce::Rectangle<int> (width, juce::roundToInt (width / ratio));
        rules.checkBounds (size, size, {}, false, false, false, false);
        const auto window = border.addedTo (size).withZeroOrigin();

        if (narrowest.isEmpty() || isWider (narrowest, window))
            narrowest = window;

        if (widest.isEmpty() || isWider (window, widest))
            widest = window;
    }

    return { narrowest, widest };
}

#include "plugin/StandaloneWindow.h"

namespace
{
constexpr auto xKey = "windowX", yKey = "windowY";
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
        setConstrainer (&constrainer);
    }

    setTopLeftPosition (restoredPosition (settings));
    addToDesktop();
    setVisible (true);
}

StandaloneWindow::~StandaloneWindow()
{
    setConstrainer (nullptr);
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

juce::BorderSize<int> StandaloneWindow::frameAroundEditor()
{
    auto border = getContentComponentBorder();

    if (const auto* peer = getPeer())
        if (const auto frame = peer->getFrameSizeIfPresent())
            border = frame->addedTo (border);

    return border;
}

void StandaloneWindow::EditorConstrainer::checkBounds (juce::Rectangle<int>& bounds,
                                                       const juce::Rectangle<int>& previousBounds,
                                                       const juce::Rectangle<int>& limits,
                                                       bool isStretchingTop,
                                                       bool isStretchingLeft,
                                                       bool isStretchingBottom,
                                                       bool isStretchingRight)
{
    auto* const editorConstrainer = window.editor != nullptr ? window.editor->getConstrainer() : nullptr;

    if (editorConstrainer == nullptr)
    {
        ComponentBoundsConstrainer::checkBounds (bounds, previousBounds, limits, isStretchingTop, isStretchingLeft,
                                                 isStretchingBottom, isStretchingRight);
        return;
    }

    const auto border = window.frameAroundEditor();
    const auto requested = bounds;
    border.subtractFrom (bounds);
    editorConstrainer->checkBounds (bounds, border.subtractedFrom (previousBounds), limits, isStretchingTop,
                                    isStretchingLeft, isStretchingBottom, isStretchingRight);
    border.addTo (bounds);
    bounds.setPosition (requested.getPosition());

    // The edge that was not dragged stays where it was.
    if (isStretchingTop && ! isStretchingBottom)
        bounds.setY (previousBounds.getBottom() - bounds.getHeight());

    if (isStretchingLeft && ! isStretchingRight)
        bounds.setX (previousBounds.getRight() - bounds.getWidth());
}

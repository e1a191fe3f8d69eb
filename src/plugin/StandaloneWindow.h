#pragma once

#include "platform/WaitingWindowEvents.h"
#include "platform/WindowSizeHints.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <functional>
#include <memory>
#include <utility>

/** The standalone application's one window. It holds nothing but the instance's editor, and keeps to the editor's own
    size rules, those of the editor's resize corner: it tells the window manager the editor's limits and proportion,
    and when the manager gives it another size all the same, it asks for the nearest size on those rules and shows the
    editor whole meanwhile. So the editor always fills the window, whether the frame is dragged, the manager resizes
    the window or it is maximised. A change of size takes it no further beyond its screen's edges than it was: where
    the proportion makes it grow past one, it moves back. It reopens where it was last left, on whatever screen still
    shows it. Message thread only.
*/
class StandaloneWindow final : public juce::DocumentWindow, private juce::AsyncUpdater, private juce::Timer
{
public:
    /** Opens the processor's editor in a new window, placed as the settings say. The close button calls onClose. */
    StandaloneWindow (juce::AudioProcessor&, const juce::PropertySet& settings, std::function<void()> onClose);
    ~StandaloneWindow() override;

    /** Notes where the window is, for the next run. */
    void storePosition (juce::PropertySet& settings) const;

    void closeButtonPressed() override;
    void moved() override;
    void resized() override;
    void childBoundsChanged (juce::Component*) override;
    int getDesktopWindowStyleFlags() const override;

private:
    /** Asks the window manager for the size that the editor's rules gave the window, and the place that keeps it on
        the screen.
    */
    void handleAsyncUpdate() override;

    /** Waits for the end of a drag of the frame, to ask for the place that keeps the window on the screen. */
    void timerCallback() override;

    juce::ComponentBoundsConstrainer* editorRules() const;
    juce::Rectangle<int> editorArea();
    juce::Rectangle<int> largestEditorWithin (juce::Rectangle<int> area) const;
    void fitEditor();
    void hintSizes();

    /** Where a window that grew from its top left corner to these bounds goes so that it reaches no further beyond its
        screen's right and bottom edges, frame and all, than it did before. A window that the manager moved as it
        resized it stays where it is.
    */
    juce::Rectangle<int> keptOnScreen (juce::Rectangle<int> bounds, juce::Rectangle<int> before) const;

    /** The window's sizes on the editor's rules for the widths from one to the other that have the least and the most
        width for their height.
    */
    std::pair<juce::Rectangle<int>, juce::Rectangle<int>> extremeProportions (int fromWidth, int toWidth);
    juce::Point<int> restoredPosition (const juce::PropertySet&) const;

    juce::AudioProcessor& processor;
    std::unique_ptr<juce::AudioProcessorEditor> editor;
    std::function<void()> onClose;
    platform::WindowSizeHints sizeHints { *this };
    platform::WaitingWindowEvents waitingEvents;

    /** Where the window was before its latest change of size, to tell which of its edges were moved. */
    juce::Rectangle<int> lastBounds;

    /** The bounds to ask the window manager for: the editor's size with the window's border, on the screen. */
    juce::Rectangle<int> wantedBounds;

    bool fittingEditor = false;

    JUCE_DECLARE_NON_COPYABLE (StandaloneWindow)
};

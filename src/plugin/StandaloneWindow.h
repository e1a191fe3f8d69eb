#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <functional>
#include <memory>

/** The standalone application's one window. It holds nothing but the instance's editor, and takes the editor's size
    limits as its own, so that dragging its frame resizes the editor as a host's window would. It reopens where it was
    last left, on whatever screen still shows it. Message thread only.
*/
class StandaloneWindow final : public juce::DocumentWindow
{
public:
    /** Opens the processor's editor in a new window, placed as the settings say. The close button calls onClose. */
    StandaloneWindow (juce::AudioProcessor&, const juce::PropertySet& settings, std::function<void()> onClose);
    ~StandaloneWindow() override;

    /** Notes where the window is, for the next run. */
    void storePosition (juce::PropertySet& settings) const;

    void closeButtonPressed() override;

private:
    /** The editor's own constrainer, asked about the window's content area inside the frame. */
    class EditorConstrainer final : public juce::ComponentBoundsConstrainer
    {
    public:
        explicit EditorConstrainer (StandaloneWindow& owner) : window (owner) {}

        void checkBounds (juce::Rectangle<int>& bounds,
                          const juce::Rectangle<int>& previousBounds,
                          const juce::Rectangle<int>& limits,
                          bool isStretchingTop,
                          bool isStretchingLeft,
                          bool isStretchingBottom,
                          bool isStretchingRight) override;

    private:
        StandaloneWindow& window;
    };

    juce::BorderSize<int> frameAroundEditor();
    juce::Point<int> restoredPosition (const juce::PropertySet&) const;

    juce::AudioProcessor& processor;
    std::unique_ptr<juce::AudioProcessorEditor> editor;
    EditorConstrainer constrainer { *this };
    std::function<void()> onClose;

    JUCE_DECLARE_NON_COPYABLE (StandaloneWindow)
};

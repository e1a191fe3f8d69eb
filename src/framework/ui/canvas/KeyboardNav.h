#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace tarvik
{
/** Gives the keyboard focus to an editor once, as soon as it shows, so that keys work in a standalone application
    without a click first. Its owner starts the timer; if by then anything in the editor holds the focus it is left
    there. The editor must outlive it. Message thread only.
*/
class KeyboardNav : public juce::Timer
{
public:
    static constexpr int intervalMs = 50;

    explicit KeyboardNav (juce::Component& editorToFocus) : editor (editorToFocus) {}

    /** Waits while the editor is not showing; then, unless the editor or a child has the focus, the first component of
        the editor's focus order takes it, and the timer stops.
    */
    void timerCallback() override;

private:
    juce::Component& editor;
};
} // namespace tarvik

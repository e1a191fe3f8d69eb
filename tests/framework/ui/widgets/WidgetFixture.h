#pragma once

#include "../theme/ThemeFixture.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace test
{
/** A window of its own, 1200 pixels square, with the component in it, that receives mouse and key events as the window
   system delivers them, and a Windows key that the test holds down or lets go.
*/
class WidgetWindow
{
public:
    explicit WidgetWindow (juce::Component& content);
    ~WidgetWindow();

    /** Holds a Windows key down, or lets it go, as far as the controls can tell. */
    void holdWindowsKey (bool held) { windowsKeyHeld = held; }

    /** The left button goes down at the point of the window, with the keyboard modifiers. */
    void press (juce::Point<float> at, juce::ModifierKeys keys = {});

    /** The mouse moves with the left button down; the modifiers may have changed meanwhile. */
    void dragTo (juce::Point<float> to, juce::ModifierKeys keys = {});

    /** The left button comes up. */
    void release (juce::ModifierKeys keys = {});

    /** A press and a release at the point. Clicks come a second apart, so that two never make a double click. */
    void click (juce::Point<float> at, juce::ModifierKeys keys = {});

    /** Two clicks in quick succession. */
    void doubleClick (juce::Point<float> at, juce::ModifierKeys keys = {});

    /** A key press, at the component with keyboard focus and then up through its parents. */
    bool pressKey (const juce::KeyPress& key);

    HeadlessWindow window;

private:
    void send (juce::Point<float> at, juce::ModifierKeys mods, int millisecondsLater);

    juce::Point<float> position;
    juce::int64 eventTime = 0;
    bool windowsKeyHeld = false;
};
} // namespace test

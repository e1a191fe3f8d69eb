#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace tarvik
{
/** How the framework's controls read the modifier keys. Ctrl with a Windows key held is the host's own control chord:
    a press made with it belongs to the host, and the control ignores it. Message thread only.
*/

/** Whether a Windows key, left or right, is down at this moment, as the keyboard reports it now. */
bool isWindowsKeyDown();

/** Replaces the reading of the Windows keys, for tests that cannot press them; an empty function puts the keyboard's
    own reading back.
*/
void setWindowsKeyReader (std::function<bool()> reader);

/** Ctrl among the modifiers and a Windows key down: the host's chord. */
bool isHostChord (const juce::ModifierKeys& mods);

/** Whether a drag or key press is to move a control finely: Ctrl alone, or Shift or a Windows key without Ctrl. Ctrl
    with a Windows key is the host's chord and never fine.
*/
bool fineAdjustModifierHeld (const juce::ModifierKeys& mods);
} // namespace tarvik

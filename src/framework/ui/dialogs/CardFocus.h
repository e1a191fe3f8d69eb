#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace tarvik
{
/** For a card that keeps the Tab key among its children: when the card itself has the focus, Tab gives it to its first
    child that takes the focus and Shift-Tab to its last, and the key is used. Otherwise nothing happens and the key is
    left to the window system, which moves the focus round the children. Message thread.
*/
bool tabIntoChildren (juce::Component& card, const juce::KeyPress& key);
} // namespace tarvik

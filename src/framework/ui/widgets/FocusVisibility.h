#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace tarvik
{
/** Writes the focus-visibility property (focusVisibleId) of a component that has just gained keyboard focus: true when
    the focus came by the Tab key, false when by a mouse click, and, when code moved it, whatever was written last by
    any component, so that focus passed on by code keeps the look the user last chose. Message thread only.
*/
void noteFocusCause (juce::Component& c, juce::Component::FocusChangeType cause);
} // namespace tarvik

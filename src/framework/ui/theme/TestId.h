#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace tarvik
{
/** Names the component for tests that drive the interface from outside: sets its property "test-id", and its component
    id too unless it has one. Message thread.
*/
void setTestId (juce::Component& c, juce::StringRef id);
} // namespace tarvik

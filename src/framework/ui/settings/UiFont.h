#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace tarvik
{
/** The font the settings card draws with, of the height in design units: the theme's regular or strong font, scaled by
    the UI scale, when the component's look and feel is the framework's; else the embedded regular or strong typeface
    at the height. Message thread.
*/
juce::Font uiFont (juce::Component& c, float height, bool strong);
} // namespace tarvik

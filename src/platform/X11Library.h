#pragma once

// For the files that talk to the X server. Each defines JUCE_GUI_BASICS_INCLUDE_XHEADERS before its first include, so
// that the X headers come with the graphics library's, and their macros reach no other file.
#include <juce_gui_basics/juce_gui_basics.h>

namespace platform
{
/** The graphics library's own connection to the X server. It exists once the first window or display query has made
    it; before that, and where there is no window system, it is null. Message thread only.
*/
::Display* graphicsDisplay();

/** A function of the X library that the graphics library has opened, or null when it has not. The graphics library
    opens libX11 itself, at run time, so that a host without a window system can still load the module; the same copy
    is used here, since linking the library would make it a requirement of loading. Any thread.
*/
void* findX11Function (const char* name);
} // namespace platform

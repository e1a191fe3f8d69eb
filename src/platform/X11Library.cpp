// Reaches the X connection and the X library that the process already has, creating and loading
// neither.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "platform/X11Library.h"

#include <dlfcn.h>

namespace platform
{
::Display* graphicsDisplay()
{
    auto* const windowSystem = juce::XWindowSystem::getInstanceWithoutCreating();
    return windowSystem != nullptr ? windowSystem->getDisplay() : nullptr;
}

void* findX11Function (const char* name)
{
    // RTLD_NOLOAD gives a handle only when the library is already loaded.
    for (const auto* library : { "libX11.so.6", "libX11.so" })
        if (auto* const handle = dlopen (library, RTLD_LAZY | RTLD_NOLOAD))
            return dlsym (handle, name);

    return nullptr;
}
} // namespace platform

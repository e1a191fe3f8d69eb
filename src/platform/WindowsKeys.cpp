// The one file that talks to the X server, so that its headers' macros reach nothing else.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "platform/WindowsKeys.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <dlfcn.h>

#include <array>

namespace platform
{
namespace
{
using QueryKeymap = int (*) (::Display*, char[32]);

/** The graphics library opens libX11 itself, at run time, so that a host without a window system can still load the
    module. The same copy is used here: linking the library would make it a requirement of loading.
*/
QueryKeymap findQueryKeymap()
{
    for (const auto* name : { "libX11.so.6", "libX11.so" })
        if (auto* library = dlopen (name, RTLD_LAZY | RTLD_NOLOAD))
            return reinterpret_cast<QueryKeymap> (dlsym (library, "XQueryKeymap"));

    return nullptr;
}
} // namespace

bool isWindowsKeyDown()
{
    // The graphics library's own connection: it exists once the first window or display query has made it. Without
    // one there is no keyboard to ask.
    auto* const windowSystem = juce::XWindowSystem::getInstanceWithoutCreating();
    auto* const display = windowSystem != nullptr ? windowSystem->getDisplay() : nullptr;
    static const auto queryKeymap = findQueryKeymap();

    if (display == nullptr || queryKeymap == nullptr)
        return false;

    const juce::XWindowSystemUtilities::ScopedXLock lock;
    std::array<char, 32> keys {};
    queryKeymap (display, keys.data());

    for (const auto keySym : { XK_Super_L, XK_Super_R })
    {
        const auto code = static_cast<unsigned> (juce::X11Symbols::getInstance()->xKeysymToKeycode (display, keySym));
        const auto bits = static_cast<unsigned char> (keys[code / 8]);

        if (code != 0 && (bits & (1u << (code % 8))) != 0)
            return true;
    }

    return false;
}
} // namespace platform

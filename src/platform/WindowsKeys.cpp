// Fetches the state of the whole keyboard from the X server in one request, then looks up the two
// Super keys in it by their key codes.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "platform/WindowsKeys.h"
#include "platform/X11Library.h"

#include <array>

namespace platform
{
namespace
{
using QueryKeymap = int (*) (::Display*, char[32]);
} // namespace

bool isWindowsKeyDown()
{
    // Without a connection there is no keyboard to ask.
    auto* const display = graphicsDisplay();
    static const auto queryKeymap = reinterpret_cast<QueryKeymap> (findX11Function ("XQueryKeymap"));

    if (display == nullptr || queryKeymap == nullptr)
        return false;

    const juce::XWindowSystemUtilities::ScopedXLock lock;
    std::array<char, 32> keys {};
    queryKeymap (display, keys.data());

    for (const auto keySym : { XK_Super_L, XK_Super_R })
    {
        const auto code = static_cast<unsigned> (juce::X11Symbols::getInstance()->xKeysymToKeycode (display, keySym));
        // The map holds one bit per key code, eight to a byte: code 133 is bit 5 of byte 16.
        const auto bits = static_cast<unsigned char> (keys[code / 8]);

        // Code 0 means that no key carries this keysym, so its bit says nothing.
        if (code != 0 && (bits & (1u << (code % 8))) != 0)
            return true;
    }

    return false;
}
} // namespace platform

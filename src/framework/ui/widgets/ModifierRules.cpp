/*
 * Both modifier rules read the Windows keys through isWindowsKeyDown, which asks an installed
 * reader first and the platform otherwise, so a replaced reader steers them too.
 */
#include "framework/ui/widgets/ModifierRules.h"

#include "platform/WindowsKeys.h"

namespace tarvik
{
namespace
{
std::function<bool()>& replacementReader()
{
    static std::function<bool()> reader;
    return reader;
}
} // namespace

bool isWindowsKeyDown()
{
    if (const auto& reader = replacementReader())
        return reader();

    return platform::isWindowsKeyDown();
}

void setWindowsKeyReader (std::function<bool()> reader)
{
    replacementReader() = std::move (reader);
}

bool isHostChord (const juce::ModifierKeys& mods)
{
    return mods.isCtrlDown() && isWindowsKeyDown();
}

bool fineAdjustModifierHeld (const juce::ModifierKeys& mods)
{
    const auto windowsKey = isWindowsKeyDown();
    // Once Ctrl is held Shift changes nothing: Ctrl with Shift is fine, unless a Windows key is
    // down.
    return mods.isCtrlDown() ? ! windowsKey : (windowsKey || mods.isShiftDown());
}
} // namespace tarvik

#pragma once

namespace platform
{
/** Asks the window system whether either Windows key (Super_L or Super_R) is down. False where there is no window
    system to ask, or it has not been opened yet. Message thread only.
*/
bool isWindowsKeyDown();
} // namespace platform

/*
 * Polls until the editor is showing, then places the keyboard focus inside it once and stops its
 * own timer.
 */
#include "framework/ui/canvas/KeyboardNav.h"

namespace tarvik
{
void KeyboardNav::timerCallback()
{
    if (! editor.isShowing())
        return;

    if (! editor.hasKeyboardFocus (true))
        if (const auto traverser = editor.createFocusTraverser())
            if (auto* const first = traverser->getDefaultComponent (&editor))
                first->grabKeyboardFocus();

    stopTimer();
}
} // namespace tarvik

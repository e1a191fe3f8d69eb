#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace platform
{
/** The sizes that a top-level window may take, in logical pixels. They are those of what the window holds, without the
    frame that the window manager draws around it.
*/
struct WindowSizeLimits
{
    int minWidth = 1, minHeight = 1, maxWidth = 1, maxHeight = 1;

    /** The narrowest and the widest of the sizes that the window may take, by width over height: every size has a
        proportion between theirs. Either empty keeps none.
    */
    juce::Rectangle<int> narrowest, widest;

    bool operator== (const WindowSizeLimits&) const = default;
};

/** Tells the window manager which sizes a top-level window may take, for as long as this exists. Dragging the frame,
    maximising and the manager's own placement then keep to them, as far as the manager honours such hints.

    The graphics library tells the manager a window's size and place afresh each time it sets them, which it also does
    by itself, when it first draws the window after a pause, and that would replace what the manager was told of the
    limits: they go along with all of it. Nothing happens without a window system. Message thread only.
*/
class WindowSizeHints
{
public:
    explicit WindowSizeHints (juce::Component& window);
    ~WindowSizeHints();

    /** Tells the manager these limits, unless they are those it has. */
    void setLimits (const WindowSizeLimits&);

private:
    juce::Component& window;

    JUCE_DECLARE_NON_COPYABLE (WindowSizeHints)
};

/** Asks the window manager to give the peer's window this size, in logical pixels, without the frame. Unlike setting
   the window's bounds, this leaves the window's own idea of its size as it is until the manager answers; a manager that
    refuses leaves nothing to undo. Nothing happens without a window system. Message thread only.
*/
void requestWindowSize (juce::ComponentPeer&, int width, int height);

/** Asks the window manager to give the peer's window this place and size, in logical pixels on the screen, without the
    frame, which goes around it. As with requestWindowSize(), the window's own idea of its bounds stays as it is until
    the manager answers. Nothing happens without a window system. Message thread only.
*/
void requestWindowBounds (juce::ComponentPeer&, juce::Rectangle<int> bounds);
} // namespace platform

#pragma once

#include <juce_events/juce_events.h>

namespace platform
{
/** Sees that the graphics library handles every event that the X server sends, however it was read in.

    The library reads the server's events when its connection to the server wakes the message loop. But any call that
    waits for an answer from the server reads in whatever events have arrived meanwhile, and the library and the
    product make such calls from timers too: asking where the pointer is, whether a paint has reached the screen, or
    what the window manager knows of a window. Events read in that way wait in the X library's queue, with nothing
    left on the connection to wake the loop, and a window that was resized or uncovered at that moment stays drawn at
    its old size, over the blank of its new area, until the next event comes, such as a move of the pointer. While
    this exists, it looks for such events every frame and hands them to the library's own handler. Nothing happens
    without a window system. Message thread only.
*/
class WaitingWindowEvents final : private juce::Timer
{
public:
    WaitingWindowEvents();
    ~WaitingWindowEvents() override;

private:
    void timerCallback() override;

    JUCE_DECLARE_NON_COPYABLE (WaitingWindowEvents)
};
} // namespace platform

#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "platform/WaitingWindowEvents.h"
#include "platform/X11Library.h"

// The library's way to run its handler for a connection, which its plug-in wrappers use; the header was renamed in 8.
#if __has_include(<juce_events/native/juce_EventLoopInternal_linux.h>)
    #include <juce_events/native/juce_EventLoopInternal_linux.h>
#else
    #include <juce_events/native/juce_linux_EventLoopInternal.h>
#endif

namespace platform
{
namespace
{
/** A frame at 60 Hz: a size change that was read in unseen is drawn no later than the next frame would have been. */
constexpr int checkIntervalMs = 16;
} // namespace

WaitingWindowEvents::WaitingWindowEvents()
{
    startTimer (checkIntervalMs);
}

WaitingWindowEvents::~WaitingWindowEvents()
{
    stopTimer();
}

void WaitingWindowEvents::timerCallback()
{
    auto* const display = graphicsDisplay();

    if (display == nullptr)
        return;

    auto* const x11 = juce::X11Symbols::getInstance();
    int waiting = 0;

    {
        const juce::XWindowSystemUtilities::ScopedXLock lock;
        waiting = x11->xEventsQueued (display, QueuedAlready);
    }

    // The library's handler for its connection takes every event that waits, as it does when the connection wakes it.
    if (waiting > 0)
        juce::LinuxEventLoopInternal::invokeEventLoopCallbackForFd (x11->xConnectionNumber (display));
}
} // namespace platform

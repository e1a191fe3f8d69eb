/*
 * A non-blocking pipe joins the signal handler to the message loop: the handler writes a byte, and
 * the loop, woken by the read end, empties the pipe and runs the callback. The pipe's ends and the
 * previous signal actions are file-wide, since a signal handler is given no object to work on.
 */
#include "platform/TerminationRequests.h"

#include <juce_events/juce_events.h>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace platform
{
namespace
{
constexpr std::array watchedSignals { SIGTERM, SIGHUP };

/** A handler may do next to nothing: it writes a byte into a pipe, and the message loop, which watches the pipe's
    other end, does the rest.
*/
int pipeEnds[2] { -1, -1 };
std::array<struct sigaction, watchedSignals.size()> previousActions {};

void noteSignal (int)
{
    // write() may change errno, which the interrupted code may be about to read.
    const auto savedErrno = errno;
    const char byte = 1;
    // A full pipe drops the byte without blocking; the bytes already in it wake the loop just as
    // well.
    [[maybe_unused]] const auto written = ::write (pipeEnds[1], &byte, 1);
    errno = savedErrno;
}

void drain (int fd)
{
    char bytes[64];

    // Reads until the pipe is empty, so several signals that come before the loop runs end in one
    // call of onRequest.
    while (::read (fd, bytes, sizeof (bytes)) > 0)
    {
    }
}
} // namespace

TerminationRequests::TerminationRequests (std::function<void()> callback) : onRequest (std::move (callback))
{
    jassert (pipeEnds[0] < 0); // one at a time

    if (::pipe2 (pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
    {
        pipeEnds[0] = pipeEnds[1] = -1;
        return;
    }

    juce::LinuxEventLoop::registerFdCallback (pipeEnds[0],
                                              [this] (int fd)
                                              {
                                                  drain (fd);

                                                  if (onRequest)
                                                      onRequest();
                                              });

    struct sigaction action
    {
    };
    action.sa_handler = noteSignal;
    sigemptyset (&action.sa_mask);
    action.sa_flags = SA_RESTART;

    // The handlers go in last, once the pipe and its callback are ready for what they write.
    for (size_t i = 0; i < watchedSignals.size(); ++i)
        sigaction (watchedSignals[i], &action, &previousActions[i]);
}

TerminationRequests::~TerminationRequests()
{
    if (pipeEnds[0] < 0)
        return;

    // The earlier handling returns before the pipe closes, so that noteSignal() cannot write to a
    // closed or reused descriptor.
    for (size_t i = 0; i < watchedSignals.size(); ++i)
        sigaction (watchedSignals[i], &previousActions[i], nullptr);

    juce::LinuxEventLoop::unregisterFdCallback (pipeEnds[0]);
    ::close (pipeEnds[0]);
    ::close (pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}
} // namespace platform

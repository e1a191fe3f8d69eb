#pragma once

#include <functional>

namespace platform
{
/** Turns the system's requests to end the process (SIGTERM, and SIGHUP when the session that started it goes) into a
    call on the message thread, so that an application can save its work and quit in its own time instead of dying on
    the spot. The signals' previous handling returns when this goes. One at a time; message thread only.
*/
class TerminationRequests
{
public:
    explicit TerminationRequests (std::function<void()> onRequest);
    ~TerminationRequests();

    TerminationRequests (const TerminationRequests&) = delete;
    TerminationRequests& operator= (const TerminationRequests&) = delete;

private:
    std::function<void()> onRequest;
};
} // namespace platform

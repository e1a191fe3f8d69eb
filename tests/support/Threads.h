#pragma once

#include <chrono>
#include <functional>
#include <initializer_list>

// A test's own thread is the message thread. All but the last of these are for that thread.

namespace test
{
/** Delivers the messages that are waiting, and any that those post. */
void dispatchPendingMessages();

/** Delivers messages until the condition holds. Returns false if it still does not after a very long time. */
bool dispatchMessagesUntil (const std::function<bool()>& condition);

/** Turns the message loop as an application does, asleep until each next event, for the given time. What a window
    costs in processor time can only be seen this way: dispatchMessagesUntil() never sleeps.
*/
void runMessageLoopFor (std::chrono::milliseconds duration);

/** Runs a job on another thread and waits for it. No messages are delivered meanwhile. */
void runOnAnotherThread (const std::function<void()>& job);

/** Runs each job on a thread of its own, and delivers messages until all have ended. */
void runConcurrently (std::initializer_list<std::function<void()>> jobs);

/** For one of those jobs: has the message thread run something, and waits for it. */
void runOnMessageThread (const std::function<void()>& job);
} // namespace test

#include "support/Threads.h"

#include <juce_events/juce_events.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

namespace juce
{
// No header declares this, and the public way to turn the loop needs modal loops, which a plug-in is built without.
#if JUCE_MAJOR_VERSION >= 8
namespace detail
{
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace detail

using detail::dispatchNextMessageOnSystemQueue;
#else
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
#endif
} // namespace juce

namespace test
{
void dispatchPendingMessages()
{
    while (juce::dispatchNextMessageOnSystemQueue (true))
    {
    }
}

bool dispatchMessagesUntil (const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes (1);

    while (! condition())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;

        if (! juce::dispatchNextMessageOnSystemQueue (true))
            std::this_thread::yield();
    }

    return true;
}

void runMessageLoopFor (std::chrono::milliseconds duration)
{
    // A timer's message wakes the loop up often enough to see the end in time.
    struct WakeUp final : juce::Timer
    {
        void timerCallback() override {}
    } wakeUp;

    wakeUp.startTimer (50);
    const auto end = std::chrono::steady_clock::now() + duration;

    while (std::chrono::steady_clock::now() < end)
        juce::dispatchNextMessageOnSystemQueue (false);
}

void runOnAnotherThread (const std::function<void()>& job)
{
    std::thread (job).join();
}

void runConcurrently (std::initializer_list<std::function<void()>> jobs)
{
    std::atomic<size_t> numEnded { 0 };
    std::vector<std::jthread> threads;

    for (const auto& job : jobs)
    {
        threads.emplace_back (
            [&]
            {
                job();
                ++numEnded;
            });
    }

    dispatchMessagesUntil ([&] { return numEnded == jobs.size(); });
}

void runOnMessageThread (const std::function<void()>& job)
{
    const auto task = std::make_shared<std::packaged_task<void()>> (job);
    const auto done = task->get_future();
    juce::MessageManager::callAsync ([task] { (*task)(); });
    done.wait();
}
} // namespace test

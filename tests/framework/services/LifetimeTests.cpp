/*
 * Checks two guards against callbacks that outlast their owner: a token that drops what was posted
 * through it once it is gone, and a timer whose destructor waits for a callback in progress.
 */
#include "framework/services/GuardedTimer.h"
#include "support/Threads.h"

#include <gtest/gtest.h>

#include <thread>

TEST (LifetimeToken, APostedCallbackRunsOnlyWhileTheTokenExists)
{
    int numCalls = 0;
    std::optional<tarvik::LifetimeToken> token (std::in_place);

    token->post ([&] { ++numCalls; });
    test::dispatchPendingMessages();
    // This one is still pending when the token goes, so the count has to stay at 1.
    token->post ([&] { ++numCalls; });
    token.reset();
    test::dispatchPendingMessages();

    EXPECT_EQ (numCalls, 1);
}

TEST (GuardedTimer, DestroyingItOnAnotherThreadWaitsForItsCallback)
{
    std::atomic<bool> inCallback { false }, destroying { false };

    const auto callback = [&]
    {
        inCallback = true;
        inCallback.notify_all();
        // Holds the callback open until the other thread is about to destroy the timer; otherwise
        // the two might not overlap at all.
        destroying.wait (false);

        // Gives a destructor that does not wait every chance to overtake.
        for (int i = 0; i < 1000; ++i)
            std::this_thread::yield();

        inCallback = false;
    };

    std::optional<tarvik::GuardedTimer> timer (std::in_place, 1000, callback);

    const auto destroy = [&]
    {
        inCallback.wait (false);
        destroying = true;
        destroying.notify_all();
        timer.reset();
        // The callback clears the flag as its last act, so finding it set means that reset
        // returned too early.
        EXPECT_FALSE (inCallback);
    };

    test::runConcurrently ({ destroy });
    test::dispatchPendingMessages();
}

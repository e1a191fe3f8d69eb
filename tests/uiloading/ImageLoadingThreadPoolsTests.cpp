/*
 * Checks the two shared pools that load images in parallel: each is a single instance with one
 * thread per CPU, and runOnPool returns once its own tasks are done, whatever else is queued. The
 * second test proves this by parking a foreign job on one thread, running 64 tasks beside it and
 * then letting the job go.
 */
#include "uiloading/ImageLoadingThreadPools.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace TarvikLabs::UILoading::test
{
TEST (ImageLoadingThreadPools, ExistFromTheStartWithAThreadPerCpu)
{
    std::shared_ptr<PackedImageLoadingThreadPool> fromOtherThread;
    // Asks for the instance from two threads at nearly the same time. The join must come before
    // the comparison, as the other thread writes fromOtherThread.
    std::thread other ([&] { fromOtherThread = PackedImageLoadingThreadPool::getInstance(); });
    const auto packed = PackedImageLoadingThreadPool::getInstance();
    other.join();

    EXPECT_EQ (packed, fromOtherThread);
    EXPECT_EQ (packed->getNumThreads(), juce::SystemStats::getNumCpus());
    EXPECT_EQ (SharedImageLoadingThreadPool::getInstance()->getNumThreads(), juce::SystemStats::getNumCpus());
    // The pools are of different types, so both pointers are converted to the common base before
    // they can be compared.
    EXPECT_NE (static_cast<juce::ThreadPool*> (packed.get()),
               static_cast<juce::ThreadPool*> (SharedImageLoadingThreadPool::getInstance().get()));
}

TEST (ImageLoadingThreadPools, ACallerWaitsForItsOwnTasksOnly)
{
    auto& pool = *PackedImageLoadingThreadPool::getInstance();
    // The parked job takes up one thread, so there must be another in the pool to work on the 64
    // tasks.
    ASSERT_GE (pool.getNumThreads(), 2);

    // Someone else's task, which holds a thread until we say so. It says when the pool has deleted it, as the pool
    // may still be doing so after it has left the queue, and a job alive at exit is reported as leaked.
    struct OthersTask final : juce::ThreadPoolJob
    {
        OthersTask (juce::WaitableEvent& releaseEvent, std::atomic<bool>& endedFlag, juce::WaitableEvent& deletedEvent)
            : juce::ThreadPoolJob ("Someone else's"),
              release (releaseEvent),
              ended (endedFlag),
              deleted (deletedEvent)
        {
        }

        ~OthersTask() override { deleted.signal(); }

        JobStatus runJob() override
        {
            // The timeout of 20 seconds lets the job end by itself if the signal never comes.
            release.wait (20000);
            ended = true;
            return jobHasFinished;
        }

        juce::WaitableEvent& release;
        std::atomic<bool>& ended;
        juce::WaitableEvent& deleted;
    };

    juce::WaitableEvent release;
    juce::WaitableEvent othersTaskDeleted;
    std::atomic<bool> othersTaskEnded { false };
    // The second argument makes the pool own the job and delete it after it has run, which fires
    // the destructor's signal.
    pool.addJob (new OthersTask (release, othersTaskEnded, othersTaskDeleted), true);

    std::vector<int> done (64, 0);
    // Each task writes one element of its own, so no lock is needed. Storing i + 1 tells finished
    // tasks from the initial 0.
    runOnPool (pool, 64, [&] (int i) { done[static_cast<size_t> (i)] = i + 1; });

    EXPECT_FALSE (othersTaskEnded) << "the wait did not end with everyone's tasks";

    for (int i = 0; i < 64; ++i)
        ASSERT_EQ (done[static_cast<size_t> (i)], i + 1);

    release.signal();

    // The job refers to the events and the flag on this stack, so the test may not return before
    // the job has been deleted.
    ASSERT_TRUE (othersTaskDeleted.wait (20000));

    EXPECT_TRUE (othersTaskEnded);
    // With a count of zero the call must return at once without running the function.
    runOnPool (pool, 0, [] (int) { FAIL(); });
}
} // namespace TarvikLabs::UILoading::test

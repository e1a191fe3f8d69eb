#include "uiloading/ImageLoadingThreadPools.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace TarvikLabs::UILoading::test
{
TEST (ImageLoadingThreadPools, ExistFromTheStartWithAThreadPerCpu)
{
    std::shared_ptr<PackedImageLoadingThreadPool> fromOtherThread;
    std::thread other ([&] { fromOtherThread = PackedImageLoadingThreadPool::getInstance(); });
    const auto packed = PackedImageLoadingThreadPool::getInstance();
    other.join();

    EXPECT_EQ (packed, fromOtherThread);
    EXPECT_EQ (packed->getNumThreads(), juce::SystemStats::getNumCpus());
    EXPECT_EQ (SharedImageLoadingThreadPool::getInstance()->getNumThreads(), juce::SystemStats::getNumCpus());
    EXPECT_NE (static_cast<juce::ThreadPool*> (packed.get()),
               static_cast<juce::ThreadPool*> (SharedImageLoadingThreadPool::getInstance().get()));
}

TEST (ImageLoadingThreadPools, ACallerWaitsForItsOwnTasksOnly)
{
    auto& pool = *PackedImageLoadingThreadPool::getInstance();
    ASSERT_GE (pool.getNumThreads(), 2);

    // Someone else's task, which holds a thread until we say so.
    juce::WaitableEvent release;
    std::atomic<bool> othersTaskEnded { false };
    pool.addJob (
        [&]
        {
            release.wait (20000);
            othersTaskEnded = true;
        });

    std::vector<int> done (64, 0);
    runOnPool (pool, 64, [&] (int i) { done[static_cast<size_t> (i)] = i + 1; });

    EXPECT_FALSE (othersTaskEnded) << "the wait did not end with everyone's tasks";

    for (int i = 0; i < 64; ++i)
        ASSERT_EQ (done[static_cast<size_t> (i)], i + 1);

    release.signal();

    while (pool.getNumJobs() > 0)
        std::this_thread::yield();

    EXPECT_TRUE (othersTaskEnded);
    runOnPool (pool, 0, [] (int) { FAIL(); });
}
} // namespace TarvikLabs::UILoading::test

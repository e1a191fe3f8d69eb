#include "uiloading/ImageLoadingThreadPools.h"

#include <latch>
#include <thread>

extern "C" const int tarvikImageLoadingPoolsAnchor = 0;

namespace TarvikLabs::UILoading
{
namespace
{
/** The pools start before JUCE's own statics may have been made, so they ask the system rather than JUCE, whose answer
    goes through a stream that registers itself in one of those statics.
*/
int numLogicalCpus()
{
    return std::max (1, static_cast<int> (std::thread::hardware_concurrency()));
}

/** Hands out the pool of one kind that is alive, making one when none is. */
template <typename Pool>
std::shared_ptr<Pool> getLivePool()
{
    struct Holder
    {
        juce::SpinLock lock;
        std::weak_ptr<Pool> pool;
    };

    static Holder holder;
    const juce::SpinLock::ScopedLockType lock (holder.lock);

    if (auto live = holder.pool.lock())
        return live;

    auto made = std::make_shared<Pool>();
    holder.pool = made;
    return made;
}

// Held from module load to unload, so that a long sequence never waits for threads to start, and a module that is
// unloaded leaves no thread behind.
const auto packedPool = PackedImageLoadingThreadPool::getInstance();
const auto sharedPool = SharedImageLoadingThreadPool::getInstance();
} // namespace

PackedImageLoadingThreadPool::PackedImageLoadingThreadPool() : juce::ThreadPool (numLogicalCpus()) {}

std::shared_ptr<PackedImageLoadingThreadPool> PackedImageLoadingThreadPool::getInstance()
{
    return getLivePool<PackedImageLoadingThreadPool>();
}

SharedImageLoadingThreadPool::SharedImageLoadingThreadPool() : juce::ThreadPool (numLogicalCpus()) {}

std::shared_ptr<SharedImageLoadingThreadPool> SharedImageLoadingThreadPool::getInstance()
{
    return getLivePool<SharedImageLoadingThreadPool>();
}

namespace
{
/** One task of a batch. It counts itself done when the pool deletes it, not when it has run: a job that the caller
    stopped waiting for would otherwise still be alive when the caller moves on, or when the process ends.
*/
class BatchJob final : public juce::ThreadPoolJob
{
public:
    BatchJob (const std::function<void (int)>& taskToRun, int taskIndex, std::latch& batchDone)
        : juce::ThreadPoolJob ("Image decoding"),
          task (taskToRun),
          index (taskIndex),
          done (batchDone)
    {
    }

    ~BatchJob() override { done.count_down(); }

    JobStatus runJob() override
    {
        task (index);
        return jobHasFinished;
    }

private:
    const std::function<void (int)>& task;
    const int index;
    std::latch& done;
};
} // namespace

void runOnPool (juce::ThreadPool& pool, int count, const std::function<void (int)>& task)
{
    if (count <= 0)
        return;

    std::latch done (count);

    for (int i = 0; i < count; ++i)
        pool.addJob (new BatchJob (task, i, done), true);

    done.wait();
}
} // namespace TarvikLabs::UILoading

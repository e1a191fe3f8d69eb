#pragma once

#include <juce_core/juce_core.h>

#include <functional>
#include <memory>

namespace TarvikLabs::UILoading
{
/** The process's pool for decoding the frame sequences of packed assets: one thread per logical CPU, made when the
    module loads and stopped when it unloads. Any thread.
*/
struct PackedImageLoadingThreadPool : public juce::ThreadPool
{
    PackedImageLoadingThreadPool();

    static std::shared_ptr<PackedImageLoadingThreadPool> getInstance();
};

/** The same for the frame sequences of compiled-in resources. Any thread. */
struct SharedImageLoadingThreadPool : public juce::ThreadPool
{
    SharedImageLoadingThreadPool();

    static std::shared_ptr<SharedImageLoadingThreadPool> getInstance();
};

/** Runs task (i) on the pool for every i below count and returns once they have all run. It waits for these tasks
    only, never for those that other callers have queued on the same pool. Any thread but the pool's own.
*/
void runOnPool (juce::ThreadPool&, int count, const std::function<void (int)>& task);
} // namespace TarvikLabs::UILoading

/** Defined beside the pools, so that naming it at link time keeps their start-up in a module that calls nothing else
    of this library yet.
*/
extern "C" const int tarvikImageLoadingPoolsAnchor;

#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace TarvikLabs::ImageResampler
{
/** Keeps copies of a component's frames resampled to its exact pixel size, so that at 100 % display scale they are
    drawn 1:1. The copies are made on the process's one resampling thread, 500 ms after the last resize, and swapped in
    on the message thread; until then the source frames are drawn scaled.

    The picture components derive from it, after juce::Component so that the owner outlives it: they pass themselves
    as the owner and fill sourceFrames in their own constructor. Message thread only.
*/
class DeferredImageResampler : public juce::ComponentListener, private juce::Timer
{
public:
    /** The process's single resampling thread, made on first use and kept until the module unloads, so that no
        resampler's destructor ever waits for it. The system shows it as "Image Resamplin", the 15 characters of its
        name that Linux keeps. Any thread.
    */
    struct ImageResamplingThreadPool : public juce::ThreadPool
    {
        ImageResamplingThreadPool();

        static std::shared_ptr<ImageResamplingThreadPool> getInstance();
    };

    /** The mask clips every resampled copy to where it is not fully transparent; a null mask clips nothing. */
    DeferredImageResampler (juce::Component& owner, juce::Image mask);
    ~DeferredImageResampler() override;

    void componentMovedOrResized (juce::Component&, bool wasMoved, bool wasResized) override;

    /** Draws frame frameIndex: the resampled copy on a display at 100 % once it is ready, else the source frame
        stretched over getDrawArea().
    */
    void drawFrame (juce::Graphics&, int frameIndex);

    /** The display that shows the owner, or null (and a line in the log) when none can be found. */
    const juce::Displays::Display* findDisplay() const;

    /** The owner's drawing area (see UILoading::getDrawArea). */
    juce::Rectangle<float> getDrawArea() const;

    /** Queues a resampling job when the owner has a size and sits on a display at 100 %. */
    void startResampling();

    /** True when the resampled copies match the owner's current size. */
    bool isResampled() const noexcept { return resampled; }

    /** One per source frame once isResampled(); a frame that could not be resampled is null. */
    const juce::OwnedArray<juce::Image>& getResampledFrames() const noexcept { return resampledFrames; }

    /** source resized to exactly width x height with Lanczos-3, then made transparent black wherever the mask,
        stretched to the same size, has alpha 0. Null when the size is empty or the source is null or of an unknown
        format. Any thread.
    */
    static juce::Image resizeWithMask (const juce::Image& source, const juce::Image& mask, int width, int height);

    /** The frames as loaded; the deriving component fills them. */
    juce::OwnedArray<juce::Image> sourceFrames;

protected:
    /** Queues a job for the owner's current size, whatever the display: the step of startResampling() after its
        checks.
    */
    void queueResamplingJob();

    juce::Component& owner;

private:
    class ResamplingJob;
    struct JobSelector;

    void timerCallback() override;
    void cancelOwnJobs();
    void acceptResult (std::uint64_t jobGeneration, int width, int height, std::vector<juce::Image> frames);

    juce::OwnedArray<juce::Image> resampledFrames;
    juce::Image mask;
    bool resampled = false;
    std::shared_ptr<ImageResamplingThreadPool> threadPool;
    const std::uint64_t resamplerId;
    std::uint64_t generation = 0;

    JUCE_DECLARE_WEAK_REFERENCEABLE (DeferredImageResampler)
    JUCE_DECLARE_NON_COPYABLE (DeferredImageResampler)
};
} // namespace TarvikLabs::ImageResampler

#include "uiloading/DeferredImageResampler.h"

#include "uiloading/FrameDrawing.h"
#include "uiloading/LanczosResize.h"

#include <atomic>
#include <vector>

namespace TarvikLabs::ImageResampler
{
namespace
{
constexpr int resampleDelayMs = 500;

/** Linux keeps at most 15 characters of a thread's name. */
constexpr int maxThreadNameLength = 15;

std::uint64_t makeResamplerId() noexcept
{
    static std::atomic<std::uint64_t> next { 1 };
    return next.fetch_add (1, std::memory_order_relaxed);
}
} // namespace

DeferredImageResampler::ImageResamplingThreadPool::ImageResamplingThreadPool() : juce::ThreadPool (1)
{
    // The pool's thread is named by its first job, which is the only way to reach it from outside.
    addJob (
        [] {
            juce::Thread::setCurrentThreadName (
                juce::String ("Image Resampling Thread").substring (0, maxThreadNameLength));
        });
}

std::shared_ptr<DeferredImageResampler::ImageResamplingThreadPool>
DeferredImageResampler::ImageResamplingThreadPool::getInstance()
{
    // Made once and kept until the module unloads: letting it go with the last resampler would make that
    // resampler's destructor wait for the thread to finish whatever frame it is on.
    static const auto pool = std::make_shared<ImageResamplingThreadPool>();
    return pool;
}

//==============================================================================
/** Resamples copies of one resampler's frames, taken when it was queued, and hands the result to the message thread.
    It never touches the resampler itself, which may be gone by the time it runs.
*/
class DeferredImageResampler::ResamplingJob : public juce::ThreadPoolJob
{
public:
    explicit ResamplingJob (DeferredImageResampler& r)
        : juce::ThreadPoolJob ("Image Resampling job"),
          resamplerId (r.resamplerId),
          resampler (&r),
          jobGeneration (r.generation),
          width (r.owner.getWidth()),
          height (r.owner.getHeight()),
          mask (r.mask)
    {
        sources.reserve (static_cast<size_t> (r.sourceFrames.size()));

        for (const auto* frame : r.sourceFrames)
            sources.push_back (*frame);
    }

    JobStatus runJob() override
    {
        std::vector<juce::Image> frames;
        frames.reserve (sources.size());

        for (const auto& source : sources)
        {
            // A resize or the resampler's end makes the rest pointless; stop at the next frame.
            if (shouldExit())
                return jobHasFinished;

            frames.push_back (resizeWithMask (source, mask, width, height));
        }

        juce::MessageManager::callAsync (
            [target = resampler, g = jobGeneration, w = width, h = height, results = std::move (frames)]() mutable
            {
                if (auto* r = target.get())
                    r->acceptResult (g, w, h, std::move (results));
            });

        return jobHasFinished;
    }

    const std::uint64_t resamplerId;

private:
    juce::WeakReference<DeferredImageResampler> resampler; // read only on the message thread
    const std::uint64_t jobGeneration;
    const int width, height;
    const juce::Image mask;
    std::vector<juce::Image> sources;
};

/** Picks one resampler's jobs out of the shared pool. */
struct DeferredImageResampler::JobSelector : public juce::ThreadPool::JobSelector
{
    explicit JobSelector (std::uint64_t id) : resamplerId (id) {}

    bool isJobSuitable (juce::ThreadPoolJob* job) override
    {
        auto* resampling = dynamic_cast<ResamplingJob*> (job);
        return resampling != nullptr && resampling->resamplerId == resamplerId;
    }

    const std::uint64_t resamplerId;
};

//==============================================================================
DeferredImageResampler::DeferredImageResampler (juce::Component& ownerToFollow, juce::Image maskToUse)
    : owner (ownerToFollow),
      mask (std::move (maskToUse)),
      threadPool (ImageResamplingThreadPool::getInstance()),
      resamplerId (makeResamplerId())
{
    owner.addComponentListener (this);

    // Deferred so that the deriving component has filled sourceFrames first; one that already has its size then
    // gets its copies without waiting for a resize.
    juce::MessageManager::callAsync (
        [weak = juce::WeakReference<DeferredImageResampler> (this)]
        {
            if (auto* r = weak.get())
                r->startResampling();
        });
}

DeferredImageResampler::~DeferredImageResampler()
{
    stopTimer();
    cancelOwnJobs();
    owner.removeComponentListener (this);
    masterReference.clear();
}

void DeferredImageResampler::componentMovedOrResized (juce::Component&, bool, bool wasResized)
{
    if (! wasResized)
        return;

    resampled = false;
    cancelOwnJobs();
    startTimer (resampleDelayMs);
}

void DeferredImageResampler::timerCallback()
{
    stopTimer();
    startResampling();
}

void DeferredImageResampler::startResampling()
{
    if (owner.getWidth() <= 0 || owner.getHeight() <= 0)
        return;

    const auto* display = findDisplay();

    // At other scales the graphics context scales the frames anyway, so copies at the logical size would not help.
    if (display == nullptr || ! UILoading::isUnitScale (display->scale))
        return;

    queueResamplingJob();
}

void DeferredImageResampler::queueResamplingJob()
{
    if (owner.getWidth() <= 0 || owner.getHeight() <= 0)
        return;

    // A newer job makes any older one's result stale, even for the same size.
    ++generation;
    threadPool->addJob (new ResamplingJob (*this), true);
}

void DeferredImageResampler::cancelOwnJobs()
{
    ++generation;

    // Only this resampler's jobs: other components' copies are not stale. A running job is told to stop but not
    // waited for; its result will find itself stale, or its resampler gone.
    JobSelector selector (resamplerId);
    threadPool->removeAllJobs (true, 0, &selector);
}

void DeferredImageResampler::acceptResult (std::uint64_t jobGeneration,
                                           int width,
                                           int height,
                                           std::vector<juce::Image> frames)
{
    if (jobGeneration != generation || width != owner.getWidth() || height != owner.getHeight())
        return;

    resampledFrames.clear();

    for (auto& frame : frames)
        resampledFrames.add (new juce::Image (std::move (frame)));

    resampled = true;
    owner.repaint();
}

//==============================================================================
void DeferredImageResampler::drawFrame (juce::Graphics& g, int frameIndex)
{
    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);

    if (! juce::isPositiveAndBelow (frameIndex, sourceFrames.size()))
    {
        UILoading::drawFallback (g, owner, "Invalid Image Index");
        return;
    }

    if (const auto* display = findDisplay(); display != nullptr && UILoading::isUnitScale (display->scale) && resampled)
    {
        if (juce::isPositiveAndBelow (frameIndex, resampledFrames.size()) && resampledFrames[frameIndex]->isValid())
            g.drawImageAt (*resampledFrames[frameIndex], 0, 0);
        else
            UILoading::drawFallback (g, owner, "Resampling Failed");

        return;
    }

    g.drawImage (*sourceFrames[frameIndex], getDrawArea(), juce::RectanglePlacement::stretchToFit, false);
}

const juce::Displays::Display* DeferredImageResampler::findDisplay() const
{
    const auto& displays = juce::Desktop::getInstance().getDisplays();

    // Without any display (no window system) the monitor-area look-up below is not safe to make.
    if (! displays.displays.isEmpty())
    {
        if (const auto bounds = owner.getScreenBounds(); owner.isShowing() && bounds.getWidth() > 0)
        {
            if (auto* display = displays.getDisplayForPoint (bounds.getCentre()))
                return display;

            if (auto* display = displays.getDisplayForRect (bounds))
                return display;
        }

        if (const auto area = owner.getParentMonitorArea(); area.getWidth() >= 1 && area.getHeight() >= 1)
            if (auto* display = displays.getDisplayForRect (area))
                return display;

        if (auto* top = owner.getTopLevelComponent(); top != nullptr && top->isOnDesktop())
            if (const auto bounds = top->getScreenBounds(); bounds.getWidth() > 0)
                if (auto* display = displays.getDisplayForPoint (bounds.getCentre()))
                    return display;
    }

    juce::Logger::writeToLog ("DeferredImageResampler: Failed to detect display!");
    return nullptr;
}

juce::Rectangle<float> DeferredImageResampler::getDrawArea() const
{
    return UILoading::getDrawArea (owner);
}

juce::Image
DeferredImageResampler::resizeWithMask (const juce::Image& source, const juce::Image& mask, int width, int height)
{
    if (width <= 0 || height <= 0 || ! source.isValid())
        return {};

    // Art drawn at its own size needs no second copy: the frames are decoded, valid pixels already, and never written.
    if (! mask.isValid() && source.getWidth() == width && source.getHeight() == height)
        return source;

    auto resized = applyLanczosResize (source, width, height);

    if (! mask.isValid() || ! resized.isValid())
        return resized;

    juce::Image out (juce::Image::ARGB, width, height, true, juce::SoftwareImageType());
    const juce::Image::BitmapData in (resized, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData maskData (mask, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData outData (out, juce::Image::BitmapData::writeOnly);

    for (int y = 0; y < height; ++y)
    {
        // Nearest mask pixel: the mask is a yes-or-no test, so blending its edges would mean nothing.
        const auto maskY = juce::jmin (maskData.height - 1, (2 * y + 1) * maskData.height / (2 * height));

        for (int x = 0; x < width; ++x)
        {
            const auto maskX = juce::jmin (maskData.width - 1, (2 * x + 1) * maskData.width / (2 * width));

            if (maskData.getPixelColour (maskX, maskY).getAlpha() == 0)
                continue;

            auto* dest = reinterpret_cast<juce::PixelARGB*> (outData.getPixelPointer (x, y));
            const auto* src = in.getPixelPointer (x, y);

            switch (resized.getFormat())
            {
                case juce::Image::ARGB: dest->set (*reinterpret_cast<const juce::PixelARGB*> (src)); break;
                case juce::Image::RGB: dest->set (*reinterpret_cast<const juce::PixelRGB*> (src)); break;
                case juce::Image::SingleChannel: dest->set (*reinterpret_cast<const juce::PixelAlpha*> (src)); break;
                case juce::Image::UnknownFormat:
                default: break;
            }
        }
    }

    return out;
}
} // namespace TarvikLabs::ImageResampler

/*
 * Takes the background resampling of pictures through its whole cycle: a job is queued, the pool's
 * one thread makes copies at the owner's size, and the message thread takes them over. A result
 * can therefore be seen only after the pool has finished and the messages have been dispatched,
 * which finishJobs() does in that order. The tests cover masks and empty input, results that have
 * gone stale, components destroyed while their jobs run, and the single pool that all of them
 * share.
 */
#include "support/Threads.h"
#include "uiloading/DeferredImageResampler.h"
#include "uiloading/LanczosResize.h"

#include <gtest/gtest.h>

#include <thread>

namespace TarvikLabs::ImageResampler
{
namespace
{
using Pool = DeferredImageResampler::ImageResamplingThreadPool;

juce::Image solid (juce::Colour colour, int width, int height)
{
    juce::Image image (juce::Image::ARGB, width, height, false);
    image.clear (image.getBounds(), colour);
    return image;
}

bool samePixels (const juce::Image& a, const juce::Image& b)
{
    if (a.getFormat() != b.getFormat() || a.getBounds() != b.getBounds())
        return false;

    const juce::Image::BitmapData da (a, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData db (b, juce::Image::BitmapData::readOnly);

    // Only the pixels of each line are compared; a line may be followed by padding bytes that are
    // not part of the picture.
    for (int y = 0; y < da.height; ++y)
        if (std::memcmp (da.getLinePointer (y), db.getLinePointer (y), static_cast<size_t> (da.width * da.pixelStride))
            != 0)
            return false;

    return true;
}

/** A picture component with the given frames. Without a display nothing queues jobs by itself here, so the tests
    queue them as startResampling() does on a display at 100 %.
*/
struct Picture : public juce::Component, public DeferredImageResampler
{
    // The component base is listed first, so it is complete when the resampler base receives a
    // reference to it, and it is destroyed later.
    explicit Picture (std::initializer_list<juce::Image> frames) : DeferredImageResampler (*this, {})
    {
        for (const auto& frame : frames)
            sourceFrames.add (new juce::Image (frame));
    }

    void queue() { queueResamplingJob(); }
};

bool poolIsIdle()
{
    return Pool::getInstance()->getNumJobs() == 0;
}

/** Waits for the pool to finish, then delivers what its jobs posted. */
void finishJobs()
{
    // A failed assertion leaves only this function, and the calling test goes on.
    ASSERT_TRUE (test::dispatchMessagesUntil (poolIsIdle));
    test::dispatchPendingMessages();
}

int threadsNamed (const juce::String& name)
{
    int count = 0;

    // On Linux each thread has a folder here. Its comm file holds the name cut to 15 characters
    // and a line break, which trim() removes.
    for (const auto& task : juce::File ("/proc/self/task").findChildFiles (juce::File::findDirectories, false))
        if (task.getChildFile ("comm").loadFileAsString().trim() == name)
            ++count;

    return count;
}
} // namespace

TEST (DeferredImageResampler, ResampledFramesAreClippedToTheMaskWithoutBlending)
{
    const auto source = solid (juce::Colour (0xff336699), 24, 12);
    juce::Image mask (juce::Image::ARGB, 6, 3, true);
    // The cast selects the overload that takes 0 to 255. As a float, 1 would mean fully opaque,
    // and the test would no longer show that even the faintest mask pixel lets the picture through
    // unblended.
    mask.clear ({ 3, 0, 3, 3 }, juce::Colours::white.withAlpha (static_cast<juce::uint8> (1)));

    const auto plain = applyLanczosResize (source, 12, 6);
    const auto masked = DeferredImageResampler::resizeWithMask (source, mask, 12, 6);
    ASSERT_TRUE (masked.isValid());
    ASSERT_EQ (masked.getBounds(), juce::Rectangle<int> (0, 0, 12, 6));

    // The mask's six columns are stretched over twelve, so its empty columns 0 to 2 cover x = 0 to
    // 5.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 12; ++x)
            ASSERT_EQ (masked.getPixelAt (x, y), x < 6 ? juce::Colour (0x00000000) : plain.getPixelAt (x, y))
                << x << "," << y;

    EXPECT_TRUE (samePixels (DeferredImageResampler::resizeWithMask (source, {}, 12, 6), plain)) << "a null mask";
    EXPECT_FALSE (DeferredImageResampler::resizeWithMask ({}, mask, 12, 6).isValid());
    EXPECT_FALSE (DeferredImageResampler::resizeWithMask (source, mask, 0, 6).isValid());
}

TEST (DeferredImageResampler, AJobResamplesEveryFrameToTheOwnersSizeKeepingIndexesForNullFrames)
{
    const auto red = solid (juce::Colours::red, 40, 40);
    Picture picture ({ red, juce::Image(), solid (juce::Colours::blue, 7, 9) });
    picture.setSize (13, 11);
    picture.queue();
    // This holds however fast the pool is, since no message has been dispatched after the job was
    // queued.
    EXPECT_FALSE (picture.isResampled()) << "before the message thread takes the result";
    finishJobs();

    ASSERT_TRUE (picture.isResampled());
    const auto& frames = picture.getResampledFrames();
    ASSERT_EQ (frames.size(), 3);
    EXPECT_TRUE (samePixels (*frames[0], applyLanczosResize (red, 13, 11)));
    EXPECT_FALSE (frames[1]->isValid());
    // The frame of 7 x 9 is stretched to the owner's size without keeping its proportions.
    EXPECT_EQ (frames[2]->getBounds(), juce::Rectangle<int> (0, 0, 13, 11));
    EXPECT_EQ (frames[2]->getPixelAt (6, 5), juce::Colours::blue);
    EXPECT_EQ (picture.sourceFrames[0]->getWidth(), 40) << "the sources stay as they were";
}

TEST (DeferredImageResampler, AResultForAnOldSizeOrAnOlderJobIsNeverShown)
{
    Picture picture ({ solid (juce::Colours::red, 300, 300) });
    picture.setSize (20, 20);
    picture.queue();
    finishJobs();
    ASSERT_TRUE (picture.isResampled());

    // The job is queued at 20 x 20 and the component resized before any message runs, so the
    // result comes back to a component of another size.
    picture.queue();
    picture.setSize (30, 30);
    EXPECT_FALSE (picture.isResampled()) << "a resize makes the copies stale at once";
    finishJobs();
    EXPECT_FALSE (picture.isResampled()) << "the job made for 20 x 20 is dropped";

    picture.queue();
    picture.queue();
    finishJobs();
    ASSERT_TRUE (picture.isResampled());
    EXPECT_EQ (picture.getResampledFrames()[0]->getWidth(), 30);

    Picture empty ({ solid (juce::Colours::red, 10, 10) });
    empty.queue();
    finishJobs();
    EXPECT_FALSE (empty.isResampled()) << "no size, no job";
}

TEST (DeferredImageResampler, ComponentsDestroyedWhileTheirJobsRunLeaveTheOthersToFinish)
{
    // Big enough that jobs are still running, or still queued, when their components go.
    const auto big = solid (juce::Colours::green, 900, 900);
    const auto pool = Pool::getInstance();

    // The thread is named by the pool's first job, which may not have run yet.
    ASSERT_TRUE (test::dispatchMessagesUntil (poolIsIdle));
    EXPECT_EQ (threadsNamed ("Image Resamplin"), 1) << "one thread, named as far as the system allows";

    for (int round = 0; round < 3; ++round)
    {
        std::vector<std::unique_ptr<Picture>> pictures;

        for (int i = 0; i < 12; ++i)
        {
            pictures.push_back (std::make_unique<Picture> (std::initializer_list<juce::Image> { big, big }));
            // Each picture has its own width, so a result that reached the wrong component would
            // be noticed: index 3 has to get 203.
            pictures.back()->setSize (200 + i, 150);
            pictures.back()->queue();
        }

        // Every other component goes, the first one, whose job is under way by now, included.
        for (size_t i = 0; i < pictures.size(); i += 2)
            pictures[i].reset();

        finishJobs();

        for (size_t i = 1; i < pictures.size(); i += 2)
        {
            ASSERT_TRUE (pictures[i]->isResampled()) << "their jobs were not dropped: " << i;
            EXPECT_EQ (pictures[i]->getResampledFrames()[1]->getWidth(), 200 + static_cast<int> (i));
        }

        // A component that goes before the call its constructor posted has run.
        Picture ({ big }).setSize (10, 10);
    }

    // The last round may leave jobs and messages whose components are gone by now; running them
    // must not touch a destroyed component.
    finishJobs();
    EXPECT_EQ (pool, Pool::getInstance());
}

TEST (DeferredImageResampler, ThePoolIsOneForTheWholeProcess)
{
    std::shared_ptr<Pool> fromOtherThread;
    std::thread other ([&] { fromOtherThread = Pool::getInstance(); });
    const auto here = Pool::getInstance();
    // fromOtherThread may be read only after join(), which guarantees that the other thread has
    // finished writing it.
    other.join();
    EXPECT_EQ (here, fromOtherThread);
    EXPECT_EQ (here->getNumThreads(), 1);
}
} // namespace TarvikLabs::ImageResampler

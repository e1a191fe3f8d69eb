// The resampler as it runs in a window: only a display tells it the scale, so these run under a virtual one at 100 %.

#include "support/Threads.h"
#include "uiloading/DeferredImageResampler.h"
#include "uiloading/FrameDrawing.h"
#include "uiloading/LanczosResize.h"

#include <gtest/gtest.h>

#include <chrono>

namespace TarvikLabs::ImageResampler
{
namespace
{
using Clock = std::chrono::steady_clock;

/** A window of its own holding a picture component with a gradient frame, drawn as the layout's pictures are. */
struct PictureWindow : public juce::Component
{
    struct Picture : public juce::Component, public DeferredImageResampler
    {
        Picture() : DeferredImageResampler (*this, {})
        {
            juce::Image frame (juce::Image::ARGB, 300, 200, true);
            juce::Graphics g (frame);
            g.setGradientFill ({ juce::Colours::red, 0, 0, juce::Colours::blue, 300, 200, false });
            g.fillAll();
            sourceFrames.add (new juce::Image (frame));
            sourceFrames.add (new juce::Image());
        }

        void paint (juce::Graphics& g) override { drawFrame (g, frameToDraw); }

        int frameToDraw = 0;
    };

    PictureWindow()
    {
        picture.setBounds (0, 0, 120, 80);
        addAndMakeVisible (picture);
        setBounds (100, 100, 400, 300);
        addToDesktop (0);
        setVisible (true);
    }

    ~PictureWindow() override { removeFromDesktop(); }

    juce::Image snapshot() { return picture.createComponentSnapshot (picture.getLocalBounds(), true, 1.0f); }

    Picture picture;
};

bool samePixels (const juce::Image& a, const juce::Image& b)
{
    if (a.getBounds() != b.getBounds())
        return false;

    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                return false;

    return true;
}
} // namespace

TEST (ResamplingOnADisplay, ACopyComesHalfASecondAfterTheLastResizeAndIsDrawnOneToOne)
{
    PictureWindow window;
    auto& picture = window.picture;
    ASSERT_TRUE (test::dispatchMessagesUntil ([&] { return picture.isShowing(); }));

    const auto* display = picture.findDisplay();
    ASSERT_NE (display, nullptr);
    ASSERT_TRUE (UILoading::isUnitScale (display->scale)) << display->scale;

    // A picture that has its size from the start needs no resize to get its copies.
    ASSERT_TRUE (test::dispatchMessagesUntil ([&] { return picture.isResampled(); }));
    const auto resampled = applyLanczosResize (*picture.sourceFrames[0], 120, 80);
    EXPECT_TRUE (samePixels (window.snapshot(), resampled)) << "the copy is drawn as it is, not scaled";

    // While the user drags the window's size, nothing is made for the sizes passed through.
    auto lastResize = Clock::now();

    for (int width = 130; width < 230; width += 10)
    {
        picture.setSize (width, 80);
        lastResize = Clock::now();
        EXPECT_FALSE (picture.isResampled()) << width;
        test::runMessageLoopFor (std::chrono::milliseconds (40));

        // A machine too busy to come back within the delay proves nothing either way.
        if (Clock::now() - lastResize < std::chrono::milliseconds (450))
        {
            EXPECT_FALSE (picture.isResampled()) << width;
        }
    }

    ASSERT_TRUE (test::dispatchMessagesUntil ([&] { return picture.isResampled(); }));
    EXPECT_GE (Clock::now() - lastResize, std::chrono::milliseconds (500));
    EXPECT_EQ (picture.getResampledFrames()[0]->getWidth(), 220);

    // A frame that could not be resampled says so, rather than showing nothing or the stale source.
    picture.frameToDraw = 1;
    const auto corner = window.snapshot().getPixelAt (0, 0);
    const auto fallback = juce::Colours::darkgrey.withAlpha (0.3f);
    EXPECT_NEAR (corner.getAlpha(), fallback.getAlpha(), 1);
    EXPECT_NEAR (corner.getRed(), fallback.getRed(), 3) << "the faint grey of a picture with nothing to draw";
}
} // namespace TarvikLabs::ImageResampler

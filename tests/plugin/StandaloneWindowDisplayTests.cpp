// The standalone application's window under a real window manager, resized through the window system's own requests
// and maximised: it keeps the panel's proportion and limits, and the panel fills it down to its bottom rows.

#include "StandaloneOnDisplay.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>

namespace
{
using test::xdotool;

constexpr double panelRatio = 2430.0 / 950.0;
constexpr int minWidth = 729, minHeight = 285;

/** What xdotool prints, split into lines of "NAME=value" or into words. */
juce::StringArray xdotoolReply (const juce::String& arguments)
{
    juce::ChildProcess process;

    if (! process.start ("xdotool " + arguments))
        return {};

    auto words = juce::StringArray::fromTokens (process.readAllProcessOutput(), "\n ", {});
    words.removeEmptyStrings();
    return words;
}

/** The window's size as the window system has it, and its place, with the window manager's frame counted in twice
    as xdotool tells it.
*/
juce::Rectangle<int> geometryOf (const juce::String& windowId)
{
    juce::StringPairArray values;

    for (const auto& line : xdotoolReply ("getwindowgeometry --shell " + windowId))
        values.set (line.upToFirstOccurrenceOf ("=", false, false), line.fromFirstOccurrenceOf ("=", false, false));

    return { values["X"].getIntValue(), values["Y"].getIntValue(), values["WIDTH"].getIntValue(),
             values["HEIGHT"].getIntValue() };
}

/** On the panel's proportion, give or take the pixel that a window manager rounds away. */
bool onPanelRatio (juce::Rectangle<int> size)
{
    return std::abs (size.getHeight() - size.getWidth() / panelRatio) <= 1.0;
}

/** The share of a row's pixels that have one of these colours. */
double shareOf (const juce::Image& image, int row, std::initializer_list<juce::Colour> colours)
{
    int matching = 0;

    for (int x = 0; x < image.getWidth(); ++x)
        if (const auto pixel = image.getPixelAt (x, row);
            std::any_of (colours.begin(), colours.end(), [&] (juce::Colour c) { return pixel == c; }))
            ++matching;

    return (double) matching / image.getWidth();
}

class StandaloneWindowShape : public test::StandaloneOnDisplay
{
protected:
    /** The window manager's frame around the window, once it has put one there. */
    std::optional<juce::BorderSize<int>> frame() const
    {
        if (const auto size = run->window.getPeer()->getFrameSizeIfPresent())
            return *size;

        return std::nullopt;
    }

    /** Turns the message loop until the window has a size that the condition accepts, on the panel's proportion.
        The loop sleeps until each next event, as an application's does: the graphics library reads the window
        system's events only when they wake it, and a loop that never sleeps lets other calls to the window system
        take them in unseen, so that the window would miss the sizes that the manager gives it.
    */
    bool settles (const std::function<bool (juce::Rectangle<int>)>& isDone, const std::function<void()>& ask = {})
    {
        using Clock = std::chrono::steady_clock;
        const auto deadline = Clock::now() + std::chrono::minutes (1);
        auto nextAsk = Clock::now();

        while (! (isDone (run->window.getBounds()) && onPanelRatio (run->window.getBounds())))
        {
            if (Clock::now() > deadline)
                return false;

            // On a loaded machine the manager can drop a request that reaches it while it is still busy with the new
            // window; a size request may be made again, as it asks for the same whatever has happened since.
            if (ask && Clock::now() >= nextAsk)
            {
                ask();
                nextAsk = Clock::now() + std::chrono::seconds (10);
            }

            test::runMessageLoopFor (std::chrono::milliseconds (20));
        }

        return true;
    }

    /** The window's size as the window system sees it keeps the panel's rules, and the panel fills it. */
    void expectPanelFillsTheWindow (OrvEditor& editor, const juce::String& what)
    {
        SCOPED_TRACE (what);
        auto& window = run->window;
        const auto geometry = geometryOf (windowId());
        ASSERT_EQ (geometry.getWidth(), window.getWidth());
        ASSERT_EQ (geometry.getHeight(), window.getHeight());

        EXPECT_NEAR ((double) geometry.getWidth() / geometry.getHeight(), panelRatio, panelRatio * 0.015);
        EXPECT_GE (geometry.getWidth(), minWidth);
        EXPECT_GE (geometry.getHeight(), minHeight);

        EXPECT_EQ (editor.getPosition(), juce::Point<int>());
        EXPECT_EQ (editor.getWidth(), window.getWidth());
        EXPECT_NEAR (editor.getHeight(), window.getHeight(), 1);
        EXPECT_EQ (processor().state.windowSizeMemory.instanceWindowWidth.get(), editor.getWidth())
            << "the width that the next start opens at";

        // Below a panel that does not reach the window's bottom, the window or the editor shows its background.
        const auto picture = window.createComponentSnapshot (window.getLocalBounds(), true, 1.0f);
        const auto background = { window.getBackgroundColour(),
                                  editor.findColour (juce::ResizableWindow::backgroundColourId) };

        for (int row = picture.getHeight() - 3; row < picture.getHeight(); ++row)
            EXPECT_LT (shareOf (picture, row, background), 0.5) << "row " << row << " of " << picture.getHeight();
    }
};
} // namespace

TEST_F (StandaloneWindowShape, KeepsThePanelsShapeAtEverySizeTheWindowSystemAsksFor)
{
    auto* editor = start();

    if (editor == nullptr)
        GTEST_SKIP() << "the instance has no product editor";

    ASSERT_EQ (editor->getWidth(), 972) << "a new window opens at the default size";
    ASSERT_TRUE (test::dispatchMessagesUntil ([&] { return frame().has_value(); })) << "the window has no frame";
    const auto border = *frame();

    // Sizes off the panel's shape, asked for through the window system, in an order in which each leaves the window
    // at a size other than the one before: the new size shows that the window manager has dealt with the request.
    const juce::Point<int> requests[] = { { 400, 150 }, { 972, 400 }, { 2000, 500 } };

    for (const auto request : requests)
    {
        const auto asked = juce::String (request.x) + " x " + juce::String (request.y);
        const auto before = run->window.getBounds();
        const auto ask = [&]
        { xdotool ("windowsize " + windowId() + " " + juce::String (request.x) + " " + juce::String (request.y)); };
        ASSERT_TRUE (
            settles ([&] (auto geometry) { return geometry.withZeroOrigin() != before.withZeroOrigin(); }, ask))
            << asked << " left " << geometryOf (windowId()).toString() << ", the window at "
            << run->window.getBounds().toString();
        expectPanelFillsTheWindow (*editor, "asked for " + asked);
    }

    // Maximised from its title bar, the window takes the largest size on the panel's proportion that fits the screen,
    // frame and all.
    const auto screen = xdotoolReply ("getdisplaygeometry");
    ASSERT_EQ (screen.size(), 2);
    const auto screenWidth = screen[0].getIntValue(), screenHeight = screen[1].getIntValue();
    const auto window = geometryOf (windowId()) - juce::Point<int> (border.getLeft(), border.getTop());
    const auto titleBar = window.withHeight (border.getTop()).translated (0, -border.getTop());
    xdotool ("mousemove --sync " + juce::String (titleBar.getCentreX()) + " " + juce::String (titleBar.getCentreY())
             + " click --repeat 2 --delay 80 1");

    const auto fillsTheScreen = [&] (juce::Rectangle<int> size)
    {
        const auto outerWidth = size.getWidth() + border.getLeftAndRight();
        const auto outerHeight = size.getHeight() + border.getTopAndBottom();
        return outerWidth <= screenWidth && outerHeight <= screenHeight
               && (outerWidth >= screenWidth - 1 || outerHeight >= screenHeight - 1);
    };

    ASSERT_TRUE (settles (fillsTheScreen))
        << "maximised to " << geometryOf (windowId()).toString() << " on " << screenWidth << " x " << screenHeight;
    expectPanelFillsTheWindow (*editor, "maximised");

    // The next start opens at the width the window was left at.
    const auto widthLeft = editor->getWidth();
    ASSERT_TRUE (run->save().wasOk());
    run.reset();
    editor = start();
    ASSERT_NE (editor, nullptr);
    EXPECT_EQ (editor->getWidth(), widthLeft);
}

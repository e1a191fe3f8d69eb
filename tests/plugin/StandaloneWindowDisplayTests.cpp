// The standalone application's window under a real window manager, opened, dragged by its frame, resized through the
// window system's own requests and maximised: it keeps the panel's proportion and limits, it is exactly as large as the
// editor, and the panel fills it down to its bottom rows.

#include "StandaloneOnDisplay.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <optional>

namespace
{
using test::xdotool;

constexpr double panelRatio = 2430.0 / 950.0;
constexpr int minWidth = 729, minHeight = 285, defaultWidth = 972;

/** The panel's height at a width: its proportion, rounded up to a whole pixel. */
int panelHeight (int width)
{
    return (width * 950 + 2429) / 2430;
}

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

bool onPanelRatio (juce::Rectangle<int> size)
{
    return size.getHeight() == panelHeight (size.getWidth());
}

/** The screen's width and height. */
juce::Point<int> screenSize()
{
    const auto screen = xdotoolReply ("getdisplaygeometry");
    return screen.size() == 2 ? juce::Point { screen[0].getIntValue(), screen[1].getIntValue() } : juce::Point<int>();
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
    /** Runs xdotool while the message loop turns: the window manager may wait for the window's answers meanwhile. */
    void xdotoolWhileRunning (const juce::String& arguments)
    {
        juce::ChildProcess process;
        ASSERT_TRUE (process.start ("xdotool " + arguments, 0)) << arguments;

        while (process.isRunning())
            test::runMessageLoopFor (std::chrono::milliseconds (20));

        ASSERT_EQ (process.getExitCode(), 0u) << arguments;
    }

    /** The window manager's frame around the window, once it has put one there. */
    std::optional<juce::BorderSize<int>> frame() const
    {
        if (const auto size = run->window.getPeer()->getFrameSizeIfPresent())
            return *size;

        return std::nullopt;
    }

    /** Whether the window with these bounds is on the screen, and with it every button of the panel. The frame is
        left out: the graphics library keeps the one that the window first had, and a maximised window has none at its
        sides.
    */
    bool onTheScreen (juce::Rectangle<int> bounds) const
    {
        return juce::Rectangle<int> (screen.x, screen.y).contains (bounds);
    }

    /** Turns the message loop until the window has a size that the condition accepts, on the panel's proportion and
        on the screen.
        The loop sleeps until each next event, as an application's does: the graphics library reads the window
        system's events only when they wake it, and a loop that never sleeps lets other calls to the window system
        take them in unseen, so that the window would miss the sizes that the manager gives it.
    */
    bool settles (const std::function<bool (juce::Rectangle<int>)>& isDone, const std::function<void()>& ask = {})
    {
        using Clock = std::chrono::steady_clock;
        const auto deadline = Clock::now() + std::chrono::minutes (1);
        auto nextAsk = Clock::now();

        while (! (isDone (run->window.getBounds()) && onPanelRatio (run->window.getBounds())
                  && onTheScreen (run->window.getBounds())))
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
    void expectPanelFillsTheWindow (OrvEditor& editor, const juce::String& what, bool sizeWasChanged = true)
    {
        SCOPED_TRACE (what);
        auto& window = run->window;
        const auto geometry = geometryOf (windowId());
        std::cout << "[ measured ] " << what << ": window " << geometry.getWidth() << " x " << geometry.getHeight()
                  << ", editor " << editor.getWidth() << " x " << editor.getHeight() << std::endl;
        ASSERT_EQ (geometry.getWidth(), window.getWidth());
        ASSERT_EQ (geometry.getHeight(), window.getHeight());

        EXPECT_EQ (geometry.getHeight(), panelHeight (geometry.getWidth())) << "on the panel's proportion";
        EXPECT_GE (geometry.getWidth(), minWidth);
        EXPECT_GE (geometry.getHeight(), minHeight);

        EXPECT_EQ (editor.getBounds(), geometry.withZeroOrigin()) << "the editor is the window's size";

        // A window that grows away from the edge that stays could leave a small screen, and take its buttons with it.
        EXPECT_TRUE (onTheScreen (window.getBounds()))
            << window.getBounds().toString() << " on " << screen.x << " x " << screen.y;

        if (sizeWasChanged)
        {
            EXPECT_EQ (processor().state.windowSizeMemory.instanceWindowWidth.get(), editor.getWidth())
                << "the width that the next start opens at";
        }

        // Below a panel that does not reach the window's bottom, the window or the editor shows its background.
        const auto picture = window.createComponentSnapshot (window.getLocalBounds(), true, 1.0f);
        const auto background = { window.getBackgroundColour(),
                                  editor.findColour (juce::ResizableWindow::backgroundColourId) };

        for (int row = picture.getHeight() - 3; row < picture.getHeight(); ++row)
            EXPECT_LT (shareOf (picture, row, background), 0.5) << "row " << row << " of " << picture.getHeight();
    }

    const juce::Point<int> screen = screenSize();
};
} // namespace

TEST_F (StandaloneWindowShape, KeepsThePanelsShapeAtEverySizeTheWindowSystemAsksFor)
{
    auto* editor = start();

    if (editor == nullptr)
        GTEST_SKIP() << "the instance has no product editor";

    // A new window opens at the default size, narrowed to nine tenths of a smaller screen.
    ASSERT_FALSE (screen.isOrigin());
    const auto openingWidth = std::min (defaultWidth, screen.x * 9 / 10);
    ASSERT_EQ (editor->getWidth(), openingWidth);
    ASSERT_TRUE (test::dispatchMessagesUntil ([&] { return frame().has_value(); })) << "the window has no frame";
    const auto border = *frame();
    EXPECT_TRUE (settles ([&] (auto geometry) { return geometry.getWidth() == openingWidth; }));
    expectPanelFillsTheWindow (*editor, "opened", false);

    // The bottom edge of the frame dragged down by the mouse, 40 px in two steps: the width follows the height.
    {
        const auto before = run->window.getScreenBounds();
        const auto x = juce::String (before.getCentreX());
        const auto edge = before.getBottom() + border.getBottom() / 2;
        xdotoolWhileRunning ("mousemove --sync " + x + " " + juce::String (edge)
                             + " sleep 0.2 mousedown 1 sleep 0.2 mousemove --sync " + x + " " + juce::String (edge + 20)
                             + " sleep 0.2 mousemove --sync " + x + " " + juce::String (edge + 40)
                             + " sleep 0.2 mouseup 1");
        EXPECT_TRUE (settles ([&] (auto geometry) { return geometry.getHeight() > before.getHeight(); }))
            << "dragged at " << x << ", " << edge << " below a frame of " << border.getBottom() << " px to "
            << geometryOf (windowId()).toString() << ", the window at " << run->window.getBounds().toString();
        expectPanelFillsTheWindow (*editor, "bottom edge dragged by 40 px");
    }

    // Sizes off the panel's shape, asked for through the window system, in an order in which each leaves the window
    // at a size other than the one before: the new size shows that the window manager has dealt with the request.
    const juce::Point<int> requests[] = { { 400, 150 }, { 972, 400 }, { 2000, 500 } };

    for (const auto request : requests)
    {
        const auto asked = juce::String (request.x) + " x " + juce::String (request.y);
        const auto before = run->window.getBounds();
        const auto ask = [&]
        { xdotool ("windowsize " + windowId() + " " + juce::String (request.x) + " " + juce::String (request.y)); };
        EXPECT_TRUE (
            settles ([&] (auto geometry) { return geometry.withZeroOrigin() != before.withZeroOrigin(); }, ask))
            << asked << " left " << geometryOf (windowId()).toString() << ", the window at "
            << run->window.getBounds().toString();
        expectPanelFillsTheWindow (*editor, "asked for " + asked);
    }

    // Maximised from its title bar, the window takes the largest size on the panel's proportion that fits the screen,
    // frame and all.
    const auto window = geometryOf (windowId()) - juce::Point<int> (border.getLeft(), border.getTop());
    const auto titleBar = window.withHeight (border.getTop()).translated (0, -border.getTop());
    xdotool ("mousemove --sync " + juce::String (titleBar.getCentreX()) + " " + juce::String (titleBar.getCentreY())
             + " click --repeat 2 --delay 80 1");

    const auto fillsTheScreen = [&] (juce::Rectangle<int> size)
    {
        const auto outerWidth = size.getWidth() + border.getLeftAndRight();
        const auto outerHeight = size.getHeight() + border.getTopAndBottom();
        return outerWidth <= screen.x && outerHeight <= screen.y
               && (outerWidth >= screen.x - 1 || outerHeight >= screen.y - 1);
    };

    EXPECT_TRUE (settles (fillsTheScreen))
        << "maximised to " << geometryOf (windowId()).toString() << " on " << screen.x << " x " << screen.y;
    expectPanelFillsTheWindow (*editor, "maximised");

    // The next start opens at the width the window was left at.
    const auto widthLeft = editor->getWidth();
    ASSERT_TRUE (run->save().wasOk());
    run.reset();
    editor = start();
    ASSERT_NE (editor, nullptr);
    EXPECT_EQ (editor->getWidth(), widthLeft);
}

TEST_F (StandaloneWindowShape, ASizeChangeReadInByAnotherCallIsDrawnAtOnce)
{
    auto* editor = start();

    if (editor == nullptr)
        GTEST_SKIP() << "the instance has no product editor";

    // The pointer away from the window, where it brings no events and no tooltips.
    xdotool ("mousemove --sync 0 0");
    ASSERT_TRUE (settles ([] (auto) { return true; }));
    test::runMessageLoopFor (std::chrono::milliseconds (500));

    // The window manager resizes the window while the message thread is busy, and then a timer asks the window system
    // where the pointer is, as the tooltips do at every tick: the answer brings the size change in with it, and nothing
    // is left on the connection to wake the message loop for it.
    const auto width = run->window.getWidth() + 243;
    const auto wanted = juce::Rectangle<int> (width, panelHeight (width));
    xdotool ("windowsize " + windowId() + " " + juce::String (wanted.getWidth()) + " "
             + juce::String (wanted.getHeight()));

    for (const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds (10);
         geometryOf (windowId()).withZeroOrigin() != wanted && std::chrono::steady_clock::now() < deadline;)
        juce::Thread::sleep (20);

    ASSERT_EQ (geometryOf (windowId()).withZeroOrigin(), wanted) << "the window manager did not resize the window";
    juce::Thread::sleep (200);
    juce::ignoreUnused (juce::Desktop::getMousePosition());

    // Asleep until each next event, as an application's loop is, the window learns its new size without any further
    // event, and so draws the panel over all of it.
    test::runMessageLoopFor (std::chrono::milliseconds (500));
    EXPECT_EQ (run->window.getBounds().withZeroOrigin(), wanted);
    expectPanelFillsTheWindow (*editor, "resized while busy");
}

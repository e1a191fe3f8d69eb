/*
 * Drives a plug-in's editor on an X display from outside and watches what comes of it. Input is
 * sent by separate xdotool processes, so the editor handles it only once the message loop runs
 * again, which settle() sees to. EditorWindow holds the editor in a desktop window, turns artwork
 * points into screen points for that input, and reads pixels back for changedShare() to compare.
 * GestureCount listens to the parameters meanwhile. Open the window first: without an editor the
 * bounds and the grab are empty.
 */
#include "host/HostedEditor.h"

#include "support/Threads.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <cmath>
#include <stdexcept>

// Last: its macros would change what follows.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

extern char** environ;

namespace test
{
namespace input
{
namespace
{
void xdotool (const juce::StringArray& arguments)
{
    std::vector<std::string> words { "xdotool" };

    for (const auto& argument : arguments)
        words.push_back (argument.toStdString());

    // These point into the strings of words, which must not grow from here on: a reallocation
    // would leave the pointers dangling.
    std::vector<char*> argv;

    for (auto& word : words)
        argv.push_back (word.data());

    argv.push_back (nullptr);
    pid_t child = 0;

    // The child gets this process's environment, and with it the display to send to. Failing to
    // start throws; a failed run further down only marks the test as failed.
    if (posix_spawnp (&child, "xdotool", nullptr, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error ("xdotool did not start");

    int status = 0;
    waitpid (child, &status, 0);

    if (! WIFEXITED (status) || WEXITSTATUS (status) != 0)
        ADD_FAILURE() << "xdotool failed: " << arguments.joinIntoString (" ");
}

juce::StringArray moveWords (juce::Point<int> screen)
{
    return { "mousemove", juce::String (screen.x), juce::String (screen.y) };
}
} // namespace

void moveTo (juce::Point<int> screen)
{
    xdotool (moveWords (screen));
}

void press (int button)
{
    xdotool ({ "mousedown", juce::String (button) });
}

void release (int button)
{
    xdotool ({ "mouseup", juce::String (button) });
}

void click (juce::Point<int> screen, int button)
{
    // Move and click go to one xdotool run as chained commands, so no message is dispatched here
    // between them.
    auto words = moveWords (screen);
    words.addArray ({ "click", juce::String (button) });
    xdotool (words);
}

void drag (juce::Point<int> from, juce::Point<int> to)
{
    constexpr int steps = 6;
    moveTo (from);
    settle (std::chrono::milliseconds (40));
    press();

    // The pauses let the editor handle the press and the moves one by one. Multiplying before
    // dividing makes the last step land exactly on the target: 10 pixels give offsets 1, 3, 5, 6,
    // 8 and 10.
    for (int step = 1; step <= steps; ++step)
    {
        settle (std::chrono::milliseconds (30));
        moveTo (from + (to - from) * step / steps);
    }

    settle (std::chrono::milliseconds (40));
    release();
}

void wheel (juce::Point<int> screen, int notches)
{
    // X reports the wheel as buttons, 4 for up and 5 for down, so -3 notches become three clicks
    // of button 5.
    auto words = moveWords (screen);
    words.addArray (
        { "click", "--repeat", juce::String (std::abs (notches)), "--delay", "20", notches > 0 ? "4" : "5" });
    xdotool (words);
}

void key (const juce::String& keys)
{
    juce::StringArray words { "key", "--delay", "40" };
    words.addTokens (keys, " ", {});
    xdotool (words);
}

void type (const juce::String& text)
{
    xdotool ({ "type", "--delay", "40", text });
}
} // namespace input

void settle (std::chrono::milliseconds duration)
{
    runMessageLoopFor (duration);
}

//==============================================================================
/** The host's window: a title bar from the window manager, and the editor filling the rest. */
class EditorWindow::Frame final : public juce::Component
{
public:
    Frame()
    {
        setBounds (40, 60, 200, 100);
        setOpaque (true);
        setVisible (true);
        addToDesktop (juce::ComponentPeer::windowHasTitleBar);

        if (! dispatchMessagesUntil ([this] { return isShowing(); }))
            ADD_FAILURE() << "the host's window never showed";
    }

    ~Frame() override { removeFromDesktop(); }

    void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::darkgrey); }

    /** The plug-in may choose another size than the host asked for; the window follows it. */
    void childBoundsChanged (juce::Component* child) override
    {
        // This ends after one round, as the frame never sets the child's size in return.
        if (child != nullptr)
            setSize (child->getWidth(), child->getHeight());
    }

    juce::String windowId() const
    {
        // On X11 the native handle is the window's id, which xdotool takes as a decimal number.
        // Without a peer the string is empty, and open() then skips the activation.
        auto* const peer = getPeer();
        return peer != nullptr ? juce::String ((juce::pointer_sized_uint) peer->getNativeHandle()) : juce::String();
    }
};

EditorWindow::EditorWindow (HostedPlugin& pluginToShow) : plugin (pluginToShow), frame (std::make_unique<Frame>()) {}

EditorWindow::~EditorWindow()
{
    close();
}

void EditorWindow::open()
{
    if (editor != nullptr)
        return;

    // The processor remembers this editor as its active one, while ownership passes to the pointer
    // here. That is why close() has to tell it before deleting.
    editor.reset (plugin.instance().createEditorIfNeeded());

    if (editor == nullptr)
        throw std::runtime_error ("the plug-in gave no editor");

    frame->addAndMakeVisible (*editor);
    frame->setSize (editor->getWidth(), editor->getHeight());

    if (! dispatchMessagesUntil ([this] { return editor->isShowing(); }))
        ADD_FAILURE() << "the editor never showed";

    // The window manager gives the window the keyboard, as a click on it would.
    if (const auto id = frame->windowId(); id.isNotEmpty())
        input::xdotool ({ "windowactivate", id });

    // A window that has only just been mapped may let the first events pass by.
    settle (std::chrono::milliseconds (700));
}

void EditorWindow::close()
{
    if (editor == nullptr)
        return;

    // This must come before the reset: the processor would otherwise keep a pointer to a deleted
    // editor and hand it out at the next open(). The plug-in therefore has to outlive the open
    // window.
    editor->processor.editorBeingDeleted (editor.get());
    editor.reset();
}

void EditorWindow::resize (int width)
{
    if (editor == nullptr)
        return;

    // Asks for the artwork's proportions: a width of 1215 gives a height of 475. If the editor
    // settles on another size, the frame follows through childBoundsChanged().
    editor->setSize (width, juce::roundToInt ((float) width * designHeight / designWidth));
    settle (std::chrono::milliseconds (300));
}

juce::Rectangle<int> EditorWindow::screenBounds() const
{
    return editor != nullptr ? editor->getScreenBounds() : juce::Rectangle<int>();
}

juce::Point<int> EditorWindow::toScreen (juce::Point<float> design) const
{
    // One scale, taken from the width, serves both axes, so the result holds while the editor
    // keeps the artwork's proportions. For an editor 1215 wide at (100, 50), the scale is 0.5 and
    // design point (600, 200) lands on (400, 150).
    const auto bounds = screenBounds().toFloat();
    const auto scale = bounds.getWidth() / designWidth;
    return (bounds.getTopLeft() + design * scale).roundToInt();
}

std::vector<juce::uint32> EditorWindow::grab() const
{
    // The connection is opened at the first grab and kept for the life of the process; a failure
    // to open is kept too.
    static Display* const display = XOpenDisplay (nullptr);
    const auto area = screenBounds();

    if (display == nullptr || area.isEmpty())
        return {};

    // Reading the root window gives what the screen shows, including another window that covers
    // the editor. The area must lie within the screen, or the X server answers with an error
    // instead of an image.
    auto* const image = XGetImage (display, DefaultRootWindow (display), area.getX(), area.getY(),
                                   (unsigned) area.getWidth(), (unsigned) area.getHeight(), AllPlanes, ZPixmap);

    if (image == nullptr)
        return {};

    std::vector<juce::uint32> pixels;
    pixels.reserve ((size_t) area.getWidth() * (size_t) area.getHeight());

    for (int y = 0; y < area.getHeight(); ++y)
        for (int x = 0; x < area.getWidth(); ++x)
            pixels.push_back ((juce::uint32) XGetPixel (image, x, y) & 0xffffffu);

    XDestroyImage (image);
    return pixels;
}

float changedShare (const std::vector<juce::uint32>& before, const std::vector<juce::uint32>& after)
{
    // Two empty grabs count as wholly changed, so a closed editor can't pass for an unchanged one.
    if (before.size() != after.size() || before.empty())
        return 1.0f;

    constexpr int clearly = 24;
    size_t changed = 0;

    // One channel more than 24 apart is enough, and the break counts the pixel once. From
    // 0x101010, 0x102910 counts (25 apart) and 0x102810 doesn't (24).
    for (size_t i = 0; i < before.size(); ++i)
        for (const auto shift : { 0, 8, 16 })
            if (std::abs ((int) ((before[i] >> shift) & 0xffu) - (int) ((after[i] >> shift) & 0xffu)) > clearly)
            {
                ++changed;
                break;
            }

    return (float) changed / (float) before.size();
}

//==============================================================================
GestureCount::GestureCount (juce::AudioPluginInstance& plugin)
    : instance (plugin),
      counts ((size_t) plugin.getParameters().size())
{
    // The counts have their final size before the first listener is added. They hold atomics,
    // which can't be moved, and callbacks on other threads index them without a lock.
    for (auto* parameter : instance.getParameters())
        parameter->addListener (this);
}

GestureCount::~GestureCount()
{
    // The instance must still exist here, so it has to outlive this object.
    for (auto* parameter : instance.getParameters())
        parameter->removeListener (this);
}

void GestureCount::parameterValueChanged (int index, float)
{
    if (juce::isPositiveAndBelow (index, (int) counts.size()))
        ++counts[(size_t) index].values;
}

void GestureCount::parameterGestureChanged (int index, bool starting)
{
    if (! juce::isPositiveAndBelow (index, (int) counts.size()))
        return;

    auto& count = counts[(size_t) index];

    // An end that overtakes the begins leaves a lasting mark. An end followed by a begin comes to
    // 1 and 1, which the totals alone would pass as balanced.
    if (starting)
        ++count.begun;
    else if (++count.ended > count.begun)
        count.endedFirst = true;
}

bool GestureCount::balanced() const
{
    return std::all_of (counts.begin(), counts.end(),
                        [] (const Counts& c) { return c.begun == c.ended && ! c.endedFirst; });
}

int GestureCount::totalBegun() const
{
    auto total = 0;

    for (const auto& c : counts)
        total += c.begun;

    return total;
}

juce::String GestureCount::describe() const
{
    juce::StringArray parts;
    const auto parameters = instance.getParameters();

    for (size_t i = 0; i < counts.size(); ++i)
        if (counts[i].begun > 0 || counts[i].ended > 0)
            parts.add (parameters[(int) i]->getName (32) + " begun " + juce::String (counts[i].begun.load())
                       + ", ended " + juce::String (counts[i].ended.load()));

    return parts.isEmpty() ? juce::String ("no gestures") : parts.joinIntoString ("; ");
}

bool displayIsThere()
{
    const auto isThere = ! juce::Desktop::getInstance().getDisplays().displays.isEmpty();

    // Where the environment promises a virtual display, a missing one fails the test, so that a
    // broken setup isn't taken for a plain skip.
    if (! isThere && juce::SystemStats::getEnvironmentVariable ("ON_VIRTUAL_DISPLAY", {}).isNotEmpty())
        ADD_FAILURE() << "the virtual display is missing";

    return isThere;
}
} // namespace test

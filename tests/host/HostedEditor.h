#pragma once

#include "host/HostedPlugin.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <vector>

namespace test
{
/** Real input from the window system, as a user gives it: xdotool's events, which go to whatever window is under the
    pointer or has the keyboard focus, exactly as a mouse and a keyboard would. Each call returns once xdotool has sent
    its events; nothing has been handled yet. Message thread.
*/
namespace input
{
void moveTo (juce::Point<int> screen);
void press (int button = 1);
void release (int button = 1);
void click (juce::Point<int> screen, int button = 1);

/** Press, a few moves along the way, release. */
void drag (juce::Point<int> from, juce::Point<int> to);

/** Notches of the wheel there: up for a positive count. */
void wheel (juce::Point<int> screen, int notches);

/** Keys by their X names, such as "Tab", "shift+Tab" or "Escape". */
void key (const juce::String& keys);

void type (const juce::String& text);
} // namespace input

/** Lets the host's message loop run, so that the plug-in handles what it was sent. */
void settle (std::chrono::milliseconds = std::chrono::milliseconds (120));

/** A host's window for one instance's editor on the display: it opens and closes the editor as a host does, changes
    its size as a user who drags the window's corner does, and says where a point of the panel's artwork is on the
    screen. Message thread.
*/
class EditorWindow
{
public:
    static constexpr float designWidth = 2430.0f, designHeight = 950.0f;

    explicit EditorWindow (HostedPlugin&);
    ~EditorWindow();

    /** Opens the editor, and waits until it shows and has the pointer's attention. */
    void open();

    /** Deletes the editor as a host does when the user closes its window. Does nothing when it is closed. */
    void close();

    bool isOpen() const noexcept { return editor != nullptr; }

    /** The host's request for a new width; the plug-in chooses the height. */
    void resize (int width);

    /** The editor's place on the screen. */
    juce::Rectangle<int> screenBounds() const;

    /** Where a point of the artwork, in the panel's design pixels, is on the screen. */
    juce::Point<int> toScreen (juce::Point<float> design) const;

    /** The editor's window pixels as the display shows them, one 0xRRGGBB value a pixel, row by row. */
    std::vector<juce::uint32> grab() const;

    HostedPlugin& plugin;

private:
    class Frame;
    std::unique_ptr<Frame> frame;
    std::unique_ptr<juce::AudioProcessorEditor> editor;
};

/** The share of pixels, 0 to 1, that differ clearly between two grabs of one size; 1 when the sizes differ. */
float changedShare (const std::vector<juce::uint32>& before, const std::vector<juce::uint32>& after);

/** Counts the change gestures that the host hears for each of the instance's parameters, as an automation lane in
    touch mode would follow them. Any thread.
*/
class GestureCount : private juce::AudioProcessorParameter::Listener
{
public:
    explicit GestureCount (juce::AudioPluginInstance&);
    ~GestureCount() override;

    int begun (int parameterIndex) const { return counts[(size_t) parameterIndex].begun; }
    int ended (int parameterIndex) const { return counts[(size_t) parameterIndex].ended; }
    int valueChanges (int parameterIndex) const { return counts[(size_t) parameterIndex].values; }

    /** Every parameter's begins and ends, such as "Drive 1/1, Mix 2/1", for the ones that have any. */
    juce::String describe() const;

    /** Whether every parameter has heard as many ends as begins, and never an end before its begin. */
    bool balanced() const;

    int totalBegun() const;

private:
    void parameterValueChanged (int index, float) override;
    void parameterGestureChanged (int index, bool starting) override;

    struct Counts
    {
        std::atomic<int> begun { 0 }, ended { 0 }, values { 0 };
        std::atomic<bool> endedFirst { false };
    };

    juce::AudioPluginInstance& instance;
    std::vector<Counts> counts;
};

/** Whether a test runs where it can open windows; without one it fails on the virtual display and skips elsewhere. */
bool displayIsThere();
} // namespace test

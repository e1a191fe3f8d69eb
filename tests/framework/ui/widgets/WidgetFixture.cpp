#include "WidgetFixture.h"

#include "framework/ui/widgets/ModifierRules.h"

namespace test
{
WidgetWindow::WidgetWindow (juce::Component& content)
{
    // Larger than any widget under test, so that it holds the content whatever size that takes later.
    window.setBounds (0, 0, 1200, 1200);
    window.addAndMakeVisible (content);
    tarvik::setWindowsKeyReader ([this] { return windowsKeyHeld; });
}

WidgetWindow::~WidgetWindow()
{
    tarvik::setWindowsKeyReader ({});
    juce::ModifierKeys::currentModifiers = {};
    window.removeAllChildren();
}

void WidgetWindow::press (juce::Point<float> at, juce::ModifierKeys keys)
{
    send (at, keys, 0);
    send (at, keys.withFlags (juce::ModifierKeys::leftButtonModifier), 1);
}

void WidgetWindow::dragTo (juce::Point<float> to, juce::ModifierKeys keys)
{
    send (to, keys.withFlags (juce::ModifierKeys::leftButtonModifier), 10);
}

void WidgetWindow::release (juce::ModifierKeys keys)
{
    send (position, keys, 10);
}

void WidgetWindow::click (juce::Point<float> at, juce::ModifierKeys keys)
{
    eventTime += 1000;
    press (at, keys);
    release (keys);
}

void WidgetWindow::doubleClick (juce::Point<float> at, juce::ModifierKeys keys)
{
    click (at, keys);
    press (at, keys);
    release (keys);
}

bool WidgetWindow::pressKey (const juce::KeyPress& key)
{
    return window.getPeer()->handleKeyPress (key);
}

void WidgetWindow::send (juce::Point<float> at, juce::ModifierKeys mods, int millisecondsLater)
{
    // The window system keeps the keyboard's modifiers up to date before it hands on a mouse event; the mouse takes
    // them from there.
    position = at;
    juce::ModifierKeys::currentModifiers = mods;
    window.getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, at, mods,
                                        juce::MouseInputSource::defaultPressure,
                                        juce::MouseInputSource::defaultOrientation, eventTime += millisecondsLater);
}
} // namespace test

#pragma once

// What the files that make up OrvMainPanel share: the rows of controls it binds and the small helpers it hangs on
// them. Only those files include this. Message thread only.

#include "editor/OrvColours.h"
#include "editor/OrvMainPanel.h"
#include "framework/ui/theme/FocusRing.h"
#include "framework/ui/widgets/ModifierRules.h"

#include <array>
#include <functional>
#include <utility>

namespace orv
{
namespace mainpanel
{
constexpr auto language = "en";
constexpr float focusRingThickness = 2.0f;
const juce::Rectangle<int> tooltipBounds { 776, 293, 590, 166 };

enum Layer
{
    backgroundLayer = 0,
    controlLayer = 100,
    glassLayer = 101,
    textLayer = 102
};

struct KnobRow
{
    const char* element;
    const char* parameterId;
    const char* title;
    int readoutNudge;
};

constexpr std::array<KnobRow, OrvMainPanel::numKnobs> knobRows { {
    { "Drive Knobs", "drive", "Drive", 1 },
    { "Mix Knobs", "mix", "Mix", 8 },
    { "Output Knobs", "output", "Output", 13 },
} };

struct ModeRow
{
    const char* title;
    const char* tooltipId;
    int modeValue; ///< The "mode" that the button selects; -1 for the In/Out button.
    const char* undoLabel;
};

constexpr std::array<ModeRow, 3> modeRows { {
    { "In/Out", "inOut", -1, "" },
    { "Rec", "modeRec", 0, "Set mode to Rec" },
    { "Mod", "modeMod", 1, "Set mode to Mod" },
} };
} // namespace mainpanel

//==============================================================================
class OrvMainPanel::ModeButtonLookAndFeel : public juce::LookAndFeel_V4
{
public:
    /** The mode buttons are hit areas over the background art: all they show is the focus ring. */
    void drawToggleButton (juce::Graphics& g, juce::ToggleButton& button, bool, bool) override
    {
        tarvik::drawFocusRing (g, button, goldAccentColour, mainpanel::focusRingThickness);
    }
};

class OrvMainPanel::SpaceFires : public juce::KeyListener
{
public:
    bool keyPressed (const juce::KeyPress& key, juce::Component* origin) override
    {
        auto* const button = dynamic_cast<juce::Button*> (origin);

        if (button == nullptr || ! button->isEnabled())
            return false;

        if (key.getKeyCode() != juce::KeyPress::returnKey && key.getKeyCode() != juce::KeyPress::spaceKey)
            return false;

        button->triggerClick();
        return true;
    }
};

class OrvMainPanel::HostChordGuard : public juce::MouseListener
{
public:
    void mouseDown (const juce::MouseEvent& e) override { swallowed = tarvik::isHostChord (e.mods); }
    void mouseUp (const juce::MouseEvent&) override { swallowed = false; }

    /** The press that led to this click was the host's chord. */
    bool swallowed = false;
};

class OrvMainPanel::KnobPress : public juce::MouseListener
{
public:
    void mouseDown (const juce::MouseEvent&) override { run (onDown); }
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override { run (onDown); }
    void mouseUp (const juce::MouseEvent&) override { run (onUp); }

    std::function<void()> onDown, onUp;

private:
    static void run (const std::function<void()>& f)
    {
        if (f)
            f();
    }
};

/** Hands a parameter's changes, from whichever thread, to the message thread once, coalesced. */
class OrvMainPanel::ParamWatcher : public juce::AudioProcessorParameter::Listener, private juce::AsyncUpdater
{
public:
    ParamWatcher (juce::AudioProcessorParameter* parameterToWatch, std::function<void()> onChange)
        : parameter (parameterToWatch),
          callback (std::move (onChange))
    {
        if (parameter != nullptr)
            parameter->addListener (this);
    }

    ~ParamWatcher() override
    {
        if (parameter != nullptr)
            parameter->removeListener (this);

        cancelPendingUpdate();
    }

    void parameterValueChanged (int, float) override { triggerAsyncUpdate(); }
    void parameterGestureChanged (int, bool) override {}

private:
    void handleAsyncUpdate() override
    {
        if (callback)
            callback();
    }

    juce::AudioProcessorParameter* const parameter;
    const std::function<void()> callback;
};
} // namespace orv

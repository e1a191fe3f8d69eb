// The knobs: their binding to the parameters, and the value readout under the one that is hovered or held.

#include "editor/OrvMainPanelParts.h"

#include "editor/OrvMenuLookAndFeel.h"
#include "editor/TooltipStore.h"
#include "framework/ui/theme/Fonts.h"
#include "framework/ui/theme/TestId.h"
#include "processor/OrvProcessor.h"

namespace orv
{
namespace
{
constexpr int hoverDelayMs = 400;
constexpr int readoutFontDesignHeight = 24;
constexpr int readoutRaise = 14;
} // namespace

using mainpanel::knobRows;
using mainpanel::language;
using mainpanel::textLayer;

void OrvMainPanel::wireKnobs()
{
    auto& parameters = processor.parameters;

    for (size_t i = 0; i < knobRows.size(); ++i)
    {
        const auto& row = knobRows[i];
        auto* const knob = dynamic_cast<juce::Slider*> (uiLoader.getComponent (row.element));

        // A missing element, or one that is not a slider, leaves its entry in knobs untouched, so
        // later code checks for null.
        if (knob == nullptr)
            continue;

        knobs[i] = knob;
        const auto index = static_cast<int> (i);

        auto press = std::make_unique<KnobPress>();
        press->onDown = [this, index]
        {
            pressedKnob = index;

            if (showValues)
            {
                // Marking the knob as both hovered and shown skips the hover delay, and keeps the
                // readout up after release while the pointer is still on the knob.
                hoverShownKnob = hoverKnob = index;
                hoverMs = 0;
                stepReadouts();
            }
        };
        press->onUp = [this]
        {
            pressedKnob = -1;
            stepReadouts();
        };
        // The true also brings in events from components inside the slider. The slider does not
        // own its listeners, so knobPress keeps this one alive.
        knob->addMouseListener (press.get(), true);
        knobPress[i] = std::move (press);

        // An attachment to a parameter that is not there would only complain; the knob then stays unbound.
        if (auto* const parameter = parameters.getParameter (row.parameterId))
        {
            parameterMap.bind (*knob, row.parameterId);
            // The parameter's default is normalised, 0 to 1, so the slider's range turns it into a
            // slider value. An alt-click resets the knob as a double-click does.
            knob->setDoubleClickReturnValue (true, knob->proportionOfLengthToValue (parameter->getDefaultValue()),
                                             juce::ModifierKeys::altModifier);
        }

        const auto text = tooltips.get (row.parameterId, language);
        knob->getProperties().set ("Tooltip", text);
        knob->setTooltip (text);
        knob->setMouseClickGrabsKeyboardFocus (false);
        knob->setTitle (row.title);
        knob->setDescription (text);
        tarvik::setTestId (*knob, row.parameterId);
    }
}

void OrvMainPanel::addReadouts()
{
    for (size_t i = 0; i < readouts.size(); ++i)
    {
        readouts[i] = std::make_unique<ValueReadout>();
        layers.addChildComponent (*readouts[i], textLayer);

        const auto index = static_cast<int> (i);

        if (auto* const parameter = processor.parameters.getParameter (knobRows[i].parameterId))
            readoutWatchers[i] = std::make_unique<ParamWatcher> (parameter, [this, index] { updateReadout (index); });

        // The watcher reports changes only, so the first text and place are set here. Without a
        // knob this does nothing, so wireKnobs has to run earlier for it to take effect.
        updateReadout (index);
    }
}

void OrvMainPanel::setShowValues (bool shouldShowValues)
{
    if (shouldShowValues == showValues)
        return;

    showValues = shouldShowValues;

    if (! showValues)
        showOnlyReadout (-1);
}

juce::Slider* OrvMainPanel::getKnob (int index) const
{
    return juce::isPositiveAndBelow (index, numKnobs) ? knobs[static_cast<size_t> (index)] : nullptr;
}

ValueReadout* OrvMainPanel::getReadout (int index) const
{
    return juce::isPositiveAndBelow (index, numKnobs) ? readouts[static_cast<size_t> (index)].get() : nullptr;
}

juce::String OrvMainPanel::formatValueText (int index, float normalisedValue) const
{
    const auto& row = knobRows[static_cast<size_t> (index)];

    if (juce::String (row.parameterId) == "drive")
        return juce::String (normalisedValue * 24.0f - 12.0f, 1) + " dB";

    if (auto* const parameter = processor.parameters.getParameter (row.parameterId))
        return parameter->getText (normalisedValue, 1024);

    return {};
}

void OrvMainPanel::updateReadout (int index)
{
    if (! juce::isPositiveAndBelow (index, numKnobs))
        return;

    const auto i = static_cast<size_t> (index);
    auto* const readout = readouts[i].get();
    auto* const knob = knobs[i];

    if (readout == nullptr || knob == nullptr)
        return;

    if (auto* const parameter = processor.parameters.getParameter (knobRows[i].parameterId))
        readout->setText (formatValueText (index, parameter->getValue()),
                          { formatValueText (index, 0.0f), formatValueText (index, 1.0f) });

    // The font and place need the product's look and feel; under another one only the text is
    // refreshed.
    if (auto* const look = dynamic_cast<OrvMenuLookAndFeel*> (&getLookAndFeel()))
    {
        readout->setFont (tarvik::makeFont (look->displayTypeface, readoutFontDesignHeight * look->uiScale));
        const auto fitted = readout->fitText();

        // Centres the text on the knob, moved by the nudge. For a knob at x 100, 60 wide, with
        // nudge 8 and text 40 wide, x is 100 + 8 - 20 + 30 = 118, which puts the text's middle at
        // 138, 8 right of the knob's.
        if (fitted.getWidth() > 0)
            readout->setBounds (knob->getX() + knobRows[i].readoutNudge - fitted.getWidth() / 2 + knob->getWidth() / 2,
                                knob->getBottom() - readoutRaise, fitted.getWidth(), fitted.getHeight());
        else
            readout->setBounds ({});
    }

    readout->repaint();
}

int OrvMainPanel::componentUnderMouse() const
{
    const auto source = juce::Desktop::getInstance().getMainMouseSource();

    // A touch does not hover, so it shows a readout through pressedKnob alone.
    if (source.isTouch())
        return -1;

    // Climbs from the innermost component, since the pointer may be over a child of the slider,
    // and stops at this panel.
    for (auto* c = source.getComponentUnderMouse(); c != nullptr && c != this; c = c->getParentComponent())
        for (int i = 0; i < numKnobs; ++i)
            if (c == knobs[static_cast<size_t> (i)])
                return i;

    return -1;
}

void OrvMainPanel::timerCallback()
{
    endBlockedGestures();
    stepReadouts();
}

// While another component is modal, a knob in mid-drag may not get the mouse-up that would close
// its gesture, so the timer checks for that and closes it here.
void OrvMainPanel::endBlockedGestures()
{
    if (isCurrentlyBlockedByAnotherModalComponent())
        parameterMap.endGestures();
}

// Runs on the timer and on press and release. If a step were 50 ms, the first one on a new knob
// would set hoverMs to 0 and the eighth after it would reach 400 and show the readout.
void OrvMainPanel::stepReadouts()
{
    if (! showValues)
    {
        hoverShownKnob = hoverKnob = -1;
        hoverMs = 0;
        showOnlyReadout (-1);
        return;
    }

    const auto k = componentUnderMouse();

    if (k != hoverKnob)
    {
        hoverKnob = k;
        hoverMs = 0;
        hoverShownKnob = -1;
    }
    else
    {
        hoverMs += readoutIntervalMs;

        if (k >= 0 && hoverShownKnob < 0 && hoverMs >= hoverDelayMs)
            hoverShownKnob = k;
        else if (k < 0 && hoverShownKnob >= 0)
            hoverShownKnob = -1;
    }

    // One readout at most: of a hovered and a pressed knob, the later one in the row wins.
    auto wanted = -1;

    for (int i = 0; i < numKnobs; ++i)
        if (i == hoverShownKnob || i == pressedKnob)
            wanted = i;

    showOnlyReadout (wanted);
}

void OrvMainPanel::showOnlyReadout (int wanted)
{
    for (int i = 0; i < numKnobs; ++i)
    {
        const auto index = static_cast<size_t> (i);
        const auto visible = i == wanted;

        if (readouts[index] == nullptr || visible == readoutVisible[index])
            continue;

        readoutVisible[index] = visible;

        // Renewed before it shows, since the knob's place or the look may have changed while the
        // readout was hidden, which no watcher reports.
        if (visible)
            updateReadout (i);

        readouts[index]->setVisible (visible);
    }
}
} // namespace orv

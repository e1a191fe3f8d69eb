// The In/Out, Rec and Mod buttons: their binding to the "inOut" and "mode" parameters, and the clicks on them.

#include "editor/OrvMainPanelParts.h"

#include "editor/ProductFactories.h"
#include "editor/TooltipStore.h"
#include "framework/ui/theme/TestId.h"
#include "processor/OrvProcessor.h"

namespace orv
{
namespace
{
constexpr int inOutRadioGroupId = 222;
} // namespace

using mainpanel::language;
using mainpanel::modeRows;

void OrvMainPanel::wireButtons()
{
    modeGroup = dynamic_cast<TarvikLabs::UILoading::RadioButtonGroup*> (
        uiLoader.getComponent (OrvButtonsFactory::radioGroupName));

    // Leaving here also leaves both watchers null; syncModeButtons makes the same check, so a
    // layout without the group still works.
    if (modeGroup == nullptr)
        return;

    tarvik::setTestId (*modeGroup, "modeButtons");

    for (int i = 0; i < static_cast<int> (modeRows.size()); ++i)
    {
        auto* const button = modeGroup->getButton (i);

        if (button == nullptr)
            continue;

        const auto& row = modeRows[static_cast<size_t> (i)];
        const auto text = tooltips.get (row.tooltipId, language);

        button->setTitle (row.title);
        button->setDescription (text);
        button->setWantsKeyboardFocus (true);
        button->setMouseClickGrabsKeyboardFocus (false);
        button->setLookAndFeel (modeButtonLookAndFeel.get());
        button->addKeyListener (spaceFires.get());
        button->addMouseListener (hostChordGuard.get(), false);
        button->getProperties().set ("Tooltip", text);
        button->setTooltip (text);
        tarvik::setTestId (*button, row.tooltipId);

        // A negative modeValue marks the In/Out row, which stands for no mode; the other rows
        // carry the value that they write to "mode".
        if (row.modeValue < 0)
        {
            button->setRadioGroupId (inOutRadioGroupId, juce::sendNotification);
            button->setClickingTogglesState (true);
            button->onClick = [this] { toggleInOut(); };
            parameterMap.map (button, "inOut");
        }
        else
        {
            button->onClick = [this, i] { setModeFromIndex (i); };
            parameterMap.map (button, "mode");
        }
    }

    auto& parameters = processor.parameters;
    inOutWatcher = std::make_unique<ParamWatcher> (parameters.getParameter ("inOut"), [this] { syncModeButtons(); });
    modeWatcher = std::make_unique<ParamWatcher> (parameters.getParameter ("mode"), [this] { syncModeButtons(); });
    // The watchers report later changes only, so the buttons take their first state from this
    // call.
    syncModeButtons();
}

float OrvMainPanel::rawValue (const juce::String& id) const
{
    const auto* const value = processor.parameters.getRawParameterValue (id);
    return value != nullptr ? value->load() : 0.0f;
}

void OrvMainPanel::syncModeButtons()
{
    if (modeGroup == nullptr)
        return;

    // Button 0 is In/Out and mode m sits at button m + 1, so the rows must keep that order. With
    // inOut at 1 and mode at 1 the index is 2; with inOut at 0 it is 0 whatever the mode.
    const auto index = rawValue ("inOut") > 0.5f ? static_cast<int> (rawValue ("mode")) + 1 : 0;
    modeGroup->setSelectedIndex (index);
}

bool OrvMainPanel::takeSwallowedClick()
{
    // Reading also clears the flag, so one swallowed press cancels one click and not the next.
    return std::exchange (hostChordGuard->swallowed, false);
}

// Takes the value in the parameter's own range and converts it to 0..1 for the host. The gesture
// pair lets the host see one complete touch; an unknown id changes nothing.
void OrvMainPanel::setParameter (const juce::String& id, float value)
{
    if (auto* const parameter = processor.parameters.getParameter (id))
    {
        parameter->beginChangeGesture();
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
        parameter->endChangeGesture();
    }
}

void OrvMainPanel::toggleInOut()
{
    // JUCE has already flipped the button's toggle by the time onClick runs, so a cancelled click
    // must have the buttons set back from the parameters.
    if (takeSwallowedClick())
    {
        syncModeButtons();
        return;
    }

    setParameter ("inOut", rawValue ("inOut") > 0.5f ? 0.0f : 1.0f);
}

void OrvMainPanel::setModeFromIndex (int buttonIndex)
{
    auto* const button = modeGroup != nullptr ? modeGroup->getButton (buttonIndex) : nullptr;

    // A radio button can also run onClick when a sibling switches it off, and only the one now on
    // may set the mode. Checking this first keeps such a call from using up the swallowed flag.
    if (button == nullptr || ! button->getToggleState())
        return;

    if (takeSwallowedClick())
    {
        syncModeButtons();
        return;
    }

    const auto& row = modeRows[static_cast<size_t> (buttonIndex)];
    // Both changes form one undo step under the row's label. The mode is set before inOut, so
    // switching in from the out state never pairs with the previous mode.
    processor.state.beginTransaction (row.undoLabel);
    setParameter ("mode", static_cast<float> (row.modeValue));
    setParameter ("inOut", 1.0f);
    processor.state.endTransaction();
}
} // namespace orv

/*
 * Builds the plug-in's parameters and marks those that the state has to treat in their own way.
 * The layout holds two groups, the sound controls first and the host's bypass after them, and the
 * traits refer to the same ids.
 */
#include "processor/Parameters.h"

#include "framework/processor/ParameterMakers.h"

juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout()
{
    using namespace tarvik::params;

    auto mainGroup = std::make_unique<juce::AudioProcessorParameterGroup> ("main", "Main", "|");
    mainGroup->addChild (percent (ParameterIds::drive, "Drive", 0.5f));
    mainGroup->addChild (percent (ParameterIds::mix, "Mix", 0.5f));
    mainGroup->addChild (makeFloat (ParameterIds::output, "Output", { -12.0f, 12.0f, 0.1f }, 0.0f, "dB", 1));
    // The order matches the network tables, where 0 is Rec and 1 is Mod; swapping the names would
    // give each index the other mode's name.
    mainGroup->addChild (choice (ParameterIds::mode, "Mode", { "Rec", "Mod" }, 0));
    mainGroup->addChild (toggle (ParameterIds::inOut, "In/Out", true, "Out", "In"));

    auto globalGroup = std::make_unique<juce::AudioProcessorParameterGroup> ("global", "Global", "|");
    const juce::ParameterID bypassId (ParameterIds::bypass, versionHint);
    globalGroup->addChild (std::make_unique<FiniteOnly<juce::AudioParameterBool>> (bypassId, "Bypass", false));

    return { std::move (mainGroup), std::move (globalGroup) };
}

void registerParameterTraits (tarvik::State& state)
{
    // The bypass is the host's: no preset, slot or undo may move it.
    state.setParameterTraits (ParameterIds::bypass, { .perSlot = false, .inPreset = false, .undoable = false });

    // Both travel with slots and presets, but a change to them makes no undo step.
    for (const auto* id : { ParameterIds::inOut, ParameterIds::mode })
        state.setParameterTraits (id, { .perSlot = true, .inPreset = true, .undoable = false });
}

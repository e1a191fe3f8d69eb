#pragma once

#include "framework/state/State.h"

/** Projects, presets and automation refer to the parameters by these, so they can never change. */
namespace ParameterIds
{
inline constexpr auto drive = "drive";
inline constexpr auto mix = "mix";
inline constexpr auto output = "output";
inline constexpr auto mode = "mode";
inline constexpr auto inOut = "inOut";
inline constexpr auto bypass = "bypass";
} // namespace ParameterIds

/** The parameters, in the order that the host sees them. */
juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();

/** Tells the state which parameters it must not treat as it does the knobs. */
void registerParameterTraits (tarvik::State&);

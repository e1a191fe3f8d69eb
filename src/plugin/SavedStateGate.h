#pragma once

#include "framework/state/State.h"

#include <pluginterfaces/vst/ivstcomponent.h>

#include <string_view>

namespace orv::vst3
{
/** What stands between a host's stream and JUCE's component when a state is saved or restored.

    JUCE's wrapper reads all that a host's stream holds, believes the size of the private data that it finds in its own
    trailer at the end ("JUCEPrivateData"), and tells the host that every state was taken. The gate reads the host's
    stream itself, no further than the longest state there can be, and refuses one that is empty, longer, or whose
    trailer does not fit within the bytes or lacks the zero that JUCE writes before it. JUCE gets a stream of our own
    over exactly the bytes read. The host hears kResultOk only if the processor took the state; a refused state leaves
    the instance as it was.

    On a save JUCE writes into a stream of our own first, which is then copied to the host's: a host stream that takes
    fewer bytes than it is given is a failed save.

    Where the host calls IComponent::setState() and getState(), its main thread.
*/

/** What ends the trailer that JUCE's wrapper appends to the processor's state. */
inline constexpr std::string_view juceTrailerMark = "JUCEPrivateData";

/** The size of that trailer with no private data in it, which is what JUCE writes for a processor that has a bypass
    parameter of its own: a zero, the private data's size, and the mark.
*/
inline constexpr size_t juceTrailerBytes = 2 * sizeof (Steinberg::int64) + juceTrailerMark.size();

/** The longest state that the gate reads from a host: the longest session that the processor takes, and JUCE's
    trailer.
*/
inline constexpr size_t maxStateBytes = static_cast<size_t> (tarvik::State::maxSessionBytes) + juceTrailerBytes;

Steinberg::tresult setStateThroughGate (Steinberg::Vst::IComponent& juceComponent, Steinberg::IBStream* hostStream);
Steinberg::tresult getStateThroughGate (Steinberg::Vst::IComponent& juceComponent, Steinberg::IBStream* hostStream);
} // namespace orv::vst3

#pragma once

#include "framework/state/State.h"

#include <string>
#include <string_view>

namespace test
{
inline std::string save (tarvik::State& state)
{
    juce::MemoryBlock block;
    state.writeSession (block);
    return { block.begin(), block.end() };
}

inline bool restore (tarvik::State& state, std::string_view bytes)
{
    return state.readSession (bytes.data(), static_cast<int> (bytes.size()));
}

/** The binary form, as JUCE writes it. */
inline std::string toBytes (const juce::ValueTree& tree)
{
    juce::MemoryOutputStream stream;
    tree.writeToStream (stream);
    return { static_cast<const char*> (stream.getData()), stream.getDataSize() };
}

/** Restores a session that is written out as XML, for legibility. */
inline bool restoreXml (tarvik::State& state, const juce::String& xml)
{
    return restore (state, toBytes (juce::ValueTree::fromXml (xml)));
}

inline juce::ValueTree savedTree (tarvik::State& state)
{
    const auto bytes = save (state);
    return juce::ValueTree::readFromData (bytes.data(), bytes.size());
}
} // namespace test

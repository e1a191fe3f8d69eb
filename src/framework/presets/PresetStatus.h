#pragma once

#include <juce_core/juce_core.h>

namespace tarvik
{
/** How reading or loading a preset went. */
enum class PresetStatus
{
    ok,
    notFound,
    tooLarge,
    invalid,
    wrongProduct
};

/** A failure's message is a sentence for the user. */
juce::Result toResult (PresetStatus);
} // namespace tarvik

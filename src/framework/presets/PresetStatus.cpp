/*
 * Turns the outcome of reading a preset into a juce::Result whose failure message can be shown to
 * the user as it stands.
 */
#include "framework/presets/PresetStatus.h"

namespace tarvik
{
juce::Result toResult (PresetStatus status)
{
    switch (status)
    {
        case PresetStatus::ok: return juce::Result::ok();
        case PresetStatus::notFound: return juce::Result::fail ("The preset file no longer exists.");
        case PresetStatus::tooLarge: return juce::Result::fail ("The file is too large to be a preset.");
        case PresetStatus::wrongProduct: return juce::Result::fail ("That preset belongs to another plugin.");
        // Leaves the switch for the general message below.
        case PresetStatus::invalid: break;
    }

    return juce::Result::fail ("The file is not a valid preset.");
}
} // namespace tarvik

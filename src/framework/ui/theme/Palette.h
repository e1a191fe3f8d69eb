#pragma once

#include <juce_graphics/juce_graphics.h>

#include <optional>

namespace tarvik
{
/** The four colours, and two optional ones, from which a product's dark colour set is worked out. A plain value. */
struct Palette
{
    juce::Colour menu { 0xff272729 };
    juce::Colour text { 0xffbabbbe };
    juce::Colour border { 0xff4a4a4e };
    juce::Colour accent { 0xffd6d7da };
    std::optional<juce::Colour> activate;
    std::optional<juce::Colour> deactivate;
};
} // namespace tarvik

#pragma once

#include "framework/ui/theme/Palette.h"

namespace tarvik
{
/** The fourteen opaque colours that every part of the interface is drawn from, by role. A plain value. */
struct ThemeColours
{
    juce::Colour windowBackground;
    juce::Colour widgetBackground;
    juce::Colour accent;
    juce::Colour text;
    juce::Colour secondaryText;
    juce::Colour outline;
    juce::Colour highlightedText;
    juce::Colour good;
    juce::Colour caution;
    juce::Colour alert;
    juce::Colour levelCaution;
    juce::Colour levelAlert;
    juce::Colour activate;
    juce::Colour deactivate;

    /** The dark set that a palette stands for. */
    static ThemeColours fromPalette (const Palette&);

    /** The fixed light set. */
    static ThemeColours light();
};
} // namespace tarvik

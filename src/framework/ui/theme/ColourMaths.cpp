#include "framework/ui/theme/ColourMaths.h"

#include <array>
#include <cmath>

namespace tarvik
{
namespace
{
juce::uint8 mixChannel (juce::uint8 a, float t, juce::uint8 b) noexcept
{
    const auto mixed = (float) b + ((float) a - (float) b) * t;
    return (juce::uint8) juce::jlimit (0.0f, 255.0f, std::round (mixed));
}

double linearised (juce::uint8 channel) noexcept
{
    const auto c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow ((c + 0.055) / 1.055, 2.4);
}

// The least contrast that small text needs to stay readable on its fill, with some margin over the usual 4.5.
constexpr double readableContrast = 4.6;

bool readableOn (juce::Colour textColour, juce::Colour selection, juce::Colour background) noexcept
{
    // Also against the fill half faded into the background, so that text stays readable where the fill is lighter.
    const auto faded = mixRgb (selection, 0.5f, background);
    return contrastRatio (textColour, selection) >= readableContrast
           && contrastRatio (textColour, faded) >= readableContrast;
}
} // namespace

juce::Colour mixRgb (juce::Colour a, float t, juce::Colour b) noexcept
{
    return juce::Colour (mixChannel (a.getRed(), t, b.getRed()), mixChannel (a.getGreen(), t, b.getGreen()),
                         mixChannel (a.getBlue(), t, b.getBlue()));
}

double relativeLuminance (juce::Colour rgb) noexcept
{
    return 0.2126 * linearised (rgb.getRed()) + 0.7152 * linearised (rgb.getGreen())
           + 0.0722 * linearised (rgb.getBlue());
}

double contrastRatio (juce::Colour a, juce::Colour b) noexcept
{
    const auto la = relativeLuminance (a);
    const auto lb = relativeLuminance (b);
    return (std::max (la, lb) + 0.05) / (std::min (la, lb) + 0.05);
}

std::pair<juce::Colour, juce::Colour> selectionColours (juce::Colour background,
                                                        juce::Colour accent,
                                                        juce::Colour text,
                                                        juce::Colour windowBackground) noexcept
{
    const auto opaqueAccent = accent.withAlpha (1.0f);

    // The accent itself is the nicest fill: first look for a text colour that reads on it.
    for (const auto candidate : { text, background, windowBackground, juce::Colours::black, juce::Colours::white })
        if (readableOn (candidate, opaqueAccent, background))
            return { opaqueAccent, candidate.withAlpha (1.0f) };

    // Else keep the text colour and fade the accent towards the background until the text reads on it.
    for (int percent = 50; percent >= 1; --percent)
    {
        const auto selection = mixRgb (accent, (float) percent / 100.0f, background);

        if (readableOn (text, selection, background))
            return { selection, text.withAlpha (1.0f) };
    }

    return { background.withAlpha (1.0f), text.withAlpha (1.0f) };
}

juce::Colour interactionColour (juce::Colour colour, bool isDown, bool isHighlighted) noexcept
{
    if (! isDown && ! isHighlighted)
        return colour;

    const auto amount = isDown ? 0.28f : 0.12f;
    return colour.getPerceivedBrightness() > 0.5f ? colour.darker (amount) : colour.brighter (amount);
}
} // namespace tarvik

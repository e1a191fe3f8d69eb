#pragma once

#include "framework/ui/theme/LookAndFeel.h"

#include <optional>

namespace orv
{
/** The product's look and feel: the framework's, with the colours of the product's palette file, the product's
    typefaces, and larger tooltips. Message thread only.
*/
class OrvMenuLookAndFeel : public tarvik::LookAndFeel
{
public:
    explicit OrvMenuLookAndFeel (float uiScale);
    ~OrvMenuLookAndFeel() override;

    /** Reads a palette file: one JSON object with the colours "menu", "text", "border" and "accent", and optionally
        "activate" and "deactivate", each written "#rrggbb", and nothing else. Nothing when any of that is not so.
    */
    static std::optional<tarvik::Palette> parsePalette (const juce::String& json);

    /** The condensed display face, for the value readouts; nothing that the look and feel draws uses it. */
    juce::Typeface::Ptr displayTypeface;

private:
    void applyProductColours();
};
} // namespace orv

#include "editor/OrvMenuLookAndFeel.h"

#include "editor/OrvFonts.h"

#include <OrvAssets.h>

namespace orv
{
namespace
{
std::optional<juce::Colour> parseColour (const juce::String& text)
{
    constexpr int length = 7;

    if (text.length() != length || ! text.startsWithChar ('#')
        || ! text.substring (1).containsOnly ("0123456789abcdefABCDEF"))
        return std::nullopt;

    return juce::Colour ((juce::uint32) 0xff000000 | (juce::uint32) text.substring (1).getHexValue32());
}

/** Whether the text holds only what a palette can: strings that are not empty and have no escapes, and the braces,
    colons and commas of one flat object. JUCE's parser asserts on a broken number or word and on an empty key, and
    recurses as deep as the text nests, so nothing else may reach it.
*/
bool hasOnlyPaletteTokens (const juce::String& json)
{
    const juce::String structure ("{}:, \t\r\n");
    auto inString = false;
    auto numObjects = 0;
    juce::juce_wchar previous = 0;

    for (const auto c : json)
    {
        if (c == '"')
        {
            if (inString && previous == '"')
                return false;

            inString = ! inString;
        }
        else if (inString ? c == '\\' : ! structure.containsChar (c) || (c == '{' && ++numObjects > 1))
        {
            return false;
        }

        previous = c;
    }

    return ! inString;
}

/** The framework's sizes, with the larger tooltips that the product's type needs to be read over the panel. */
tarvik::LookAndFeel::Metrics productMetrics()
{
    tarvik::LookAndFeel::Metrics metrics;
    metrics.tooltipFontHeight = 20.0f;
    metrics.tooltipPaddingX = 10.0f;
    metrics.tooltipPaddingY = 5.0f;
    metrics.tooltipGap = 14.0f;
    return metrics;
}

tarvik::Palette embeddedPalette()
{
    const auto& json = OrvAssets::palette_json;
    const auto text = juce::String::createStringFromData (json.data(), (int) json.size());

    // A broken file takes nothing from it: the whole of the default palette is used instead.
    return OrvMenuLookAndFeel::parsePalette (text).value_or (tarvik::Palette {});
}
} // namespace

OrvMenuLookAndFeel::OrvMenuLookAndFeel (float scale) : tarvik::LookAndFeel (scale, productMetrics())
{
    installEmbeddedFonts();

    if (const auto regular = regularTypeface())
        setDefaultSansSerifTypeface (regular);

    displayTypeface = createDisplayTypeface();

    const auto palette = embeddedPalette();
    const auto paletteColours = tarvik::ThemeColours::fromPalette (palette);

    // The product has no light scheme: both sets are the palette's.
    tarvik::Theme productTheme;
    productTheme.colours = { paletteColours, paletteColours };
    productTheme.schemeIndex = tarvik::Theme::darkScheme;
    productTheme.ownRegularTypeface = regularTypeface();
    productTheme.palette = palette;
    productTheme.hasPalette = true;
    theme = productTheme;

    applyTheme();
    applyProductColours();
}

OrvMenuLookAndFeel::~OrvMenuLookAndFeel() = default;

void OrvMenuLookAndFeel::applyProductColours()
{
    const auto& c = theme.activeColours();

    // A darker, slightly see-through tooltip stands apart from the menus it may lie over.
    setColour (juce::TooltipWindow::backgroundColourId, c.widgetBackground.darker (0.28f).withAlpha (0.93f));
    setColour (juce::TooltipWindow::textColourId, c.text);
    setColour (juce::TooltipWindow::outlineColourId, theme.palette.border.withAlpha (1.0f));
    setColour (juce::TextEditor::highlightedTextColourId, c.widgetBackground);
}

std::optional<tarvik::Palette> OrvMenuLookAndFeel::parsePalette (const juce::String& json)
{
    if (! hasOnlyPaletteTokens (json))
        return std::nullopt;

    const auto parsed = juce::JSON::parse (json);
    auto* const object = parsed.getDynamicObject();

    if (object == nullptr)
        return std::nullopt;

    const auto& properties = object->getProperties();
    tarvik::Palette palette;

    for (const auto& [key, colour] : { std::pair { "menu", &palette.menu },
                                       { "text", &palette.text },
                                       { "border", &palette.border },
                                       { "accent", &palette.accent } })
    {
        if (! properties.contains (key))
            return std::nullopt;

        const auto parsedColour = parseColour (properties[key].toString());

        if (! parsedColour)
            return std::nullopt;

        *colour = *parsedColour;
    }

    auto keysPresent = 4;

    for (const auto& [key, colour] :
         { std::pair { "activate", &palette.activate }, { "deactivate", &palette.deactivate } })
    {
        if (! properties.contains (key))
            continue;

        const auto parsedColour = parseColour (properties[key].toString());

        if (! parsedColour)
            return std::nullopt;

        *colour = parsedColour;
        ++keysPresent;
    }

    // Any other key is a mistake in the file, which may mean the rest is not what its writer meant either.
    if (properties.size() != keysPresent)
        return std::nullopt;

    return palette;
}
} // namespace orv

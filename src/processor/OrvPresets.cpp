/*
 * Turns the embedded CSV tables into preset banks. A table's first line holds the headings, and
 * each line after it becomes a category, a name and a complete preset document as text. The
 * documents are formatted through the same spec that the processor gives its preset manager.
 */
#include "processor/OrvPresets.h"

#include "framework/services/BuildInfo.h"
#include "processor/OrvState.h"

#include <PresetTables.h>

namespace
{
/** A table's first columns. Each further one is headed by a parameter's id, and holds values in its units. */
enum Column
{
    categoryColumn,
    nameColumn,
    pluginVersionColumn,
    firstParameterColumn
};

struct TableRow
{
    juce::String category, name;
    std::string document;
};

/** There is no quoting, so no name may hold a comma. */
juce::StringArray splitCells (const juce::String& line)
{
    return juce::StringArray::fromTokens (line, ",", {});
}

std::string createDocument (const juce::StringArray& headings, const juce::StringArray& cells)
{
    juce::ValueTree params ("PARAMS");

    for (int i = firstParameterColumn; i < headings.size(); ++i)
        params.appendChild ({ "PARAM", { { "id", headings[i] }, { "value", cells[i] } } }, nullptr);

    const juce::ValueTree preset ("ORV_PRESET", { { "schemaVersion", 1 } }, { juce::ValueTree ("FIELDS"), params });

    // The row's own version replaces the running build's before formatting, so a preset keeps the
    // version its table states when the product moves on.
    auto spec = makePresetSpec ({});
    spec.version = cells[pluginVersionColumn];
    return spec.formatPresetDocument (preset);
}

std::vector<TableRow> readTable (std::string_view csv)
{
    auto lines = juce::StringArray::fromLines (juce::String::fromUTF8 (csv.data(), static_cast<int> (csv.size())));
    // Blank lines go first, so that lines[0] is the heading line and a line break at the end makes
    // no preset.
    lines.removeEmptyStrings();

    const auto headings = splitCells (lines[0]);
    std::vector<TableRow> rows;

    for (int i = 1; i < lines.size(); ++i)
    {
        const auto cells = splitCells (lines[i]);
        // Cells meet their headings by position alone: one comma too many would shift every later
        // value to the wrong parameter.
        jassert (cells.size() == headings.size());
        rows.push_back ({ cells[categoryColumn], cells[nameColumn], createDocument (headings, cells) });
    }

    return rows;
}

std::vector<tarvik::EmbeddedPreset> presetsFor (const std::vector<TableRow>& rows)
{
    std::vector<tarvik::EmbeddedPreset> presets;

    for (const auto& row : rows)
        presets.push_back ({ row.category, row.name, row.document });

    return presets;
}
} // namespace

tarvik::PresetSpec makePresetSpec (const juce::File& dataFolderOverride)
{
    const auto& build = tarvik::getBuildInfo();

    return { .maker = build.maker,
             .product = build.name,
             .productCode = OrvState::code,
             .extension = ".orvpreset",
             .dataFolderOverride = dataFolderOverride,
             .version = build.version };
}

tarvik::PresetBank makeFactoryPresets()
{
    // The table is parsed on the first call only. Later calls build a new bank from the same rows,
    // which live until the program ends.
    static const auto rows = readTable (PresetTables::factory_csv);
    return { .name = "Factory Presets", .presets = presetsFor (rows) };
}

tarvik::PresetBank makeArtistPresets()
{
    static const auto rows = readTable (PresetTables::artist_csv);
    return { .name = "Artist Presets", .presets = presetsFor (rows), .isArtistBank = true };
}

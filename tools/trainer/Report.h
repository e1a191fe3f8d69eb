#pragma once

#include "Material.h"

#include <filesystem>
#include <iosfwd>

namespace trainer
{
/** Measures the four networks in a folder (rec-large.json and so on) as the product runs them, against the reference
    sounds, and writes the table of docs/sound.md. The voice rows need held-out recordings; without them they are
    left out. */
void writeMeasurementTable (std::ostream&,
                            const std::filesystem::path& networks,
                            const std::vector<Recording>& heldOut);

/** Writes the curves that the plots of docs/sound.md draw, as columns of text, one file per plot. */
void writePlotData (const std::filesystem::path& folder, const std::filesystem::path& networks);
} // namespace trainer

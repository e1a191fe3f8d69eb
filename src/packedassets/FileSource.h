#pragma once

#include "packedassets/PackedAssetSource.h"

#include <juce_core/juce_core.h>

#include <memory>

namespace tarvik::packedassets
{
/** A source over a container file, mapped into memory read-only for as long as the source lives; checksums off.
    Null when the file is missing, empty or cannot be mapped. Any thread.
*/
std::shared_ptr<PackedAssetSource> createSourceFromFile (const juce::File& file, const ContainerKey& key);
} // namespace tarvik::packedassets

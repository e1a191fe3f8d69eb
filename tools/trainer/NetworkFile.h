#pragma once

#include <filesystem>
#include <span>

namespace trainer
{
/** Writes a network of one input and two layers at 96 kHz in the form that the model packer reads. The file is
    written under another name and renamed, so that it is always either the old network or the new one, whole.
    Throws if it cannot be written. */
void writeNetworkFile (const std::filesystem::path&, int hidden, std::span<const float> weights);
} // namespace trainer

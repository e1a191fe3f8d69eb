#pragma once

#include "packedassets/ImageDecoding.h"

namespace TarvikLabs::UILoading
{
/** The container's decoder serves every loader, so that no picture reaches JUCE's PNG reader. */
using tarvik::packedassets::decodeImage;
} // namespace TarvikLabs::UILoading

#pragma once

#include "uiloading/ComponentMetadata.h"
#include "uiloading/FrameDrawing.h"
#include "uiloading/ImageLoader.h"

#include <memory>

namespace TarvikLabs::UILoading
{
/** How the factories name and load a control's pictures. Message thread, as the factories. */

/** Mask alpha above which a point hits: half-transparent pixels and more. */
constexpr juce::uint8 hitThreshold = 127;

/** The image named by "hitboxMask", or null when the layout names none. */
juce::Image loadHitboxMask (ImageLoader&, const ComponentMetadata&);

/** The clip mask of a frame sequence: prefix + "mask" + suffix. */
juce::Image loadSequenceMask (ImageLoader&, const ComponentMetadata&);

/** 0 to count - 1, empty when count is not positive. */
juce::Array<int> getFrameNumbers (int count);

/** The standard and double-resolution frame sequences, or null when the layout names no double-resolution suffix. */
std::unique_ptr<ImageFramePair> loadFramePair (ImageLoader&, const ComponentMetadata&);
} // namespace TarvikLabs::UILoading

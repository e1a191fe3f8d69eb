#pragma once

#include "framework/ui/canvas/CanvasSpec.h"

#include <optional>
#include <span>

namespace tarvik
{
/** The window sizes that a canvas editor chooses, worked out from its canvas and the displays. Any thread. */

/** The widest window allowed on these displays, given by their usable areas: the widest whose height still fits the
    largest display, but never less than the default width nor more than the canvas's own limit. With no display, the
    canvas's limit.
*/
int maxWidthForDisplays (const CanvasSpec&, std::span<const juce::Rectangle<int>> userAreas);

/** The width that an editor with no remembered width opens at: the default width, narrowed to nine tenths of the
    primary display, but not below the minimum. With no primary display, the default width.
*/
int initialWidthForDisplay (const CanvasSpec&, std::optional<juce::Rectangle<int>> primaryUserArea);

/** The width that a proposed window size is given, between the minimum and maxWidth. When only the top or the bottom
    edge is dragged the width follows the height; otherwise the proposed width is kept.
*/
int constrainedWidth (const CanvasSpec&, int maxWidth, juce::Rectangle<int> proposed, bool widthFollowsHeight);
} // namespace tarvik

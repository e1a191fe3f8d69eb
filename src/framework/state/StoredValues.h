#pragma once

#include <juce_core/juce_core.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarvik
{
/** Converts a value that came from a project or a file, and so may be missing, NaN or far beyond an int. */
inline int toInt (const juce::var& stored, int fallback)
{
    using Limits = std::numeric_limits<int>;
    const auto number = static_cast<double> (stored);

    if (stored.isVoid() || ! std::isfinite (number))
        return fallback;

    return static_cast<int> (std::clamp<double> (number, Limits::min(), Limits::max()));
}
} // namespace tarvik

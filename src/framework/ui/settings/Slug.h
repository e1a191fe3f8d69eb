#pragma once

#include <juce_core/juce_core.h>

namespace tarvik
{
/** A text as a piece of a test id: its letters and digits lower-cased, each run of anything else as one "-", with no
    "-" at either end. "Low Latency / CPU Mode" becomes "low-latency-cpu-mode". Any thread.
*/
juce::String slug (const juce::String& text);
} // namespace tarvik

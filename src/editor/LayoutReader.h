#pragma once

#include <juce_core/juce_core.h>

#include <memory>

namespace orv
{
/** Reads the panel's layout with the strict XML reader, for UILoader::parseLayout: a damaged text gives no layout,
    where JUCE's parser could hang on it or fail an assertion. Any thread.
*/
std::unique_ptr<juce::XmlElement> readLayout (const juce::String& text);
} // namespace orv

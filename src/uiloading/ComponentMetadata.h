#pragma once

#include <juce_core/juce_core.h>

namespace TarvikLabs::UILoading
{
/** What one element of a layout says about the component it stands for. The element's tag is its type; every other
    field comes from the attribute of the same name, empty or 0 when the attribute is absent. Any thread; the loader
    uses it on the message thread.
*/
struct ComponentMetadata
{
    ComponentMetadata() = default;
    explicit ComponentMetadata (const juce::XmlElement& element);

    /** Copies every field into the component's properties, under the field's own name. */
    void storeAsProperties (juce::NamedValueSet& properties) const;

    juce::String type, name, file, file2x, fileNamePrefix, fileNameSuffix, fileNameSuffix2x, imageType, hitboxMask,
        glowPrefix, glowSuffix, glowSuffix2x;

    int x = 0, y = 0, width = 0, height = 0, numberOfFrames = 0, minX = 0, minY = 0, maxX = 0, maxY = 0, glowX = 0,
        glowY = 0, glowWidth = 0, glowHeight = 0;
};
} // namespace TarvikLabs::UILoading

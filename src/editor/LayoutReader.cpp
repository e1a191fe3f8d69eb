/*
 * Parses layout text into a tree and hands it on as XML, or null if invalid.
 */
#include "editor/LayoutReader.h"

#include "framework/services/TreeReaders.h"

namespace orv
{
std::unique_ptr<juce::XmlElement> readLayout (const juce::String& text)
{
    const auto layout = tarvik::readXmlTree (text.toStdString());
    return layout.isValid() ? layout.createXml() : nullptr;
}
} // namespace orv

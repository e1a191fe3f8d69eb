#include "uiloading/ComponentMetadata.h"

namespace TarvikLabs::UILoading
{
namespace
{
/** Every field with its attribute name, in the order they are read and stored. */
template <typename Metadata, typename Visitor>
void forEachField (Metadata& m, Visitor&& visit)
{
    visit ("type", m.type);
    visit ("name", m.name);
    visit ("file", m.file);
    visit ("file2x", m.file2x);
    visit ("fileNamePrefix", m.fileNamePrefix);
    visit ("fileNameSuffix", m.fileNameSuffix);
    visit ("fileNameSuffix2x", m.fileNameSuffix2x);
    visit ("imageType", m.imageType);
    visit ("hitboxMask", m.hitboxMask);
    visit ("glowPrefix", m.glowPrefix);
    visit ("glowSuffix", m.glowSuffix);
    visit ("glowSuffix2x", m.glowSuffix2x);
    visit ("x", m.x);
    visit ("y", m.y);
    visit ("width", m.width);
    visit ("height", m.height);
    visit ("numberOfFrames", m.numberOfFrames);
    visit ("minX", m.minX);
    visit ("minY", m.minY);
    visit ("maxX", m.maxX);
    visit ("maxY", m.maxY);
    visit ("glowX", m.glowX);
    visit ("glowY", m.glowY);
    visit ("glowWidth", m.glowWidth);
    visit ("glowHeight", m.glowHeight);
}

void readAttribute (const juce::XmlElement& element, const char* attribute, juce::String& field)
{
    field = element.getStringAttribute (attribute);
}

void readAttribute (const juce::XmlElement& element, const char* attribute, int& field)
{
    field = element.getIntAttribute (attribute);
}
} // namespace

ComponentMetadata::ComponentMetadata (const juce::XmlElement& element)
{
    forEachField (*this,
                  [&element] (const char* attribute, auto& field) { readAttribute (element, attribute, field); });

    // The tag names the type, whatever a "type" attribute claims.
    type = element.getTagName();

    // A tweenable component starts at the beginning of its path, not where the layout drew it.
    if (type == "TWEENABLE")
    {
        x = minX;
        y = minY;
    }
}

void ComponentMetadata::storeAsProperties (juce::NamedValueSet& properties) const
{
    forEachField (*this, [&properties] (const char* attribute, const auto& field)
                  { properties.set (juce::Identifier (attribute), juce::var (field)); });
}
} // namespace TarvikLabs::UILoading

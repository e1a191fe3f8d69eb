/*
 * Writes presets as XML documents and reads them back, from XML or a binary tree. In reading,
 * readPresetFile() limits the size and fetches the bytes, parsePresetData() picks the decoder, and
 * parsePresetDocument() checks type and product before it takes out the preset. Embedded presets
 * can enter at parsePresetData(), as they need no file.
 */
#include "framework/presets/PresetSpec.h"
#include "framework/services/Files.h"
#include "framework/services/TreeReaders.h"

namespace tarvik
{
namespace
{
constexpr auto documentType = "TARVIK_PRESET";
constexpr auto productProperty = "product";
constexpr auto pluginVersionProperty = "pluginVersion";

constexpr int formatVersion = 1;
constexpr juce::int64 defaultMaxFileSize = 8 * 1024 * 1024;

// Goes by the first character after an optional byte order mark and blanks. Empty or blank input
// is not XML and so goes to the binary reader.
bool looksLikeXml (std::string_view bytes)
{
    constexpr std::string_view byteOrderMark = "\xef\xbb\xbf";
    const auto start =
        bytes.find_first_not_of (" \t\r\n", bytes.starts_with (byteOrderMark) ? byteOrderMark.size() : 0);

    return start != std::string_view::npos && bytes[start] == '<';
}
} // namespace

std::string PresetSpec::formatPresetDocument (const juce::ValueTree& preset, const juce::ValueTree& meta) const
{
    juce::ValueTree document (documentType, { { "formatVersion", formatVersion }, { productProperty, productCode } });

    if (version.isNotEmpty())
        document.setProperty (pluginVersionProperty, version, nullptr);

    // Copies are appended because a ValueTree node can have only one parent; the caller's trees
    // stay where they are.
    if (meta.isValid())
        document.appendChild (meta.createCopy(), nullptr);

    document.appendChild (preset.createCopy(), nullptr);

    juce::XmlElement::TextFormat format;
    // Fixes the line ends, which JUCE would otherwise write as CR LF.
    format.newLineChars = "\n";
    return document.toXmlString (format).toStdString();
}

juce::Result
PresetSpec::writePresetFile (const juce::File& file, const juce::ValueTree& preset, const juce::ValueTree& meta) const
{
    return writeFileAtomically (file, formatPresetDocument (preset, meta));
}

PresetLoadResult PresetSpec::readPresetFile (const juce::File& file) const
{
    // Checked before reading, so that an oversized file never fills memory. A limit of zero or
    // less means the default of 8388608 bytes; a file of exactly the limit is still read.
    if (file.existsAsFile() && file.getSize() > (maxFileSize > 0 ? maxFileSize : defaultMaxFileSize))
        return { PresetStatus::tooLarge };

    if (const auto bytes = readFile (file))
        return parsePresetData (*bytes);

    return { PresetStatus::notFound };
}

PresetLoadResult PresetSpec::parsePresetData (std::string_view bytes) const
{
    return parsePresetDocument (looksLikeXml (bytes) ? readXmlTree (bytes) : readBinaryTree (bytes));
}

PresetLoadResult PresetSpec::parsePresetDocument (const juce::ValueTree& document) const
{
    // An invalid tree has no type, so bytes that could not be decoded end here as well.
    if (! document.hasType (documentType))
        return { PresetStatus::invalid };

    // A document that names no product passes, but it still needs the child named after this
    // product's code: for "ABC" that is "ABC_PRESET".
    if (const auto code = document[productProperty].toString(); code.isNotEmpty() && code != productCode)
        return { PresetStatus::wrongProduct };

    const auto preset = document.getChildWithName (productCode + "_PRESET");

    if (! preset.isValid())
        return { PresetStatus::invalid };

    return { PresetStatus::ok, preset.createCopy(), document.getChildWithName ("META"),
             document[pluginVersionProperty].toString() };
}
} // namespace tarvik

/*
 * Parses XML into a value tree by recursive descent, with one cursor that moves through the text
 * from front to back. readXmlTree() skips what precedes the root, then readElement() reads a start
 * tag with its attributes and readContentAndEndTag() calls it again for each child. No function
 * returns an error: a Malformed exception from any depth drops the partial tree, and the caller
 * gets an invalid one.
 */
#include "framework/services/ByteCursor.h"
#include "framework/services/TreeReaders.h"

#include <charconv>

namespace tarvik
{
namespace
{
constexpr std::string_view whitespace = " \t\r\n";

/** Comments and processing instructions, the XML declaration among them. */
bool skipRemark (ByteCursor& in)
{
    if (in.skip ("<!--"))
        in.takeTerminatedBy ("-->");
    else if (in.skip ("<?"))
        in.takeTerminatedBy ("?>");
    else
        return false;

    return true;
}

bool skipDocumentType (ByteCursor& in)
{
    if (! in.skip ("<!DOCTYPE"))
        return false;

    // Counts angle brackets, so that declarations inside the document type do not end it early.
    // The opening one is already read, hence 1; with one declaration inside, the count goes 1, 2,
    // 1, 0.
    for (int numOpen = 1; numOpen > 0;)
    {
        in.takeUntilAnyOf ("<>");
        numOpen += in.takeByte() == '<' ? 1 : -1;
    }

    return true;
}

juce::String readName (ByteCursor& in)
{
    // End tags come through here too: an element with one attribute counts as three names, or two
    // if it closes itself.
    in.countItem (maxTreeNames);
    const auto name = ByteCursor::toText (in.takeUntilAnyOf (" \t\r\n=/>"));
    ByteCursor::require (juce::XmlElement::isValidXmlName (name));
    in.skipAnyOf (whitespace);
    return name;
}

juce::juce_wchar parseCodePoint (std::string_view digits, int base)
{
    const auto* const end = digits.data() + digits.size();
    juce::uint32 code = 0;

    // Every digit must be used: 41 in base 16 gives 65, but 4g stops at the g and is refused. No
    // digits at all, or a number too large for 32 bits, leave code at 0, which is refused as well.
    ByteCursor::require (std::from_chars (digits.data(), end, code, base).ptr == end && code > 0 && code <= 0x10ffff);
    return static_cast<juce::juce_wchar> (code);
}

/** Reads what follows an ampersand. */
juce::juce_wchar readReference (ByteCursor& in)
{
    constexpr std::pair<std::string_view, juce::juce_wchar> entities[] {
        { "amp;", '&' }, { "lt;", '<' }, { "gt;", '>' }, { "quot;", '"' }, { "apos;", '\'' }
    };

    // The names include the semicolon, so a longer name that merely starts alike does not match.
    for (const auto& [name, character] : entities)
        if (in.skip (name))
            return character;

    ByteCursor::require (in.skip ("#"));
    const auto base = in.skip ("x") ? 16 : 10;
    return parseCodePoint (in.takeTerminatedBy (";"), base);
}

juce::String readQuotedValue (ByteCursor& in)
{
    const auto quote = in.take (1);
    ByteCursor::require (quote == "\"" || quote == "'");

    // A cursor over the value alone keeps a reference without a semicolon from reading on past the
    // closing quote.
    ByteCursor quoted (in.takeTerminatedBy (quote));
    std::string value (quoted.takeUntilAnyOf ("&"));

    while (quoted.skip ("&"))
    {
        // The decoded character is not scanned again, so &amp;lt; gives the text &lt; and not a
        // bracket.
        value += juce::String::charToString (readReference (quoted)).toStdString();
        value += quoted.takeUntilAnyOf ("&");
    }

    return ByteCursor::toText (value);
}

/** JUCE writes a binary property as base64:name="size.digits". */
bool setBinaryProperty (juce::ValueTree& tree, const juce::String& attribute, const juce::String& value)
{
    const juce::String prefix ("base64:");

    if (! attribute.startsWith (prefix) || attribute == prefix)
        return false;

    // The decoder allocates whatever size it is told.
    ByteCursor::require (juce::isPositiveAndNotGreaterThan (value.getIntValue(), value.length()));
    // Four digits carry three bytes, so an honest size never exceeds the length: 3.abcd passes
    // with 3 against 6, 9.abcd does not.
    juce::MemoryBlock block;

    // What cannot be decoded is kept by readAttribute() as text, under its full name with the
    // prefix.
    if (! block.fromBase64Encoding (value))
        return false;

    tree.setProperty (attribute.substring (prefix.length()), block, nullptr);
    return true;
}

void readAttribute (ByteCursor& in, juce::ValueTree& tree)
{
    const auto name = readName (in);
    ByteCursor::require (in.skip ("="));
    in.skipAnyOf (whitespace);
    const auto value = readQuotedValue (in);
    in.skipAnyOf (whitespace);

    if (! setBinaryProperty (tree, name, value))
        tree.setProperty (name, value, nullptr);
}

juce::ValueTree readElement (ByteCursor& in, int depth);

void readContentAndEndTag (ByteCursor& in, juce::ValueTree& tree, int depth)
{
    for (in.takeUntilAnyOf ("<"); ! in.skip ("</"); in.takeUntilAnyOf ("<"))
    {
        if (in.skip ("<![CDATA["))
            in.takeTerminatedBy ("]]>");
        else if (! skipRemark (in))
            tree.appendChild (readElement (in, depth + 1), nullptr);
    }

    // The end tag must repeat the name of the element that it closes.
    ByteCursor::require (tree.hasType (readName (in)) && in.skip (">"));
}

juce::ValueTree readElement (ByteCursor& in, int depth)
{
    // The root has depth 1, so 64 levels pass and the 65th is refused before it can recurse
    // further.
    ByteCursor::require (depth <= maxTreeDepth && in.skip ("<"));
    juce::ValueTree tree (readName (in));

    while (! in.skip (">"))
    {
        if (in.skip ("/>"))
            return tree;

        readAttribute (in, tree);
    }

    readContentAndEndTag (in, tree, depth);
    return tree;
}
} // namespace

juce::ValueTree readXmlTree (std::string_view bytes)
{
    try
    {
        const auto utf8 = ByteCursor::toText (bytes).toStdString();
        ByteCursor in (utf8);

        do
            in.skipAnyOf (whitespace);
        while (skipRemark (in) || skipDocumentType (in));

        return readElement (in, 1);
    }
    catch (const ByteCursor::Malformed&)
    {
        return {};
    }
}
} // namespace tarvik

/*
 * Rebuilds a juce::ValueTree from bytes that may be malformed. A tree is a name, counted
 * properties and counted child trees, read by recursion over one shared cursor, while each value
 * is cut out into a cursor of its own and cannot run into what follows. A failed check throws
 * Malformed through all levels, and the entry point answers with an invalid tree, not half of one.
 */
#include "framework/services/ByteCursor.h"
#include "framework/services/TreeReaders.h"

#include <bit>

namespace tarvik
{
namespace
{
// The order is the format: int32 is 1 and binary is 8, so a new marker has to go last.
enum class Marker : char
{
    int32 = 1,
    boolTrue,
    boolFalse,
    float64,
    text,
    int64,
    array,
    binary
};

constexpr std::string_view zeroByte { "\0", 1 };

juce::uint64 readLittleEndian (ByteCursor& in, size_t numBytes)
{
    juce::uint64 value = 0;

    for (size_t i = 0; i < numBytes; ++i)
        value |= juce::uint64 { static_cast<juce::uint8> (in.takeByte()) } << (8 * i);

    return value;
}

/** Whatever is counted takes a byte at least, so no true count exceeds the bytes that are left. */
size_t readCount (ByteCursor& in)
{
    // The first byte also holds the sign, so this refuses negative counts as well.
    const auto numBytes = static_cast<juce::uint8> (in.takeByte());
    ByteCursor::require (numBytes <= 4);

    // In hexadecimal, 02 2C 01 is two bytes holding 300, and a lone 00 is zero.
    const auto count = readLittleEndian (in, numBytes);
    ByteCursor::require (count <= in.remaining().size());
    return static_cast<size_t> (count);
}

juce::Identifier readName (ByteCursor& in)
{
    // The tree's one cursor keeps the tally, so the limit covers tree and property names together.
    in.countItem (maxTreeNames);
    const auto name = ByteCursor::toText (in.takeTerminatedBy (zeroByte));
    ByteCursor::require (name.isNotEmpty());
    return name;
}

juce::var readVariant (ByteCursor& in, int depth);

juce::var readArray (ByteCursor& in, int depth)
{
    ByteCursor::require (depth <= maxTreeDepth);
    juce::Array<juce::var> elements;

    for (auto count = readCount (in); count > 0; --count)
        elements.add (readVariant (in, depth));

    return elements;
}

juce::var readVariant (ByteCursor& in, int depth)
{
    // The size counts the marker too, so an int32 takes 01 05 01 and four more bytes.
    ByteCursor payload (in.take (readCount (in)));

    if (payload.remaining().empty())
        return {};

    switch (static_cast<Marker> (payload.takeByte()))
    {
        case Marker::int32: return static_cast<int> (readLittleEndian (payload, 4));
        case Marker::boolTrue: return true;
        case Marker::boolFalse: return false;
        case Marker::float64: return std::bit_cast<double> (readLittleEndian (payload, 8));
        case Marker::text: return ByteCursor::toText (payload.takeUntilAnyOf (zeroByte));
        case Marker::int64: return static_cast<juce::int64> (readLittleEndian (payload, 8));
        case Marker::array: return readArray (payload, depth + 1);
        case Marker::binary: return juce::MemoryBlock (payload.remaining().data(), payload.remaining().size());
    }

    // An unknown marker gives a void value. Its bytes are already taken, so reading goes on at the
    // next item.
    return {};
}

juce::ValueTree readTree (ByteCursor& in, int depth)
{
    ByteCursor::require (depth <= maxTreeDepth);
    juce::ValueTree tree (readName (in));

    for (auto count = readCount (in); count > 0; --count)
    {
        // Read in a statement of its own, since C++ leaves open which argument of a call is
        // evaluated first.
        const auto name = readName (in);
        tree.setProperty (name, readVariant (in, depth), nullptr);
    }

    for (auto count = readCount (in); count > 0; --count)
        tree.appendChild (readTree (in, depth + 1), nullptr);

    return tree;
}
} // namespace

juce::ValueTree readBinaryTree (std::string_view bytes)
{
    try
    {
        ByteCursor in (bytes);
        return readTree (in, 1);
    }
    catch (const ByteCursor::Malformed&)
    {
        return {};
    }
}
} // namespace tarvik

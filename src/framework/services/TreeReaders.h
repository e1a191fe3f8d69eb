#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <string_view>

// Readers for value trees that come from outside: from a host's project, or from a file that anyone may have made.
// JUCE's own accept truncated data, believe any count, and recurse until the stack runs out. These give the whole
// tree or an invalid one. They ignore whatever follows the tree. Any thread but the audio thread.

namespace tarvik
{
/** Anything nested deeper is refused. Our own documents have six levels at most. */
inline constexpr int maxTreeDepth = 64;

/** So is a document that names more elements and properties. JUCE keeps names in flat lists, and a few megabytes of
    them would hang the host for minutes. A library in which every preset is a favourite has less than half as many.
*/
inline constexpr int maxTreeNames = 50000;

/** Reads what ValueTree::writeToStream() writes. */
juce::ValueTree readBinaryTree (std::string_view bytes);

/** Reads well-formed XML. Text between elements has no place in a value tree and is dropped. Entities that the
    document declares for itself are not expanded.
*/
juce::ValueTree readXmlTree (std::string_view bytes);
} // namespace tarvik

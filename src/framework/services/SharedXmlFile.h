#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <functional>
#include <optional>
#include <string>

namespace tarvik
{
/** Keeps a value tree in step with a small XML file that other instances, in this process and in others, read and
    write too. One thread at a time.

    A change is recognised by the file's content: two writes can have the same size and the same time stamp.
*/
class SharedXmlFile
{
public:
    /** What happens to the tree when the file is missing or makes no sense. */
    enum class Fallback
    {
        keepTree,
        clearTree
    };

    /** The tree is shared, not copied. It keeps its type, whatever the file calls its root. Nothing is read yet. */
    SharedXmlFile (juce::File, juce::ValueTree, Fallback);

    /** Reads the file into the tree if it has changed, and returns the tree. */
    const juce::ValueTree& refresh();

    /** Refreshes the tree, changes it and writes it back, with no other instance getting in between. The folder is
        created if need be, and a file that makes no sense is first copied to "name (unreadable).xml". A change that
        leaves the tree as it was writes nothing.

        If the write fails, the tree keeps the change until somebody else changes the file.
    */
    juce::Result edit (const std::function<void (juce::ValueTree&)>& change);

    /** Goes up whenever refresh() or edit() finds that somebody else has changed the file. */
    int getRevision() const noexcept { return revision; }

private:
    bool write();

    const juce::File file;
    juce::ValueTree tree;
    const Fallback fallback;

    std::optional<std::string> knownContent;
    bool knownContentNeedsCopy = false;
    int revision = 0;

    JUCE_DECLARE_NON_COPYABLE (SharedXmlFile)
};
} // namespace tarvik

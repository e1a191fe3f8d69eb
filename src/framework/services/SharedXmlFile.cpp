#include "framework/services/SharedXmlFile.h"

#include "framework/services/Files.h"
#include "framework/services/TreeReaders.h"

#include <mutex>

namespace tarvik
{
namespace
{
/** Keeps every other editor of a folder's shared files waiting, in this process and in others. */
class ScopedFolderLock
{
public:
    // Given a full path for a name, JUCE puts its lock file there and not in a folder that all users share.
    explicit ScopedFolderLock (const juce::File& folder)
        : processLock (childFile (folder, ".lock").getFullPathName()),
          entered (processLock.enter (timeoutMs))
    {
    }

    ~ScopedFolderLock()
    {
        if (entered)
            processLock.exit();
    }

private:
    /** After this we go ahead regardless, so that a process that hangs cannot hang ours. */
    static constexpr int timeoutMs = 2000;

    /** A file lock belongs to the whole process, so it does not keep our own threads apart. */
    static inline std::mutex threadMutex;

    const std::scoped_lock<std::mutex> threadLock { threadMutex };
    juce::InterProcessLock processLock;
    const bool entered;
};
} // namespace

SharedXmlFile::SharedXmlFile (juce::File fileToUse, juce::ValueTree treeToUse, Fallback fallbackToUse)
    : file (std::move (fileToUse)),
      tree (std::move (treeToUse)),
      fallback (fallbackToUse)
{
}

const juce::ValueTree& SharedXmlFile::refresh()
{
    auto content = readFile (file);

    if (content == knownContent)
        return tree;

    const auto parsed = content.has_value() ? readXmlTree (*content) : juce::ValueTree();

    if (parsed.isValid())
        tree.copyPropertiesAndChildrenFrom (parsed, nullptr);
    else if (fallback == Fallback::clearTree)
        tree.copyPropertiesAndChildrenFrom (juce::ValueTree (tree.getType()), nullptr);

    knownContentNeedsCopy = content.has_value() && ! content->empty() && ! parsed.isValid();
    knownContent = std::move (content);
    ++revision;
    return tree;
}

juce::Result SharedXmlFile::edit (const std::function<void (juce::ValueTree&)>& change)
{
    // If this fails, so will the write.
    file.getParentDirectory().createDirectory();

    const ScopedFolderLock lock (file.getParentDirectory());
    const auto before = refresh().createCopy();
    change (tree);

    // What the file holds stays as it is, be it what it should be or somebody else's to mend.
    if (tree.isEquivalentTo (before))
        return juce::Result::ok();

    return write() ? juce::Result::ok()
                   : juce::Result::fail ("Couldn't write " + file.getFullPathName() + " (no write access?)");
}

bool SharedXmlFile::write()
{
    // A file that we could not read can be neither merged nor copied, so it must not be replaced.
    if (! knownContent.has_value() && file.exists())
        return false;

    if (knownContentNeedsCopy && writeFileAtomically (firstFreeSibling (file, " (unreadable)"), *knownContent).failed())
        return false;

    knownContentNeedsCopy = false;
    auto content = tree.toXmlString().toStdString();

    if (writeFileAtomically (file, content).failed())
        return false;

    knownContent = std::move (content);
    return true;
}
} // namespace tarvik

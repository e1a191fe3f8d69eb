#pragma once

#include <juce_core/juce_core.h>

#include <sys/resource.h>

#include <string>
#include <string_view>
#include <vector>

namespace test
{
/** A new, empty folder that is deleted with all that is in it. */
class TemporaryFolder
{
public:
    TemporaryFolder();
    ~TemporaryFolder();

    juce::File operator/ (const juce::String& relativePath) const;

    const juce::File root;
};

/** While this exists, no file can grow beyond a size: writes are cut short, as on a full disk. It holds even for root,
    whom permissions do not stop.
*/
class FullDisk
{
public:
    explicit FullDisk (rlim_t maxFileSize = 16);
    ~FullDisk();

private:
    rlimit previousLimit {};
    void (*previousHandler) (int);
};

/** Creates the file's folder too, and returns the file. */
juce::File putFile (const juce::File&, std::string_view bytes);

std::string contentOf (const juce::File&);

/** Sets the file's modification time this long before now, and returns the file. */
juce::File backdate (const juce::File&, juce::RelativeTime age);

/** The relative path of every file below the folder, sorted. */
std::vector<std::string> filesBelow (const juce::File& folder);
} // namespace test

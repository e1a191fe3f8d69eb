/*
 * Gives tests real files to work on: a scratch folder, a way to make writes fail, and helpers that
 * write, read, age and list files. The scratch folder has a fresh UUID in its name, so tests that
 * run at the same time do not share one.
 */
#include "support/Disk.h"

#include <algorithm>
#include <csignal>
#include <fstream>
#include <sstream>

namespace test
{
TemporaryFolder::TemporaryFolder()
    : root (juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("orv-" + juce::Uuid().toString()))
{
    root.createDirectory();
}

TemporaryFolder::~TemporaryFolder()
{
    root.deleteRecursively();
}

juce::File TemporaryFolder::operator/ (const juce::String& relativePath) const
{
    return root.getFullPathName() + "/" + relativePath;
}

// Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it leaves the
// write to fail with an error. It is therefore ignored before the limit drops, and restored only
// after the limit is back.
FullDisk::FullDisk (rlim_t maxFileSize) : previousHandler (std::signal (SIGXFSZ, SIG_IGN))
{
    getrlimit (RLIMIT_FSIZE, &previousLimit);
    // Only the soft limit changes. Without privileges, a lowered hard limit could not be raised
    // again.
    const rlimit limit { maxFileSize, previousLimit.rlim_max };
    setrlimit (RLIMIT_FSIZE, &limit);
}

FullDisk::~FullDisk()
{
    setrlimit (RLIMIT_FSIZE, &previousLimit);
    std::signal (SIGXFSZ, previousHandler);
}

juce::File putFile (const juce::File& file, std::string_view bytes)
{
    file.getParentDirectory().createDirectory();
    // The stream is a temporary, so the file is flushed and closed before it is returned.
    std::ofstream (file.getFullPathName().toStdString(), std::ios::binary) << bytes;
    return file;
}

// A file that cannot be opened gives an empty string, just as an empty file does.
std::string contentOf (const juce::File& file)
{
    std::ostringstream bytes;
    bytes << std::ifstream (file.getFullPathName().toStdString(), std::ios::binary).rdbuf();
    return bytes.str();
}

juce::File backdate (const juce::File& file, juce::RelativeTime age)
{
    file.setLastModificationTime (juce::Time::getCurrentTime() - age);
    return file;
}

std::vector<std::string> filesBelow (const juce::File& folder)
{
    std::vector<std::string> paths;

    for (const auto& file : folder.findChildFiles (juce::File::findFiles, true))
        paths.push_back (file.getRelativePathFrom (folder).toStdString());

    // The search promises no order, and tests compare whole lists.
    std::ranges::sort (paths);
    return paths;
}
} // namespace test

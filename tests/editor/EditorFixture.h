#pragma once

#include "processor/OrvProcessor.h"
#include "support/Disk.h"
#include "support/ScopedVariable.h"

#include <memory>

namespace test
{
/** Points HOME, and with it the user's folders, and the temporary folder at folders of the test's own for as long as
    it exists.
*/
class HomeFolder
{
public:
    juce::File operator/ (const juce::String& relativePath) const { return folder / relativePath; }

    TemporaryFolder folder;

private:
    static juce::String made (const juce::File& f)
    {
        f.createDirectory();
        return f.getFullPathName();
    }

    ScopedVariable home { "HOME", folder.root.getFullPathName() };
    ScopedVariable temporary { "TMPDIR", made (folder / "tmp") };
};

/** Instances sharing one data folder, as the instances of one user do. */
class Instances
{
public:
    std::unique_ptr<OrvProcessor> make() const { return std::make_unique<OrvProcessor> (dataFolder.root); }

    TemporaryFolder dataFolder;
};
} // namespace test

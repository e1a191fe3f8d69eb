#pragma once

#include "support/Disk.h"
#include "support/ScopedVariable.h"

namespace test
{
/** Points HOME at a new, empty folder for as long as it exists, so that the plug-in keeps its data there and never in
    the user's. It can put the application-wide preferences in place first, as a user who chose them would have.
    Message thread; make it before the plug-in is loaded.
*/
class FreshHome : public TemporaryFolder
{
public:
    enum class NewInstances
    {
        standardTier,
        lowLatencyTier
    };

    explicit FreshHome (NewInstances = NewInstances::standardTier);

    /** The plug-in's data folder below this home. */
    juce::File dataFolder() const;

private:
    const ScopedVariable home { "HOME", root.getFullPathName() };
};
} // namespace test

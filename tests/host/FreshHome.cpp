#include "host/FreshHome.h"

#include <cstdlib>

namespace test
{
FreshHome::FreshHome (NewInstances newInstances)
{
    if (const auto* home = std::getenv ("HOME"))
        previousHome = home;

    setenv ("HOME", root.getFullPathName().toRawUTF8(), 1);

    if (newInstances == NewInstances::lowLatencyTier)
        putFile (dataFolder().getChildFile ("config.xml"),
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<APPCONFIG lowLatencyModeDefault=\"1\"/>\n");
}

FreshHome::~FreshHome()
{
    if (previousHome.has_value())
        setenv ("HOME", previousHome->c_str(), 1);
    else
        unsetenv ("HOME");
}

juce::File FreshHome::dataFolder() const
{
    return *this / ".config/Tarvik/Orumel Rivod";
}
} // namespace test

/*
 * Puts the low-latency choice into the new home as a preferences file in the data folder; the
 * standard tier writes nothing.
 */
#include "host/FreshHome.h"

namespace test
{
FreshHome::FreshHome (NewInstances newInstances)
{
    if (newInstances == NewInstances::lowLatencyTier)
        putFile (dataFolder().getChildFile ("config.xml"),
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<APPCONFIG lowLatencyModeDefault=\"1\"/>\n");
}

juce::File FreshHome::dataFolder() const
{
    return *this / ".config/Tarvik/Orumel Rivod";
}
} // namespace test

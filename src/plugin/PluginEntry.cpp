// What the plug-in wrappers call to make an instance.

#include "processor/OrvProcessor.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new OrvProcessor (juce::File());
}

#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace tarvik
{
/** Which product this is, and which build of it. */
struct BuildInfo
{
    juce::String name;
    juce::String version;
    juce::String maker;
    juce::String buildType;
    juce::String commit;
    juce::String buildTime;
    juce::String webSite;
    juce::String productPage;
    juce::String buildNumber;
    juce::String buildState; ///< "clean" or "dirty".
    bool dirty = false;      ///< The sources had uncommitted changes.
};

/** Any thread. */
const BuildInfo& getBuildInfo();

/** Describes the build, the host and the machine in plain text, for a support request. Without a processor it says
    nothing of the plug-in format or the host. Message thread only.
*/
juce::String buildInfoReport (const juce::AudioProcessor* processor);
} // namespace tarvik

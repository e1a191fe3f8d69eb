/*
 * Gathers what is known of the running build and lays it out as a plain-text report.
 * getBuildInfo() puts the build's macros and the stamp functions' answers into one record, kept
 * for the life of the process. buildInfoReport() joins three sections made by the helpers: the
 * build from that record, the plug-in from the processor it is given, and the machine from JUCE's
 * system queries.
 */
#include "framework/services/BuildInfo.h"

#include "framework/services/BuildStamp.h"

namespace tarvik
{
namespace
{
using Stats = juce::SystemStats;

juce::String line (const juce::String& label, const juce::String& value)
{
    return label + ": " + value + "\n";
}

// Leaves out the whole line, label included, so that no label stands without a value.
juce::String lineUnlessEmpty (const juce::String& label, const juce::String& value)
{
    return value.isEmpty() ? juce::String() : line (label, value);
}

juce::String describeInstructionSets()
{
    const std::pair<const char*, bool> widestFirst[] { { "AVX-512", Stats::hasAVX512F() },
                                                       { "AVX2", Stats::hasAVX2() },
                                                       { "AVX", Stats::hasAVX() },
                                                       { "SSE4.2", Stats::hasSSE42() },
                                                       { "SSE2", Stats::hasSSE2() } };
    juce::StringArray names;

    if (Stats::hasNeon())
        names.add ("NEON");

    // Stops at the first set that the CPU has: with AVX2, SSE4.2 and SSE2 present, only AVX2 is
    // named. If there is no NEON either, the text stays empty and describeSystem() drops the line.
    for (const auto& [name, supported] : widestFirst)
    {
        if (supported)
        {
            names.add (name);
            break;
        }
    }

    return names.joinIntoString (", ");
}

juce::String describeBuild()
{
    const auto& info = getBuildInfo();

    // A star after the commit marks uncommitted changes. "Generated" is the time of this report,
    // not of the build.
    return info.name + " " + info.version + " (" + info.buildType + ")\n"
           + line ("Commit", info.commit + (info.dirty ? "*" : "")) + line ("Built", info.buildTime)
           + line ("Generated", juce::Time::getCurrentTime().toString (true, true, true, false));
}

juce::String describePlugin (const juce::AudioProcessor& processor)
{
    // Every wrapper type but standalone counts as hosted, the undefined one included.
    const auto hasHost = processor.wrapperType != juce::AudioProcessor::wrapperType_Standalone;

    return lineUnlessEmpty ("Format", juce::AudioProcessor::getWrapperTypeDescription (processor.wrapperType))
           + lineUnlessEmpty ("Host", hasHost ? juce::PluginHostType().getHostDescription() : "");
}

juce::String describeSystem()
{
    const auto vendor = Stats::getCpuVendor();

    juce::String cores;
    cores << Stats::getNumPhysicalCpus() << " physical / " << Stats::getNumCpus() << " logical @ "
          << Stats::getCpuSpeedInMegahertz() << " MHz";

    juce::String text;
    text << line ("OS", Stats::getOperatingSystemName());
    text << line ("Device", Stats::getDeviceDescription());
    text << line ("CPU", Stats::getCpuModel() + (vendor.isEmpty() ? juce::String() : " (" + vendor + ")"));
    text << line ("Cores", cores);
    text << lineUnlessEmpty ("SIMD", describeInstructionSets());
    text << line ("Memory", juce::String (Stats::getMemorySizeInMegabytes()) + " MB");
    text << line ("JUCE", Stats::getJUCEVersion());
    return text;
}
} // namespace

const BuildInfo& getBuildInfo()
{
    // Built once, on the first call. C++ makes other threads wait for that, so any thread may ask.
    // Name and maker are decoded as UTF-8 because JUCE's plain constructor expects ASCII.
    static const BuildInfo info { .name = juce::String::fromUTF8 (TARVIK_PRODUCT_NAME),
                                  .version = TARVIK_VERSION,
                                  .maker = juce::String::fromUTF8 (TARVIK_MAKER),
                                  .buildType = TARVIK_BUILD_TYPE,
                                  .commit = buildCommitHash(),
                                  .buildTime = buildTimestamp(),
                                  .webSite = TARVIK_WEB_SITE,
                                  .productPage = TARVIK_PRODUCT_PAGE,
                                  .buildNumber = buildNumber(),
                                  .buildState = buildIsDirty() ? "dirty" : "clean",
                                  .dirty = buildIsDirty() };
    return info;
}

juce::String buildInfoReport (const juce::AudioProcessor* processor)
{
    // Without a processor the [Plugin] heading stays, with nothing under it.
    const auto plugin = processor != nullptr ? describePlugin (*processor) : juce::String();
    return describeBuild() + "\n[Plugin]\n" + plugin + "\n[System]\n" + describeSystem();
}
} // namespace tarvik

// config.xml, which every instance reads and writes, found as another process or a person may have left it.

#include "FuzzState.h"
#include "FuzzSupport.h"

#include "framework/services/TreeReaders.h"
#include "support/Disk.h"

#include <array>

namespace
{
std::array<bool, 4> preferencesOf (const OrvState& state)
{
    return { state.lowLatencyModeDefault.get(), state.fullQualityOffline.get(), state.tooltips.get(),
             state.showValues.get() };
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    const fuzz::InputRun run;
    auto& instance = fuzz::stateInstance();
    const auto configFile = instance.presets.spec.dataDirectory().getChildFile ("config.xml");

    const auto bytes = fuzz::bytesOf (data, size);
    const auto before = preferencesOf (instance.state);
    test::putFile (configFile, bytes);
    instance.state.pollAppConfig();

    if (! tarvik::readXmlTree (bytes).isValid())
        fuzz::check (preferencesOf (instance.state) == before, "an unreadable config file changes no preference");

    // A change is written over whatever the file held, and reads back.
    const auto tooltips = ! instance.state.tooltips.get();
    instance.state.tooltips.set (tooltips);
    fuzz::check (tarvik::readXmlTree (test::contentOf (configFile)).isValid(), "the config file is rewritten whole");
    instance.state.pollAppConfig();
    fuzz::check (instance.state.tooltips.get() == tooltips, "a written preference reads back");

    // An unreadable file is kept beside the new one, and the next run would otherwise find the name taken.
    for (const auto& copy :
         configFile.getParentDirectory().findChildFiles (juce::File::findFiles, false, "*unreadable*"))
        copy.deleteFile();

    return 0;
}

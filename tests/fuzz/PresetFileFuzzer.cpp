// A preset file in the user's folder, which anyone may have written, loaded as the user would load it.

#include "FuzzState.h"
#include "FuzzSupport.h"

#include "support/Disk.h"
#include "support/SessionBytes.h"
#include "support/Threads.h"

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    const fuzz::InputRun run;
    auto& instance = fuzz::stateInstance();

    const tarvik::PresetId id { tarvik::PresetId::Source::user, "Fuzzed" };
    test::putFile (instance.presets.spec.userPresetFile (id.path), fuzz::bytesOf (data, size));

    const auto before = test::save (instance.state);

    if (instance.presets.loadPresetById (id) != tarvik::PresetStatus::ok)
        fuzz::check (test::save (instance.state) == before, "a refused preset changes nothing");

    test::dispatchPendingMessages();
    return 0;
}

// A host's project: whatever it hands to setStateInformation, restored into the product's state and preset records.

#include "FuzzState.h"
#include "FuzzSupport.h"

#include "support/SessionBytes.h"
#include "support/Threads.h"

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    const fuzz::InputRun run;
    auto& instance = fuzz::stateInstance();

    const auto before = test::save (instance.state);

    if (! test::restore (instance.state, fuzz::bytesOf (data, size)))
    {
        fuzz::check (test::save (instance.state) == before, "a refused session changes nothing");
        return 0;
    }

    test::dispatchPendingMessages();
    instance.presets.isModified();

    // What the state makes of a project is itself a project that it restores to the same state.
    const auto restored = test::save (instance.state);
    fuzz::check (test::restore (instance.state, restored), "a saved session is restored");
    fuzz::check (test::save (instance.state) == restored, "a saved session restores as it was saved");
    test::dispatchPendingMessages();
    return 0;
}

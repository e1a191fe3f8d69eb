// library.xml, the favourites and the default preset, found as another process or a person may have left it.

#include "FuzzState.h"
#include "FuzzSupport.h"

#include "framework/services/TreeReaders.h"
#include "support/Disk.h"
#include "support/SessionBytes.h"
#include "support/Threads.h"

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    const fuzz::InputRun run;
    auto& instance = fuzz::stateInstance();
    auto& presets = instance.presets;
    const auto libraryFile = presets.spec.dataDirectory().getChildFile ("library.xml");
    test::putFile (libraryFile, fuzz::bytesOf (data, size));

    // Whatever the file names, the default preset is looked for inside the user's folder or the banks alone, and
    // without it the built-in default is used.
    if (! presets.loadDefaultPreset())
    {
        const auto fallback = test::save (instance.state);
        presets.initPatch();
        fuzz::check (test::save (instance.state) == fallback,
                     "a default preset that is not loaded is the built-in one");
    }

    const auto favourites = presets.favourites();

    for (const auto& id : favourites)
        fuzz::check (presets.isFavourite (id), "a listed favourite is a favourite");

    // A change is written over whatever the file held, and reads back.
    const tarvik::PresetId added { tarvik::PresetId::Source::user, "Added" };
    presets.setFavourite (added, true);
    fuzz::check (tarvik::readXmlTree (test::contentOf (libraryFile)).isValid(), "the library is rewritten whole");
    fuzz::check (presets.isFavourite (added), "a new favourite reads back");

    for (const auto& copy :
         libraryFile.getParentDirectory().findChildFiles (juce::File::findFiles, false, "*unreadable*"))
        copy.deleteFile();

    test::dispatchPendingMessages();
    return 0;
}

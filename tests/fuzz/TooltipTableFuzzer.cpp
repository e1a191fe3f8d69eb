// The table of help texts: CSV with a column per language.

#include "FuzzSupport.h"

#include "editor/TooltipStore.h"
#include "framework/services/ByteCursor.h"

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    const fuzz::InputRun run;
    static orv::TooltipStore store;

    const auto csv = tarvik::ByteCursor::toText (fuzz::bytesOf (data, size));
    store.parse (csv);

    // The first cell of the second line is an id, if the table has one.
    const auto id = csv.fromFirstOccurrenceOf ("\n", false, false).upToFirstOccurrenceOf (",", false, false).trim();

    for (const auto* language : { "en", "de", "" })
        store.get (id, language);

    return 0;
}

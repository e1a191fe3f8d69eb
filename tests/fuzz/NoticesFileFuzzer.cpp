// notices.xml, the notices that were shown once for good, found as another process or a person may have left it.

#include "FuzzSupport.h"

#include "framework/services/MessageCenter.h"
#include "framework/services/TreeReaders.h"
#include "support/Disk.h"

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    const fuzz::InputRun run;
    static const test::TemporaryFolder folder;
    const auto noticesFile = folder / "notices.xml";
    test::putFile (noticesFile, fuzz::bytesOf (data, size));

    tarvik::MessageCenter messages (noticesFile);
    const tarvik::Notice notice { tarvik::Notice::Severity::warning, "fuzzed", "Title", "Text",
                                  tarvik::Notice::Policy::oncePersisted };
    messages.isSuppressed (notice);

    // Marking a notice shown writes over whatever the file held, and reads back.
    messages.markShown (notice);
    fuzz::check (tarvik::readXmlTree (test::contentOf (noticesFile)).isValid(), "the notices file is rewritten whole");
    fuzz::check (tarvik::MessageCenter (noticesFile).isSuppressed (notice), "a notice shown for good stays shown");

    for (const auto& copy : folder.root.findChildFiles (juce::File::findFiles, false, "*unreadable*"))
        copy.deleteFile();

    return 0;
}

#include "plugin/StandaloneSettings.h"

#include "framework/services/BuildInfo.h"
#include "framework/services/DataFolder.h"
#include "framework/services/Files.h"
#include "framework/services/TreeReaders.h"

namespace
{
const juce::Identifier rootType { "STANDALONE_SETTINGS" };

/** The settings file is read by our own careful reader; values that hold XML are read later by JUCE's own parser,
    which would recurse without limit, so a value that ours cannot read is dropped here.
*/
bool isSafeToKeep (const juce::String& value)
{
    if (! value.trimStart().startsWithChar ('<'))
        return true;

    const auto utf8 = value.toStdString();
    return tarvik::readXmlTree (utf8).isValid();
}
} // namespace

StandaloneSettings::StandaloneSettings (juce::File settingsFile) : file (std::move (settingsFile))
{
    load();
}

void StandaloneSettings::load()
{
    const auto bytes = tarvik::readFile (file);

    if (! bytes)
        return;

    const auto tree = tarvik::readXmlTree (*bytes);

    if (! tree.hasType (rootType))
        return;

    const auto xml = tree.createXml();

    if (xml == nullptr)
        return;

    restoreFromXml (*xml);

    auto& values = getAllProperties();

    for (const auto& key : juce::StringArray (values.getAllKeys()))
        if (! isSafeToKeep (values[key]))
            removeValue (key);
}

juce::Result StandaloneSettings::save() const
{
    if (const auto folder = file.getParentDirectory(); ! folder.isDirectory())
        if (const auto created = folder.createDirectory(); created.failed())
            return created;

    const auto xml = createXml (rootType.toString());
    return tarvik::writeFileAtomically (file, xml->toString().toStdString());
}

juce::File StandaloneSettings::defaultFile()
{
    const auto base = juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory);
    return tarvik::childFile (tarvik::resolveDataFolder (base, tarvik::getBuildInfo().name), "standalone.xml");
}

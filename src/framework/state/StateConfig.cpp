/*
 * Keeps the application-wide fields in step with a file that other instances also write. Changes
 * go out through the file's edit(), and readAppConfig() compares the file's revision with the last
 * one announced to decide whether the fields need refreshing.
 */
#include "framework/state/State.h"

namespace tarvik
{
void State::setAppConfigFile (const juce::File& file, int pollRateHz)
{
    // Stopped before the lock is taken, because the timer's callback takes the same lock.
    appConfigPoll.reset();

    const juce::ScopedLock sl (lock);
    appConfigFile.reset();

    if (file == juce::File())
        return;

    appConfigFile.emplace (file, appConfigTree, SharedXmlFile::Fallback::keepTree);
    announcedConfigRevision = appConfigFile->getRevision();
    readAppConfig();

    if (pollRateHz > 0)
        appConfigPoll.emplace (pollRateHz, [this] { pollAppConfig(); });
}

void State::pollAppConfig()
{
    const juce::ScopedLock sl (lock);

    if (appConfigFile.has_value() && readAppConfig() && onAppConfigReloaded != nullptr)
        onAppConfigReloaded();
}

bool State::readAppConfig()
{
    appConfigFile->refresh();

    // It may have been one of our own writes that came upon the change, and left it for this to announce.
    if (announcedConfigRevision == appConfigFile->getRevision())
        return false;

    // Stored before the callbacks run, so that one which polls again does not announce this
    // revision twice.
    announcedConfigRevision = appConfigFile->getRevision();
    refreshFields();
    return true;
}

void State::writeAppConfig (const juce::Identifier& key, const juce::var& value)
{
    const auto result = appConfigFile->edit ([&] (juce::ValueTree& tree) { tree.setProperty (key, value, nullptr); });

    if (result.failed() && onAppConfigWriteError != nullptr)
        onAppConfigWriteError (result.getErrorMessage());
}
} // namespace tarvik

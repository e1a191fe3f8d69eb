/*
 * Ties the session and its window together and saves both once at the end.
 */
#include "plugin/StandaloneRun.h"

StandaloneRun::StandaloneRun (juce::File settingsFile, std::function<void()> onCloseRequest)
    : session (std::move (settingsFile)),
      window (session.getProcessor(), session.getSettings(), std::move (onCloseRequest))
{
}

StandaloneRun::~StandaloneRun()
{
    if (! saved) [[maybe_unused]]
        const auto result = save();
}

juce::Result StandaloneRun::save()
{
    // Set before the outcome is known, so the destructor does not retry a failed save.
    saved = true;
    // Must precede session.save(), which writes the settings out.
    window.storePosition (session.getSettings());
    const auto result = session.save();

    if (result.failed())
        juce::Logger::writeToLog ("The settings were not saved: " + result.getErrorMessage());

    return result;
}

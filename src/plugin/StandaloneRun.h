#pragma once

#include "plugin/StandaloneSession.h"
#include "plugin/StandaloneWindow.h"

#include <functional>

/** One run of the standalone application: its session and the window on it. Ending the run saves the window's place
    with the session's settings before either goes. Message thread only.
*/
class StandaloneRun
{
public:
    /** Starts the session and opens the window; the window's close button calls onCloseRequest. */
    StandaloneRun (juce::File settingsFile, std::function<void()> onCloseRequest);

    /** Saves, unless that has been done already, and closes everything. */
    ~StandaloneRun();

    /** Saves the window's place, the instance's state and the audio set-up. Failures are logged and returned. */
    juce::Result save();

    StandaloneSession session;
    StandaloneWindow window;

private:
    bool saved = false;
};

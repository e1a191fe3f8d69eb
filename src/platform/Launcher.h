#pragma once

#include <juce_core/juce_core.h>

#include <functional>

namespace platform
{
/** What the desktop is asked to show. */
enum class LaunchKind
{
    document, ///< a file, opened by the application the user chose for its type; never run, even when executable
    folder,   ///< a folder, opened in the file browser
    reveal,   ///< a file, shown in its folder in the file browser
    webPage   ///< an address, opened in the default browser
};

struct LaunchRequest
{
    LaunchKind kind;
    juce::String target; ///< a full path, or the address of a web page
};

/** Hands a request to the desktop and returns at once; true when it was handed on. Tests install their own launcher,
    so that they open nothing; it is called with every request in place of the desktop's. Message thread only.
*/
using Launcher = std::function<bool (const LaunchRequest&)>;

bool openDocument (const juce::File& file);
bool openFolder (const juce::File& folder);
bool revealInFileBrowser (const juce::File& file);
bool openWebPage (const juce::String& address);

/** Replaces the launcher, or restores the desktop's with an empty one; returns the one it replaced. */
Launcher setLauncher (Launcher launcher);
} // namespace platform

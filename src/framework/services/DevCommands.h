#pragma once

#include <juce_core/juce_core.h>

#include <functional>
#include <map>

namespace tarvik::e2e
{
/** The process's named commands, through which end-to-end tests poke the running plug-in.

    Whoever adds a command removes it before going away. Names are not per instance: the last to add one gets it, and
    the first to remove it removes it for all. Any thread but the audio thread, and not under the state's lock, which
    handlers take.
*/
class DevCommands
{
public:
    struct Reply
    {
        bool ok = false;
        juce::String message;
    };

    using Handler = std::function<Reply (const juce::String& argument)>;

    static DevCommands& instance();

    void add (const juce::String& name, Handler);

    /** Waits for a handler that is running on another thread, so that what it refers to can be destroyed next. */
    void remove (const juce::String& name);

    /** Runs a command on the calling thread. An unknown name gets a reply that is not ok. */
    Reply run (const juce::String& name, const juce::String& argument = {});

private:
    DevCommands() = default;

    juce::CriticalSection lock;
    std::map<juce::String, Handler> handlers;
};
} // namespace tarvik::e2e

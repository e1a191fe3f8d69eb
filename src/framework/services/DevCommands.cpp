/*
 * Maps names to handlers in one registry for the whole process, with one lock around both the map
 * and the running of a handler.
 */
#include "framework/services/DevCommands.h"

namespace tarvik::e2e
{
DevCommands& DevCommands::instance()
{
    static DevCommands commands;
    return commands;
}

void DevCommands::add (const juce::String& name, Handler handler)
{
    const juce::ScopedLock sl (lock);
    handlers.insert_or_assign (name, std::move (handler));
}

void DevCommands::remove (const juce::String& name)
{
    const juce::ScopedLock sl (lock);
    handlers.erase (name);
}

DevCommands::Reply DevCommands::run (const juce::String& name, const juce::String& argument)
{
    // Held while the handler runs, too. The lock is re-entrant, so a handler may add or remove
    // commands on this thread.
    const juce::ScopedLock sl (lock);
    const auto found = handlers.find (name);

    if (found == handlers.end())
        return { false, "unknown command: " + name };

    // A copy, since a command may close the very thing that registered it.
    const auto handler = found->second;
    return handler (argument);
}
} // namespace tarvik::e2e

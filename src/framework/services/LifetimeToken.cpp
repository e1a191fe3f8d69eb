/*
 * Each wrapped callback co-owns the lock and the flag and runs with the lock held, so revoke()
 * gets through only between callbacks.
 */
#include "framework/services/LifetimeToken.h"

#include <juce_events/juce_events.h>

namespace tarvik
{
std::function<void()> LifetimeToken::guard (std::function<void()> callback) const
{
    return [token = shared, guarded = std::move (callback)]
    {
        // The lock is re-entrant, so a callback may itself revoke the token.
        const juce::ScopedLock sl (token->lock);

        if (! token->revoked)
            guarded();
    };
}

void LifetimeToken::post (std::function<void()> callback) const
{
    juce::MessageManager::callAsync (guard (std::move (callback)));
}

void LifetimeToken::revoke()
{
    const juce::ScopedLock sl (shared->lock);
    shared->revoked = true;
}
} // namespace tarvik

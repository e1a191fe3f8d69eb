#pragma once

#include <juce_core/juce_core.h>

#include <functional>
#include <memory>

namespace tarvik
{
/** Ties callbacks to the life of their owner, which a host may destroy on one thread while they run on another. A weak
    reference is not enough for that: it can expire just after it was checked. Any thread.
*/
class LifetimeToken
{
public:
    LifetimeToken() = default;
    ~LifetimeToken() { revoke(); }

    /** Wraps a callback so that it does nothing once the token is revoked. The result may outlive the token. */
    std::function<void()> guard (std::function<void()> callback) const;

    /** Has the message thread run the callback, unless the token is revoked first. */
    void post (std::function<void()> callback) const;

    /** Waits for a callback that is running on another thread; none starts afterwards. The caller must not hold a lock
        that the callbacks take.
    */
    void revoke();

private:
    struct Shared
    {
        juce::CriticalSection lock;
        bool revoked = false;
    };

    const std::shared_ptr<Shared> shared = std::make_shared<Shared>();

    JUCE_DECLARE_NON_COPYABLE (LifetimeToken)
};
} // namespace tarvik

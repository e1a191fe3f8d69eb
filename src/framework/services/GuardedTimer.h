#pragma once

#include "framework/services/LifetimeToken.h"

namespace tarvik
{
/** Runs a callback on the message thread at a steady rate. Unlike a juce::Timer it may be destroyed on any thread:
    that waits for a running callback, so it must not be done under a lock that the callback takes.
*/
class GuardedTimer
{
public:
    GuardedTimer (int rateHz, std::function<void()> callback);
    ~GuardedTimer();

private:
    class Ticker;

    LifetimeToken token;
    std::shared_ptr<Ticker> ticker;
};
} // namespace tarvik

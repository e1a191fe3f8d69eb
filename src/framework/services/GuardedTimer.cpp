#include "framework/services/GuardedTimer.h"

#include <juce_events/juce_events.h>

namespace tarvik
{
class GuardedTimer::Ticker final : public juce::Timer
{
public:
    explicit Ticker (std::function<void()> callbackToUse) : callback (std::move (callbackToUse)) {}

private:
    void timerCallback() override { callback(); }

    const std::function<void()> callback;
};

GuardedTimer::GuardedTimer (int rateHz, std::function<void()> callback)
    : ticker (std::make_shared<Ticker> (token.guard (std::move (callback))))
{
    ticker->startTimerHz (rateHz);
}

GuardedTimer::~GuardedTimer()
{
    token.revoke();
    ticker->stopTimer();

    // The message thread may have picked the ticker just before it stopped, so only that thread can safely delete it.
    if (! juce::MessageManager::existsAndIsCurrentThread())
        juce::MessageManager::callAsync ([last = std::move (ticker)]() mutable { last.reset(); });
}
} // namespace tarvik

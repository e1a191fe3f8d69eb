/*
 * Settles who may use the processor with two bits in one atomic word, one set by a playing block
 * and one by a reconfiguration.
 */
#include "plugin/ProcessGate.h"

#include <chrono>
#include <thread>

namespace orv::vst3
{
bool ProcessGate::enterBlock() noexcept
{
    auto expected = 0u;
    // Succeeds only from 0, so either bit turns the block away.
    return state.compare_exchange_strong (expected, playing, std::memory_order_acquire, std::memory_order_relaxed);
}

void ProcessGate::leaveBlock() noexcept
{
    state.fetch_and (~playing, std::memory_order_release);
}

ProcessGate::Reconfiguration::Reconfiguration (ProcessGate& gateToShut)
    : gate (gateToShut),
      turn (gate.reconfigurations)
{
    if (gate.depth++ > 0)
        return;

    // Set before the wait, so that no new block can enter while the last one ends.
    gate.state.fetch_or (reconfiguring, std::memory_order_acquire);

    // A block takes a few milliseconds at the most: yield at first, then sleep in short steps.
    for (int checks = 0; (gate.state.load (std::memory_order_acquire) & playing) != 0; ++checks)
    {
        if (checks < 64)
            std::this_thread::yield();
        else
            std::this_thread::sleep_for (std::chrono::microseconds (100));
    }
}

ProcessGate::Reconfiguration::~Reconfiguration()
{
    // Still under the mutex, as turn is released after this body; only the outermost
    // reconfiguration reopens the gate.
    if (--gate.depth > 0)
        return;

    gate.state.fetch_and (~reconfiguring, std::memory_order_release);
}
} // namespace orv::vst3

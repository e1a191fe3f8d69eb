#pragma once

#include <atomic>
#include <mutex>

namespace orv::vst3
{
/** Keeps the audio thread's blocks and the host's reconfigurations of the processor apart.

    VST3 lets a host activate, set up and arrange the processor only while no block plays, and JUCE's wrapper reads and
    frees what those calls change without a lock. A block that finds a reconfiguration under way, or another block
    still playing, is not let in: the audio thread never waits. A reconfiguration closes the gate to new blocks, waits
    for the one in flight to end, and opens it again when it is done; two reconfigurations take turns.

    enterBlock() and leaveBlock() are for the audio thread and never wait, lock or allocate. A Reconfiguration may be
    made on any other thread.
*/
class ProcessGate
{
public:
    /** True if the block may play, in which case leaveBlock() must follow once it has. */
    bool enterBlock() noexcept;
    void leaveBlock() noexcept;

    /** Holds the gate shut for as long as it lives. */
    class Reconfiguration
    {
    public:
        explicit Reconfiguration (ProcessGate&);
        ~Reconfiguration();

        Reconfiguration (const Reconfiguration&) = delete;
        Reconfiguration& operator= (const Reconfiguration&) = delete;

    private:
        ProcessGate& gate;
        const std::scoped_lock<std::recursive_mutex> turn;
    };

private:
    static constexpr unsigned playing = 1, reconfiguring = 2;

    std::atomic<unsigned> state { 0 };
    std::recursive_mutex reconfigurations;

    /** How many reconfigurations the thread that holds the mutex has under way. */
    int depth = 0;
};
} // namespace orv::vst3

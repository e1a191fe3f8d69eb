#pragma once

namespace tarvik
{
/** Hears whether the processor took the saved state that it was handed on this thread.

    JUCE's wrappers call AudioProcessor::setStateInformation(), which answers nothing, and tell the host that every
    state was taken. Whoever hands a state to a wrapper puts one of these on its stack around the call; the wrapper
    restores synchronously, on the calling thread, and Processor reports its answer to the innermost verdict of that
    thread. A state that never reached the processor is not heard at all.

    Made, read and destroyed on one thread, any thread but the audio thread.
*/
class RestoreVerdict
{
public:
    RestoreVerdict() noexcept;
    ~RestoreVerdict();

    RestoreVerdict (const RestoreVerdict&) = delete;
    RestoreVerdict& operator= (const RestoreVerdict&) = delete;

    /** Whether a state was heard and every state heard was taken. */
    bool wasTaken() const noexcept { return heard == Heard::taken; }

    /** Tells the innermost verdict of this thread, if there is one, whether a state was taken. */
    static void report (bool taken) noexcept;

private:
    enum class Heard
    {
        nothing,
        taken,
        refused
    };

    RestoreVerdict* const outer;
    Heard heard = Heard::nothing;
};
} // namespace tarvik

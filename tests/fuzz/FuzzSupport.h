#pragma once

#include <cstdint>
#include <string_view>

// What every fuzz target shares. libFuzzer calls a target on one thread only, which becomes JUCE's message thread.

namespace fuzz
{
/** Declared first in a target. Starts JUCE once for the whole run, and while an input is being read makes a failed
    jassert abort, which the fuzzer reports as a crash with the input that caused it. JUCE itself would only log it.

    libFuzzer ends the process with exit(), never returning to us, so JUCE is never shut down and complains about
    that while the process ends; those complaints concern no input. Real leaks the leak sanitizer finds after each
   input.
*/
class InputRun
{
public:
    InputRun();
    ~InputRun();

    InputRun (const InputRun&) = delete;
    InputRun& operator= (const InputRun&) = delete;
};

inline std::string_view bytesOf (const std::uint8_t* data, std::size_t size)
{
    return { reinterpret_cast<const char*> (data), size };
}

/** Stops the run with the input that broke a property the target checks, as a crash would. */
[[noreturn]] void fail (const char* property);

inline void check (bool holds, const char* property)
{
    if (! holds)
        fail (property);
}
} // namespace fuzz

#pragma once

namespace bench
{
/** The argument by which orv_bench plays a long stretch of audio through one instance instead of timing. */
inline constexpr auto soakArgument = "--soak";

/** Plays the given number of minutes of a looping voice through an instance at 48 kHz, as fast as it goes, and
    prints, for each stretch of about a minute, the latency the instance reports, the delay at which its output best
    matches its input, the output's level and the process's memory. Returns the exit status. */
int runSoak (int minutes);
} // namespace bench

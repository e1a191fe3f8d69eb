#pragma once

#include <juce_core/juce_core.h>

namespace test
{
/** The process's standard error, read as it is written: everything still reaches the terminal, and the lines in which
    a JUCE reports a failed assertion are kept. The plug-in has its own JUCE, which knows nothing of the tests and only
    prints what fails; this is how a host test hears of it, up to and including the module's unloading.

    Started once and never stopped, since the module may still write while the process exits: a failed assertion that
    arrives after the tests are over ends the process with a failure. Any thread.
*/
class StderrWatch
{
public:
    static StderrWatch& instance();

    /** The assertion lines that arrived since the last call, once all that was written before this call has been read.
     */
    juce::StringArray takeAssertions();

    /** Text that goes with a late assertion, to say how to find it again: the seed, for one. */
    void setContext (const juce::String&);

private:
    StderrWatch();
    struct Reader;
    Reader* reader;
};
} // namespace test

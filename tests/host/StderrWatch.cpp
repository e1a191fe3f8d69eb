#include "host/StderrWatch.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
    #include <sanitizer/common_interface_defs.h>
#endif

namespace test
{
namespace
{
constexpr std::string_view assertionStart = "JUCE Assertion failure";

/** A line of our own, sent through the pipe behind everything written before it, and not shown. */
constexpr std::string_view markStart = "\x01stderr-watch-mark ";

void writeAll (int fd, std::string_view bytes)
{
    while (! bytes.empty())
    {
        const auto written = ::write (fd, bytes.data(), bytes.size());

        if (written < 0)
            return;

        bytes.remove_prefix (static_cast<size_t> (written));
    }
}

int terminalFd = -1;
int pipeReadFd = -1;

/** A sanitizer reports and ends the process at once: what the reader had no time to pass on is passed on here. */
[[maybe_unused]] void passOnTheRest()
{
    if (pipeReadFd < 0)
        return;

    ::fcntl (pipeReadFd, F_SETFL, ::fcntl (pipeReadFd, F_GETFL) | O_NONBLOCK);
    char buffer[4096];

    for (ssize_t n; (n = ::read (pipeReadFd, buffer, sizeof (buffer))) > 0;)
        writeAll (terminalFd, { buffer, static_cast<size_t> (n) });
}
} // namespace

struct StderrWatch::Reader
{
    Reader()
    {
        int ends[2];

        if (::pipe (ends) != 0)
            std::abort();

        terminalFd = ::dup (STDERR_FILENO);
        pipeReadFd = ends[0];
        ::dup2 (ends[1], STDERR_FILENO);
        ::close (ends[1]);

#if defined(__SANITIZE_ADDRESS__)
        __sanitizer_set_death_callback (passOnTheRest);
#endif

        std::thread ([this] { run(); }).detach();
    }

    void run()
    {
        char buffer[4096];

        for (;;)
        {
            const auto n = ::read (pipeReadFd, buffer, sizeof (buffer));

            if (n < 0 && errno == EINTR)
                continue;

            if (n <= 0)
                return;

            take ({ buffer, static_cast<size_t> (n) });
        }
    }

    /** Passes the bytes on line by line, keeping back only what may be the start of a mark. */
    void take (std::string_view bytes)
    {
        for (const auto c : bytes)
        {
            line += c;

            if (c == '\n')
                endLine();
        }

        const std::string_view text (line);

        if (text.size() == echoed || (echoed == 0 && (text.starts_with (markStart) || markStart.starts_with (text))))
            return;

        writeAll (terminalFd, text.substr (echoed));
        echoed = text.size();
    }

    void endLine()
    {
        const std::string_view text (line);

        if (echoed == 0 && text.starts_with (markStart))
        {
            const std::lock_guard guard (lock);
            marksRead = std::stoull (std::string (text.substr (markStart.size())));
            seen.notify_all();
        }
        else
        {
            writeAll (terminalFd, text.substr (echoed));

            if (text.starts_with (assertionStart))
            {
                const std::lock_guard guard (lock);
                assertions.emplace_back (text.substr (0, text.size() - 1));
            }
        }

        line.clear();
        echoed = 0;
    }

    juce::StringArray takeAssertions()
    {
        std::unique_lock guard (lock);
        const auto mark = ++marksWritten;
        guard.unlock();

        writeAll (STDERR_FILENO, std::string (markStart) + std::to_string (mark) + "\n");

        guard.lock();
        seen.wait_for (guard, std::chrono::seconds (20), [&] { return marksRead >= mark; });
        juce::StringArray taken;

        for (const auto& assertion : assertions)
            taken.add (assertion);

        assertions.clear();
        return taken;
    }

    std::mutex lock;
    std::condition_variable seen;
    // Plain strings: this lives on past JUCE's count of leaked objects.
    std::vector<std::string> assertions;
    juce::String context;
    unsigned long long marksWritten = 0, marksRead = 0;

    // The reader thread's own.
    std::string line;
    size_t echoed = 0;
};

StderrWatch::StderrWatch() : reader (new Reader) {}

StderrWatch& StderrWatch::instance()
{
    // Never deleted: the module writes on while the process exits.
    static auto* const watch = new StderrWatch;

    // Made after the watch, so ended before it: the last look, once the plug-in's module has been unloaded.
    static const struct LastLook
    {
        ~LastLook()
        {
            const auto late = watch->takeAssertions();

            if (late.isEmpty())
                return;

            const auto context = []
            {
                const std::lock_guard guard (watch->reader->lock);
                return watch->reader->context;
            }();
            const auto report = "A JUCE assertion failed after the tests' last look, at the latest as the plug-in's "
                                "module was unloaded ("
                                + context + "):\n" + late.joinIntoString ("\n") + "\n";
            writeAll (terminalFd, report.toStdString());
            std::_Exit (EXIT_FAILURE);
        }
    } lastLook;

    return *watch;
}

juce::StringArray StderrWatch::takeAssertions()
{
    return reader->takeAssertions();
}

void StderrWatch::setContext (const juce::String& text)
{
    const std::lock_guard guard (reader->lock);
    reader->context = text;
}
} // namespace test

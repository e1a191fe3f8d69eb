#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <atomic>
#include <deque>
#include <optional>

namespace tarvik
{
/** An instance's record of what it did, kept in memory until the user exports it.

    Messages go into a ring, overwriting the oldest, and become lines of text only when somebody asks for them.
*/
class DiagLog
{
public:
    /** Adds a message, cut to 159 bytes. Any thread, the audio thread included: it neither locks nor allocates. */
    [[gnu::format (printf, 2, 3)]] void log (const char* format, ...) noexcept;

    /** The header, the number of messages lost if there were any, an empty line and the newest 4000 lines, each with
        its local time. Message thread only.
    */
    juce::String getText (const juce::String& header);

private:
    static constexpr juce::uint64 ringSize = 1024;
    static constexpr size_t maxLines = 4000;
    static constexpr size_t textSize = 160;
    static constexpr size_t numWords = textSize / sizeof (juce::uint64);

    using Text = std::array<char, textSize>;
    using Words = std::array<juce::uint64, numWords>;

    /** All atomic, since a writer may come round while the slot is being read. */
    struct Slot
    {
        std::atomic<juce::uint64> stamp; ///< The message's number plus one, or 0 while it is being written.
        std::atomic<double> timeMs;
        std::array<std::atomic<juce::uint64>, numWords> text;
    };

    void publish (const Text&) noexcept;
    void drain();
    std::optional<juce::String> readLine (const Slot&, juce::uint64 stamp) const;
    juce::String formatLine (double timeMs, const Text&) const;

    std::array<Slot, ringSize> ring {};
    std::atomic<juce::uint64> writeCount { 0 };

    juce::uint64 readPosition = 0;
    juce::uint64 droppedEntries = 0;
    std::deque<juce::String> lines;

    const juce::int64 startWallClock = juce::Time::currentTimeMillis();
    const double startCounter = juce::Time::getMillisecondCounterHiRes();
};
} // namespace tarvik

#include "framework/services/DiagLog.h"

#include <algorithm>
#include <bit>
#include <cstdarg>
#include <cstdio>

namespace tarvik
{
void DiagLog::log (const char* format, ...) noexcept
{
    Text text {};

    va_list arguments;
    va_start (arguments, format);
    const auto length = std::vsnprintf (text.data(), text.size(), format, arguments);
    va_end (arguments);

    // A line too long for the text is cut short; one that could not be formatted at all says nothing true.
    if (length >= 0)
        publish (text);
}

void DiagLog::publish (const Text& text) noexcept
{
    const auto number = writeCount.fetch_add (1);
    const auto words = std::bit_cast<Words> (text);
    auto& slot = ring[number % ringSize];

    // Every store releases, so a reader that sees any part of this message also sees that the old stamp has gone.
    slot.stamp.store (0, std::memory_order_release);
    slot.timeMs.store (juce::Time::getMillisecondCounterHiRes(), std::memory_order_release);

    for (size_t i = 0; i < numWords; ++i)
        slot.text[i].store (words[i], std::memory_order_release);

    slot.stamp.store (number + 1, std::memory_order_release);
}

juce::String DiagLog::getText (const juce::String& header)
{
    drain();

    juce::MemoryOutputStream text;
    text << header << "\n";

    if (droppedEntries > 0)
        text << "(" << juce::String (droppedEntries) << " earlier entries dropped)\n";

    text << "\n";

    for (const auto& line : lines)
        text << line << "\n";

    return text.toUTF8();
}

void DiagLog::drain()
{
    const auto head = writeCount.load();

    if (head - readPosition > ringSize)
    {
        droppedEntries += head - ringSize - readPosition;
        readPosition = head - ringSize;
    }

    for (; readPosition < head; ++readPosition)
    {
        const auto& slot = ring[readPosition % ringSize];
        const auto stamp = readPosition + 1;

        // A message still being written is picked up next time, unless its writer has fallen hopelessly behind.
        if (slot.stamp.load() < stamp && head - readPosition <= ringSize / 2)
            break;

        if (auto line = readLine (slot, stamp))
            lines.push_back (std::move (*line));
        else
            ++droppedEntries;
    }

    while (lines.size() > maxLines)
        lines.pop_front();
}

std::optional<juce::String> DiagLog::readLine (const Slot& slot, juce::uint64 stamp) const
{
    if (slot.stamp.load() != stamp)
        return {};

    const auto timeMs = slot.timeMs.load();
    Words words;
    std::ranges::copy (slot.text, words.begin());

    if (slot.stamp.load() != stamp)
        return {};

    return formatLine (timeMs, std::bit_cast<Text> (words));
}

juce::String DiagLog::formatLine (double timeMs, const Text& text) const
{
    auto length = static_cast<int> (std::ranges::find (text, '\0') - text.begin());

    // A long message may have been cut in the middle of a character.
    while (! juce::CharPointer_UTF8::isValidString (text.data(), length))
        --length;

    const juce::Time time (startWallClock + static_cast<juce::int64> (timeMs - startCounter));

    return time.formatted ("%Y-%m-%d %H:%M:%S.") + juce::String (time.getMilliseconds()).paddedLeft ('0', 3) + "  "
           + juce::String::fromUTF8 (text.data(), length);
}
} // namespace tarvik

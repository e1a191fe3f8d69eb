#pragma once

#include <juce_core/juce_core.h>

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

namespace tarvik
{
/** Steps through untrusted bytes on behalf of a parser, and throws Malformed rather than pass their end. */
class ByteCursor
{
public:
    /** For the parser's entry point to catch. */
    struct Malformed
    {
    };

    static void require (bool condition)
    {
        if (! condition)
            throw Malformed {};
    }

    /** Makes a valid string of any bytes, guessing at their encoding if it is not UTF-8. */
    static juce::String toText (std::string_view bytes)
    {
        require (bytes.size() <= std::numeric_limits<int>::max());

        // JUCE looks at the byte after a text that is only a byte-order mark, and reads UTF-16 through a pointer that
        // it takes to be aligned. A copy has a terminator after it and is aligned.
        const std::string copy (bytes);
        return juce::String::createStringFromData (copy.data(), static_cast<int> (copy.size()));
    }

    explicit ByteCursor (std::string_view bytes) : rest (bytes) {}

    std::string_view remaining() const noexcept { return rest; }

    std::string_view take (size_t numBytes)
    {
        require (numBytes <= rest.size());
        const auto taken = rest.substr (0, numBytes);
        rest.remove_prefix (numBytes);
        return taken;
    }

    char takeByte() { return take (1).front(); }

    /** Takes what comes before the first of these characters, or all that is left if there is none. */
    std::string_view takeUntilAnyOf (std::string_view characters)
    {
        return take (std::min (rest.find_first_of (characters), rest.size()));
    }

    /** Takes what comes before the terminator, and steps over that too. */
    std::string_view takeTerminatedBy (std::string_view terminator)
    {
        const auto taken = take (rest.find (terminator));
        take (terminator.size());
        return taken;
    }

    /** Steps over the text if it comes next. */
    bool skip (std::string_view text)
    {
        if (! rest.starts_with (text))
            return false;

        rest.remove_prefix (text.size());
        return true;
    }

    void skipAnyOf (std::string_view characters) { take (std::min (rest.find_first_not_of (characters), rest.size())); }

    /** Counts something of which the bytes may hold only so many. */
    void countItem (int limit) { require (++numItems <= limit); }

private:
    std::string_view rest;
    int numItems = 0;
};
} // namespace tarvik

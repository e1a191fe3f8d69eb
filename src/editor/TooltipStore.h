#pragma once

#include <juce_core/juce_core.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace orv
{
/** Every help text of the product, by text id and language, read from the table built into it: CSV with a header
    "id" and then one column per language, one row per text. A text the table lacks in a language falls back to
    English. Message thread only: a lookup records the ids that the table lacks.
*/
class TooltipStore
{
public:
    /** Reads the built-in table. */
    TooltipStore();

    /** Replaces the table with one read from CSV text. What it cannot read it notes as problems and leaves out. */
    void parse (const juce::String& csv);

    /** The text, or an empty one when the table has none. */
    juce::String get (const juce::String& id, const juce::String& language) const;

    /** What parsing found wrong, in the order found. */
    const std::vector<std::string>& getProblems() const noexcept { return problems; }

    /** The ids that lookups asked for and the table lacks. */
    const std::set<std::string>& getMissingIds() const noexcept { return missingIds; }

private:
    std::map<std::string, std::map<std::string, std::string>> texts;
    std::vector<std::string> problems;
    mutable std::set<std::string> missingIds;
};
} // namespace orv

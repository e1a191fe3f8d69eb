/*
 * Turns CSV into a map from text id to that text in each language, and answers lookups from it.
 * parse() splits the input with tokenise(), takes the languages from the header row and files the
 * later rows under their ids, noting problems without stopping at a bad row. Inside, texts are
 * UTF-8 bytes; they become juce::String again in get().
 */
#include "editor/TooltipStore.h"

#include <OrvAssets.h>

#include <algorithm>

namespace orv
{
namespace
{
using Row = std::vector<std::string>;

const std::string fallbackLanguage = "en";

/** Splits CSV into rows of cells. A quoted cell may hold commas, line breaks and doubled quotes; a quote inside an
    unquoted cell starts quoting there. Line ends may be CR LF, CR or LF.
*/
std::vector<Row> tokenise (std::string_view text)
{
    if (text.starts_with ("\xEF\xBB\xBF"))
        text.remove_prefix (3);

    std::vector<Row> rows;
    Row row;
    std::string cell;
    bool quoting = false;

    const auto endRow = [&]
    {
        row.push_back (std::move (cell));
        rows.push_back (std::move (row));
        cell.clear();
        row.clear();
    };

    for (size_t i = 0; i < text.size(); ++i)
    {
        const auto c = text[i];
        const auto next = i + 1 < text.size() ? text[i + 1] : '\0';

        if (quoting)
        {
            // Inside quotes, a doubled quote is consumed as a pair and adds one quote, while a
            // single one ends the quoting: "a ""b"", c" becomes the one cell a "b", c.
            if (c != '"')
                cell += c;
            else if (next == '"')
                cell += text[++i];
            else
                quoting = false;
        }
        else if (c == '"')
        {
            quoting = true;
        }
        else if (c == ',')
        {
            row.push_back (std::move (cell));
            cell.clear();
        }
        else if (c == '\r' || c == '\n')
        {
            // CR LF counts as one line end; otherwise the LF would add an empty row.
            if (c == '\r' && next == '\n')
                ++i;

            endRow();
        }
        else
        {
            cell += c;
        }
    }

    // A last line without a line break still counts; a final line break adds no row.
    if (! cell.empty() || ! row.empty())
        endRow();

    return rows;
}

std::string trim (const std::string& s)
{
    constexpr const char* blanks = " \t\n\r";
    const auto first = s.find_first_not_of (blanks);

    if (first == std::string::npos)
        return {};

    return s.substr (first, s.find_last_not_of (blanks) - first + 1);
}

std::string toLowerCase (std::string s)
{
    // Changes A to Z whatever the locale is, and leaves the bytes of multi-byte UTF-8 characters
    // intact.
    std::transform (s.begin(), s.end(), s.begin(),
                    [] (char c) { return c >= 'A' && c <= 'Z' ? char (c - 'A' + 'a') : c; });
    return s;
}
} // namespace

TooltipStore::TooltipStore()
{
    parse (juce::String::fromUTF8 (OrvAssets::tooltips_csv.data(), static_cast<int> (OrvAssets::tooltips_csv.size())));
}

void TooltipStore::parse (const juce::String& csv)
{
    const auto rows = tokenise (csv.toStdString());

    // Cleared before any check, so a table that is refused below leaves the store empty, not
    // holding the old texts.
    texts.clear();
    problems.clear();
    missingIds.clear();

    if (rows.empty())
    {
        problems.push_back ("empty file");
        return;
    }

    Row languages;

    for (const auto& heading : rows.front())
        languages.push_back (toLowerCase (trim (heading)));

    if (languages.size() < 2 || languages[1].empty())
    {
        problems.push_back ("no text columns");
        return;
    }

    const auto& firstLanguage = languages[1];

    for (auto row = std::next (rows.begin()); row != rows.end(); ++row)
    {
        // A blank line arrives as a row with one empty cell and is skipped without being noted as
        // a problem.
        const auto id = row->empty() ? std::string() : trim (row->front());

        if (id.empty())
            continue;

        // The first row of an id wins, so that a stray copy further down cannot replace a text unnoticed.
        if (texts.contains (id))
        {
            problems.push_back ("duplicate id: " + id);
            continue;
        }

        std::map<std::string, std::string> byLanguage;

        // Stops at the shorter of row and header: a short row just lacks its last languages, and
        // cells beyond the header are ignored.
        for (size_t c = 1; c < std::min (row->size(), languages.size()); ++c)
            if (! languages[c].empty())
                byLanguage[languages[c]] = trim ((*row)[c]);

        // The first language column is the one that every text should fill. The row is stored all
        // the same, so get() does not count its id as missing.
        if (const auto first = byLanguage.find (firstLanguage); first == byLanguage.end() || first->second.empty())
            problems.push_back ("empty " + firstLanguage + ": " + id);

        texts.emplace (id, std::move (byLanguage));
    }
}

// Headings were lower-cased in parsing, so a language matches only in lower case: "de", not "DE".
juce::String TooltipStore::get (const juce::String& id, const juce::String& language) const
{
    const auto key = id.toStdString();
    const auto row = texts.find (key);
    std::string text;

    if (row == texts.end())
        missingIds.insert (key);
    else if (const auto cell = row->second.find (language.toStdString()); cell != row->second.end())
        text = cell->second;

    // Recurses once at most, since the second call already asks for the fallback language.
    if (text.empty() && language != juce::String (fallbackLanguage))
        return get (id, fallbackLanguage);

    return juce::String::fromUTF8 (text.data(), static_cast<int> (text.size()));
}
} // namespace orv

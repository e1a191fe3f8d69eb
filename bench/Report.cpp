/*
 * Collects the report's tables and prints them as Markdown. Each Section registers its function
 * under its title, and printReport later calls them in the order of the titles, not of
 * declaration.
 */
#include "Report.h"

#include <algorithm>
#include <iomanip>
#include <iostream>
#include <sstream>

namespace bench
{
namespace
{
auto& sectionsByTitle()
{
    // Created on first use, so Sections in other source files can register during static
    // initialisation in whatever order they are built.
    static std::map<std::string, std::function<Table (const BestTimes&)>> sections;
    return sections;
}

void printTable (Table table)
{
    std::vector<size_t> widths (table.front().size());

    // A row with fewer cells than the headings makes at() throw; cells beyond the headings are
    // ignored.
    for (const auto& row : table)
        for (size_t column = 0; column < widths.size(); ++column)
            widths[column] = std::max (widths[column], row.at (column).size());

    // Added after the widths are measured, so each dash cell fills its column exactly.
    auto& rule = *table.emplace (table.begin() + 1);

    for (const auto width : widths)
        rule.emplace_back (width, '-');

    for (const auto& row : table)
    {
        for (size_t column = 0; column < widths.size(); ++column)
            std::cout << "| " << std::left << std::setw (static_cast<int> (widths[column])) << row[column] << ' ';

        std::cout << "|\n";
    }
}
} // namespace

Section::Section (std::string title, std::function<Table (const BestTimes&)> makeTable)
{
    // With a title already taken, emplace keeps the earlier section.
    sectionsByTitle().emplace (std::move (title), std::move (makeTable));
}

void printReport (const BestTimes& times)
{
    for (const auto& [title, makeTable] : sectionsByTitle())
    {
        if (const auto table = makeTable (times); table.size() > 1)
        {
            std::cout << '\n' << title << "\n\n";
            printTable (table);
        }
    }
}

std::string formatNumber (double value, int decimals, const std::string& unit)
{
    std::ostringstream text;
    text << std::fixed << std::setprecision (decimals) << value << unit;
    return text.str();
}
} // namespace bench

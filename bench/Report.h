#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bench
{
/** The fastest round of every benchmark that ran, in seconds per iteration, by the benchmark's name. */
using BestTimes = std::map<std::string, double>;

/** Rows of cells. The first row holds the headings. */
using Table = std::vector<std::vector<std::string>>;

/** One table of the report. Declare it at namespace scope, beside the benchmarks that it sums up.

    A table without a row below its headings is left out, so a section should skip what has no time: the benchmark
    may have been filtered out, or be one that this processor cannot run.
*/
struct Section
{
    Section (std::string title, std::function<Table (const BestTimes&)> makeTable);
};

/** Prints every section as a Markdown table. */
void printReport (const BestTimes&);

std::string formatNumber (double value, int decimals, const std::string& unit);
} // namespace bench

// What the editor costs: the time to open it, the first time in a process and again; the memory that it holds and
// whether that grows as it opens and closes 50 times; and the share of a core that it takes while its needle moves.
// Each round is a process of its own, on a display, and the best of the rounds is reported.

#include "EditorProbe.h"
#include "Report.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace
{
constexpr auto benchmarkName = "editor/session";

/** The best of every figure over the rounds: whatever else the machine does can only make a figure worse. */
std::optional<bench::EditorFigures> best;

void keepBest (const bench::EditorFigures& figures)
{
    if (! best)
    {
        best = figures;
        return;
    }

    best->firstOpenMs = std::min (best->firstOpenMs, figures.firstOpenMs);
    best->reopeningMs = std::min (best->reopeningMs, figures.reopeningMs);
    best->residentMb = std::min (best->residentMb, figures.residentMb);
    best->growthMb = std::min (best->growthMb, figures.growthMb);
    best->coreShare = std::min (best->coreShare, figures.coreShare);
}

void runSession (benchmark::State& rounds)
{
    for ([[maybe_unused]] auto _ : rounds)
    {
        const auto figures = bench::probeEditor();

        if (! figures)
        {
            rounds.SkipWithError ("the editor probe failed");
            break;
        }

        keepBest (*figures);
        rounds.SetIterationTime (figures->firstOpenMs / 1000.0);
    }
}

const auto registered = []
{
    benchmark::RegisterBenchmark (benchmarkName, runSession)->UseManualTime()->Iterations (1)->Repetitions (3);
    return true;
}();

bench::Table makeEditorTable (const bench::BestTimes& times)
{
    bench::Table table { { "what", "measured", "goal" } };

    if (! times.contains (benchmarkName) || ! best)
        return table;

    table.push_back ({ "first opening in a process", bench::formatNumber (best->firstOpenMs, 1, " ms"), "500 ms" });
    table.push_back ({ "opening again 0 to 150 ms after closing, median of 49",
                       bench::formatNumber (best->reopeningMs, 1, " ms"), "25 ms" });
    table.push_back ({ "resident memory, editor open", bench::formatNumber (best->residentMb, 1, " MB"), "150 MB" });
    table.push_back (
        { "growth over 50 openings, from the first", bench::formatNumber (best->growthMb, 1, " MB"), "10 MB" });
    table.push_back ({ "share of a core, open with the needle moving",
                       bench::formatNumber (100.0 * best->coreShare, 2, " %"), "5 %" });
    return table;
}

const bench::Section editorSection ("Editor, instance at 48 kHz", makeEditorTable);
} // namespace

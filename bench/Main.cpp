// Runs every benchmark for many short rounds in random order and reports the best round of each. Whatever else the
// machine is doing can only slow a round down, so ratios between best rounds hold from one run to the next.

#include "EditorProbe.h"
#include "Report.h"
#include "Soak.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string_view>

namespace
{
class BestRoundCollector final : public benchmark::BenchmarkReporter
{
public:
    bool ReportContext (const Context&) override { return true; }

    void ReportRuns (const std::vector<Run>& runs) override
    {
        for (const auto& run : runs)
        {
            if (run.error_occurred)
            {
                GetErrorStream() << run.benchmark_name() << ": " << run.error_message << '\n';
                anyFailed = true;
            }
            else if (run.run_type == Run::RT_Iteration)
            {
                const auto seconds = run.real_accumulated_time / static_cast<double> (run.iterations);
                auto& best = times.try_emplace (run.run_name.function_name, seconds).first->second;
                best = std::min (best, seconds);
            }
        }
    }

    bench::BestTimes times;
    bool anyFailed = false;
};
} // namespace

int main (int argc, char** argv)
{
    if (argc == 2 && std::string_view (argv[1]) == bench::editorProbeArgument)
        return bench::runEditorProbe();

    if (argc == 3 && std::string_view (argv[1]) == bench::soakArgument)
        return bench::runSoak (std::atoi (argv[2]));

    char rounds[] = "--benchmark_repetitions=60";
    char roundLength[] = "--benchmark_min_time=0.01";
    char interleaving[] = "--benchmark_enable_random_interleaving=true";

    // Ours go first, so that the command line overrides them.
    std::vector<char*> arguments { argv[0], rounds, roundLength, interleaving };
    arguments.insert (arguments.end(), argv + 1, argv + argc);
    auto numArguments = static_cast<int> (arguments.size());

    benchmark::Initialize (&numArguments, arguments.data());

    if (benchmark::ReportUnrecognizedArguments (numArguments, arguments.data()))
        return EXIT_FAILURE;

    BestRoundCollector collector;
    benchmark::RunSpecifiedBenchmarks (&collector);
    benchmark::Shutdown();

    bench::printReport (collector.times);
    return collector.anyFailed ? EXIT_FAILURE : EXIT_SUCCESS;
}

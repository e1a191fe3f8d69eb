// What a user waits for: a host saving or opening a project, and the preset menu opening.

#include "Report.h"

#include "support/StateInstance.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr auto saveName = "state/save";
constexpr auto restoreName = "state/restore";
constexpr auto listName = "state/list";

/** A data folder with as many user presets as are ever listed. */
struct CrowdedLibrary
{
    CrowdedLibrary()
    {
        for (int i = 0; i < tarvik::PresetCatalog::maxUserPresets; ++i)
            spec.userPresetFile ("Lead vocal, take " + juce::String (i)).create();
    }

    const juce::TemporaryFile dataFolder;
    const tarvik::PresetSpec spec = makePresetSpec (dataFolder.getFile());
};

/** An instance with a preset in each slot, one of them the user's, so that a restore has to look for its file. */
struct Project
{
    Project()
    {
        instance.presets.step (1);
        instance.state.selectSlot (1);
        instance.presets.step (1);
        instance.presets.saveAs ("Mine");
        instance.state.writeSession (sessions[1]);
        instance.set ("drive", 0.1f);
        instance.set ("mix", 0.1f);
        instance.state.writeSession (sessions[0]);
    }

    const juce::ScopedJuceInitialiser_GUI juceInitialiser;
    const juce::TemporaryFile dataFolder;
    test::StateInstance instance { dataFolder.getFile() };
    std::array<juce::MemoryBlock, 2> sessions;
};

void save (benchmark::State& rounds)
{
    Project project;

    for (auto _ : rounds)
    {
        juce::MemoryBlock session;
        project.instance.state.writeSession (session);
    }
}

void restore (benchmark::State& rounds)
{
    Project project;
    size_t next = 0;

    // By turns, so that every restore has parameters to move.
    for (auto _ : rounds)
    {
        const auto& session = project.sessions[next++ % project.sessions.size()];

        if (! project.instance.state.readSession (session.getData(), static_cast<int> (session.getSize())))
            rounds.SkipWithError ("The session was refused");
    }
}

void list (benchmark::State& rounds)
{
    static const CrowdedLibrary library;
    const tarvik::PresetCatalog catalog (library.spec);

    for (auto _ : rounds)
        if (std::ssize (catalog.listPresets()) != tarvik::PresetCatalog::maxUserPresets)
            rounds.SkipWithError ("Some presets were not listed");
}

BENCHMARK (save)->Name (saveName);
BENCHMARK (restore)->Name (restoreName);
BENCHMARK (list)->Name (listName);

bench::Table makeTable (const bench::BestTimes& times)
{
    bench::Table table { { "operation", "time", "goal" } };

    for (const auto& [name, operation, goal] : { std::tuple { saveName, "save the session", "1 ms" },
                                                 { restoreName, "restore the session", "1 ms" },
                                                 { listName, "list 10,000 user presets", "1000 ms" } })
        if (const auto time = times.find (name); time != times.end())
            table.push_back ({ operation, bench::formatNumber (time->second * 1000.0, 3, " ms"), goal });

    return table;
}

const bench::Section section ("State and presets", makeTable);
} // namespace

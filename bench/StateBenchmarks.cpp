// What a user waits for: a host saving or opening a project, the preset menu opening, a preset or a setting saved.

#include "Report.h"

#include "platform/FolderSync.h"
#include "support/StateInstance.h"

#include <benchmark/benchmark.h>

#include <optional>

namespace
{
// These names tie the registrations below to the two tables, which look the times up by the same
// constants.
constexpr auto saveName = "state/save";
constexpr auto restoreName = "state/restore";
constexpr auto listName = "state/list";
constexpr auto presetSaveName = "state/preset-save", presetSaveUnsyncedName = "state/preset-save/unsynced";
constexpr auto configWriteName = "state/config-write", configWriteUnsyncedName = "state/config-write/unsynced";

/** A data folder with as many user presets as are ever listed. */
struct CrowdedLibrary
{
    CrowdedLibrary()
    {
        // The files are created empty, and the number in each name keeps them distinct.
        for (int i = 0; i < tarvik::PresetCatalog::maxUserPresets; ++i)
            spec.userPresetFile ("Lead vocal, take " + juce::String (i)).create();
    }

    // Must stay ahead of spec, which is built from this folder's path.
    const juce::TemporaryFile dataFolder;
    const tarvik::PresetSpec spec = makePresetSpec (dataFolder.getFile());
};

/** An instance with a preset in each slot, one of them the user's, so that a restore has to look for its file. */
struct Project
{
    // Steps to a preset in the first slot, then in slot 1, and saves that one as "Mine" before
    // either session is written. The two sessions are taken on either side of the changes to drive
    // and mix, so they differ in at least those two parameters.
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

    // Members are built from top to bottom and destroyed in reverse, so JUCE is running before the
    // instance exists and until after it is gone, and the folder is there before the instance
    // receives its path.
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
        // A new block each round, so the time includes allocating its memory.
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
        // The remainder alternates between the two sessions, starting with sessions[0].
        const auto& session = project.sessions[next++ % project.sessions.size()];

        if (! project.instance.state.readSession (session.getData(), static_cast<int> (session.getSize())))
            rounds.SkipWithError ("The session was refused");
    }
}

void list (benchmark::State& rounds)
{
    // Static, because the benchmark library may call this function several times while it settles
    // on a number of rounds, and creating thousands of files each time would take long. The files
    // are made once, outside the timed loop.
    static const CrowdedLibrary library;
    const tarvik::PresetCatalog catalog (library.spec);

    // The count is checked in each round, so a listing that came back short cannot pass as a fast
    // one.
    for (auto _ : rounds)
        if (std::ssize (catalog.listPresets()) != tarvik::PresetCatalog::maxUserPresets)
            rounds.SkipWithError ("Some presets were not listed");
}

/** While this exists, a safe write leaves its folder unsynced: what it saves is what the sync costs. */
struct WithoutFolderSync
{
    WithoutFolderSync()
    {
        platform::setFolderSyncer ([] (const juce::File&) {});
    }
    // The syncer is set through a free function and so reaches beyond this object. Without this
    // reset, the empty one would still be in place for benchmarks that run later.
    ~WithoutFolderSync() { platform::setFolderSyncer ({}); }
};

void savePreset (benchmark::State& rounds, bool syncsFolder)
{
    // The project is set up before the syncer is replaced, so its own saves run with the usual
    // one. Being declared later, withoutSync is also destroyed first, and the syncer is reset
    // before the project goes.
    Project project;
    std::optional<WithoutFolderSync> withoutSync;

    if (! syncsFolder)
        withoutSync.emplace();

    // Project has already saved a preset as "Mine", so every round, the first included, saves
    // under a name that exists.
    for (auto _ : rounds)
        if (project.instance.presets.saveAs ("Mine").failed())
            rounds.SkipWithError ("The preset was not saved");
}

void writeConfig (benchmark::State& rounds, bool syncsFolder)
{
    Project project;
    std::optional<WithoutFolderSync> withoutSync;
    bool tooltips = true;

    if (! syncsFolder)
        withoutSync.emplace();

    for (auto _ : rounds)
    {
        // Flipped before each set, so that no two rounds in a row store the same value and each
        // one is a real change.
        tooltips = ! tooltips;
        project.instance.state.tooltips.set (tooltips);
    }
}

BENCHMARK (save)->Name (saveName);
BENCHMARK (restore)->Name (restoreName);
BENCHMARK (list)->Name (listName);
// The last argument is passed on as syncsFolder. Name replaces the name the macro would build from
// the function and the case, which the tables would not find.
BENCHMARK_CAPTURE (savePreset, synced, true)->Name (presetSaveName);
BENCHMARK_CAPTURE (savePreset, unsynced, false)->Name (presetSaveUnsyncedName);
BENCHMARK_CAPTURE (writeConfig, synced, true)->Name (configWriteName);
BENCHMARK_CAPTURE (writeConfig, unsynced, false)->Name (configWriteUnsyncedName);

bench::Table makeTable (const bench::BestTimes& times)
{
    bench::Table table { { "operation", "time", "goal" } };

    // The goal is only text shown beside the time; nothing compares the two. A time of 0.000523 s
    // reads as "0.523 ms".
    for (const auto& [name, operation, goal] : { std::tuple { saveName, "save the session", "1 ms" },
                                                 { restoreName, "restore the session", "1 ms" },
                                                 { listName, "list 10,000 user presets", "1000 ms" } })
        if (const auto time = times.find (name); time != times.end())
            table.push_back ({ operation, bench::formatNumber (time->second * 1000.0, 3, " ms"), goal });

    return table;
}

// Sets each kind of write beside its unsynced twin. With 4 ms synced and 1 ms unsynced the last
// cell reads "4.0x", and a pair with one time missing is left out because it has no ratio.
bench::Table makeSyncTable (const bench::BestTimes& times)
{
    bench::Table table { { "write", "folder synced", "not synced", "synced against not" } };
    const auto milliseconds = [] (double seconds) { return bench::formatNumber (seconds * 1000.0, 3, " ms"); };

    for (const auto& [write, syncedName, unsyncedName] :
         { std::tuple { "save a user preset", presetSaveName, presetSaveUnsyncedName },
           { "change a setting in config.xml", configWriteName, configWriteUnsyncedName } })
    {
        const auto synced = times.find (syncedName), unsynced = times.find (unsyncedName);

        if (synced != times.end() && unsynced != times.end())
            table.push_back ({ write, milliseconds (synced->second), milliseconds (unsynced->second),
                               bench::formatNumber (synced->second / unsynced->second, 1, "x") });
    }

    return table;
}

// Two sections, since the tables have different headings. The report sorts by title, so "Safe
// writes" is printed before "State and presets" despite the order here.
const bench::Section section ("State and presets", makeTable);
const bench::Section syncSection ("Safe writes: syncing the folder after the rename", makeSyncTable);
} // namespace

/*
 * Checks what the state keeps in a session and what it keeps in the config file, and that it
 * withstands use from several threads. The helpers build a session byte by byte, from single
 * properties up through trees to a whole session, so that a save is compared with an independent
 * account of the format and not with JUCE's own output. That same session serves as one of two
 * alternating restores in the thread test and as the trigger for callbacks in the test of
 * destruction. ProductState supplies a state, its presets and the path of a config file.
 */
#include "support/Disk.h"
#include "support/SessionBytes.h"
#include "support/StateInstance.h"
#include "support/Threads.h"

#include <gmock/gmock.h>

#include <bit>
#include <thread>

using namespace test;
using namespace std::string_literals;

namespace
{
// The binary form, spelt out without JUCE's help. Nothing here is as long as 256 bytes.

using Strings = std::vector<std::string>;

// JUCE's compressed integer: a byte that tells how many bytes follow, then the bytes themselves.
// Zero is a lone zero byte, and 5 is 01 05. One byte of value limits this to 255.
std::string count (size_t n)
{
    return n == 0 ? "\0"s : "\x01"s + static_cast<char> (n);
}

template <typename T>
std::string bytesOf (T value)
{
    // The bytes come out in the machine's order. JUCE's streams are little-endian, so the two
    // agree on a little-endian processor, where 1 becomes 01 00 00 00.
    const auto bytes = std::bit_cast<std::array<char, sizeof (T)>> (value);
    return { bytes.begin(), bytes.end() };
}

std::string property (const std::string& name, const std::string& markerAndPayload)
{
    // The size covers the type marker as well as the payload, so an integer counts 5 bytes and a
    // double 9.
    return name + '\0' + count (markerAndPayload.size()) + markerAndPayload;
}

std::string integer (const std::string& name, int value)
{
    return property (name, '\x01' + bytesOf (value));
}
std::string boolean (const std::string& name, bool value)
{
    // A boolean has no payload: the marker itself tells true from false, and the size is 1.
    return property (name, value ? "\x02" : "\x03");
}
std::string real (const std::string& name, double value)
{
    return property (name, '\x04' + bytesOf (value));
}
std::string text (const std::string& name, const std::string& value)
{
    // The closing zero is counted too, so an empty text has size 2.
    return property (name, '\x05' + value + '\0');
}

std::string tree (const std::string& type, const Strings& properties, const Strings& children = {})
{
    auto bytes = type + '\0';

    // Properties and children share one layout, a count and then the items end to end, and the
    // properties must come first. An empty list still writes its zero count.
    for (const auto* list : { &properties, &children })
    {
        bytes += count (list->size());

        for (const auto& item : *list)
            bytes += item;
    }

    return bytes;
}

std::string params (std::initializer_list<std::pair<const char*, double>> values)
{
    Strings entries;

    for (const auto& [id, value] : values)
        entries.push_back (tree ("PARAM", { text ("id", id), real ("value", value) }));

    return tree ("PARAMS", {}, entries);
}

std::string createHandWrittenSession()
{
    const auto global =
        tree ("GLOBAL", { boolean ("resampling", true), boolean ("quality", false),
                          boolean ("fullQualityExports", false), integer ("instanceWindowWidth", 1500) });

    // The ids are in alphabetical order, not the host's, and have to stay so for the byte
    // comparison. The values are ones that a float holds exactly; 0.1 would come back from a float
    // as a slightly different double.
    const auto a =
        params ({ { "bypass", 1 }, { "drive", 0.125 }, { "inOut", 1 }, { "mix", 1 }, { "mode", 0 }, { "output", 3 } });
    const auto b = params (
        { { "bypass", 1 }, { "drive", 0.75 }, { "inOut", 0 }, { "mix", 0.25 }, { "mode", 1 }, { "output", -6 } });

    // This repeats the second slot's values except for the bypass, which is left out. As the rest
    // agree, the preset counts as unmodified after loading.
    const auto baseline =
        tree ("ORV_PRESET", { integer ("schemaVersion", 1) },
              { tree ("FIELDS", {}),
                params ({ { "drive", 0.75 }, { "inOut", 0 }, { "mix", 0.25 }, { "mode", 1 }, { "output", -6 } }) });

    const auto records = tree (
        "PRESETS", {},
        { tree ("SLOT", { text ("id", "user:"), text ("name", ""), text ("origin", "none") }),
          tree ("SLOT",
                { text ("id", "factory:Factory Presets/Choirs"), text ("name", "Choirs"), text ("origin", "factory") },
                { baseline }) });

    // With activeSlot at 1, the values in b become the live ones and those in a wait in slot 0.
    // The order of the children is part of the format.
    return tree ("ORV_SESSION", { integer ("schemaVersion", 1), integer ("activeSlot", 1), integer ("initialized", 3) },
                 { global, tree ("SLOT_FIELDS", {}), tree ("SLOT_FIELDS", {}), tree ("SLOT_PARAMS", {}, { a }),
                   tree ("SLOT_PARAMS", {}, { b }), records });
}

// Bases are constructed in the order listed, so the folder exists by the time StateInstance is
// given its root.
class ProductState : public testing::Test, public TemporaryFolder, public StateInstance
{
protected:
    ProductState() : StateInstance (root) {}

    const juce::File configFile = *this / "Tarvik/Orumel Rivod/config.xml";
};

std::function<void()> repeatedly (int numTimes, std::function<void (int)> job)
{
    // The job is copied into the result, but whatever the job itself captured by reference must
    // outlive the run.
    return [=]
    {
        for (int i = 0; i < numTimes; ++i)
            job (i);
    };
}
} // namespace

TEST_F (ProductState, AHandWrittenSessionLoadsAndIsWrittenBackByteForByte)
{
    const auto session = createHandWrittenSession();
    ASSERT_TRUE (restore (state, session));

    EXPECT_THAT (
        (std::array { get ("bypass"), get ("drive"), get ("inOut"), get ("mix"), get ("mode"), get ("output") }),
        testing::ElementsAre (1.0f, 0.75f, 0.0f, 0.25f, 1.0f, -6.0f));

    EXPECT_TRUE (state.resampling.get());
    EXPECT_FALSE (state.fullQualityExports.get());
    EXPECT_EQ (state.windowSizeMemory.instanceWindowWidth.get(), 1500);
    EXPECT_EQ (presets.getCurrentPreset().displayName, "Choirs");
    EXPECT_FALSE (presets.isModified());
    EXPECT_EQ (save (state), session);

    // The inactive slot was restored as well: its output is 3, against -6 in the active one.
    state.selectSlot (0);
    EXPECT_EQ (get ("output"), 3.0f);
}

TEST_F (ProductState, ANewInstanceSavesItsOwnFieldsAndNoTuningValueEverComesBack)
{
    const auto savedGlobal = [&] {
        return savedTree (state).getChild (0).toXmlString (juce::XmlElement::TextFormat().singleLine().withoutHeader());
    };

    EXPECT_EQ (savedGlobal(), R"(<GLOBAL resampling="0" quality="0" fullQualityExports="1" instanceWindowWidth="0"/>)");

    restoreXml (
        state,
        R"(<ORV_SESSION><GLOBAL cleanNetwork="1" recDriveDb.type="0" modMakeupDb.Points.p25="9"/></ORV_SESSION>)");
    // The tuning attributes are dropped, and the fields that the restored session lacked are not
    // filled in with defaults on saving.
    EXPECT_EQ (savedGlobal(), "<GLOBAL/>");
}

TEST_F (ProductState, ThePreferencesComeFromTheConfigFile)
{
    const auto preferences = [&]
    {
        return std::array<int, 6> { state.lowLatencyModeDefault.get(),
                                    state.fullQualityOffline.get(),
                                    state.windowSizeMemory.rememberWindowSize.get(),
                                    state.windowSizeMemory.windowWidth.get(),
                                    state.tooltips.get(),
                                    state.showValues.get() };
    };

    // No config file exists yet, so these are the defaults. The file written next changes all six,
    // so one that was ignored would show.
    EXPECT_THAT (preferences(), testing::ElementsAre (0, 1, 1, 0, 1, 1));

    putFile (configFile, R"(<APPCONFIG lowLatencyModeDefault="1" fullQualityOffline="0" rememberWindowSize="0"
                                       windowWidth="1200" tooltips="0" showValues="0"/>)");
    state.pollAppConfig();

    EXPECT_THAT (preferences(), testing::ElementsAre (1, 0, 0, 1200, 0, 0));
}

TEST_F (ProductState, SavesRestoresGesturesAndThePollMayAllComeAtOnce)
{
    constexpr int numRounds = 300;
    // A fresh save has resampling off and exports on, the handwritten session the reverse. Since
    // the two are opposite in both, equal values in a save would mean that it caught a restore
    // halfway.
    const std::array sessions { save (state), createHandWrittenSession() };

    OrvState neighbour;
    neighbour.setAppConfigFile (configFile, 0);
    state.setAppConfigFile (configFile, 1000);

    // Restores run on other threads here, yet their callbacks must still arrive on the message
    // thread.
    const auto expectMessageThread = [] (auto...) { EXPECT_TRUE (juce::MessageManager::existsAndIsCurrentThread()); };
    state.resampling.onChange = state.tooltips.onChange = expectMessageThread;
    presets.onChange = expectMessageThread;

    const auto saveAndCheck = [&] (int)
    {
        // Only a restore sets these two, so a save must never have one without the other.
        const auto global = savedTree (state).getChild (0);
        EXPECT_NE (global["resampling"], global["fullQualityExports"]);
    };

    const auto useTheEditor = [&]
    {
        // The target flips sign each time, so the drag is a real change in each round.
        drag ("output", get ("output") > 0.0f ? -1.0f : 1.0f);
        presets.step (1);
        state.selectSlot (1 - state.getActiveSlot());
        state.goToHistory (state.historyIndex() - 1);
        presets.isModified();
    };

    runConcurrently ({ repeatedly (numRounds, saveAndCheck),
                       repeatedly (numRounds, [&] (int i) { EXPECT_TRUE (restore (state, sessions[i % 2 == 0])); }),
                       repeatedly (numRounds, [&] (int i) { drag ("drive", static_cast<float> (i) / numRounds); }),
                       repeatedly (numRounds, [&] (int i) { set ("mix", static_cast<float> (i) / numRounds); }),
                       repeatedly (numRounds, [&] (int) { runOnMessageThread (useTheEditor); }),
                       repeatedly (20, [&] (int i) { neighbour.tooltips.set (i % 2 == 0); }) });

    // The neighbour's last write, with i at 19, turns tooltips off. This state shares the config
    // file and has to pick that up through its poll.
    EXPECT_TRUE (dispatchMessagesUntil ([&] { return ! state.tooltips.get(); }));
}

TEST_F (ProductState, AnInstanceMayBeDestroyedWhileTheMessageThreadIsBusyWithIt)
{
    const auto session = createHandWrittenSession();
    ParameterHost host (createParameterLayout());

    const auto liveAndDie = [&] (int)
    {
        // Declared first so that it outlives the state, whose callback writes to it.
        std::atomic<bool> announcing { false };
        OrvState shortLived;
        tarvik::PresetManager manager (shortLived, presets.spec);

        shortLived.resampling.onChange = [&] (bool) { announcing = true; };
        shortLived.attachParameters (host.parameters);
        shortLived.setAppConfigFile (configFile, 1000);

        restore (shortLived, session);
        restore (shortLived, session);

        // The wait ends as soon as the callback has begun, so the state is destroyed while the
        // message thread may still be inside it. It relies on the restore turning resampling on
        // from its default of off; without a change this would never return.
        while (! announcing)
            std::this_thread::yield();
    };

    runConcurrently ({ repeatedly (200, liveAndDie) });
    // Messages left by instances that are already gone run here and must find nothing of them to
    // touch.
    dispatchPendingMessages();
}

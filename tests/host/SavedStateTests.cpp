// A host's saved state through the bare VST3 interfaces: damaged, forged, endless or written into a stream that stops
// taking bytes. Whatever comes, the plug-in reads no further than the bytes, and the host hears whether the state was
// taken. A refused state leaves the instance as it was.

#include "host/BareVst3Host.h"
#include "host/FreshHome.h"
#include "host/HostStream.h"

#include <gtest/gtest.h>
#include <juce_data_structures/juce_data_structures.h>

#include <iostream>
#include <memory>
#include <string>
#include <string_view>

namespace test
{
namespace
{
using namespace Steinberg;

/** What JUCE's wrapper appends to the plug-in's own state, and how it ends. */
constexpr std::string_view trailerMark = "JUCEPrivateData";
constexpr size_t trailerBytes = 2 * sizeof (juce::int64) + trailerMark.size();

/** Where the trailer keeps the size of the private data that comes before it. */
size_t privateSizeOffset (const std::string& state)
{
    return state.size() - trailerMark.size() - sizeof (juce::int64);
}

std::string int64Bytes (juce::uint64 value)
{
    std::string bytes;

    for (size_t i = 0; i < sizeof (value); ++i)
        bytes += static_cast<char> ((value >> (8 * i)) & 0xff);

    return bytes;
}

/** The trailer as JUCE writes it for a plug-in that has its own bypass parameter: no private data. */
std::string withTrailer (const std::string& pluginState, juce::uint64 privateSize = 0)
{
    return pluginState + int64Bytes (0) + int64Bytes (privateSize) + std::string (trailerMark);
}

std::string toBytes (const juce::ValueTree& tree)
{
    juce::MemoryOutputStream stream;
    tree.writeToStream (stream);
    return { static_cast<const char*> (stream.getData()), stream.getDataSize() };
}

/** The plug-in's own part of a state that it wrote. */
juce::ValueTree pluginTree (const std::string& state)
{
    EXPECT_TRUE (state.ends_with (trailerMark));
    return juce::ValueTree::readFromData (state.data(), state.size() - trailerBytes);
}

std::string save (BareVst3Host& host)
{
    HostStream stream;
    EXPECT_EQ (host.component().getState (&stream), kResultOk);
    return stream.bytes();
}

tresult load (BareVst3Host& host, const std::string& state, HostStream::Behaviour behaviour = {})
{
    HostStream stream (state, behaviour);
    return host.component().setState (&stream);
}

constexpr auto userPresetName = "Close Voice";
} // namespace

class SavedState : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        home = std::make_unique<FreshHome>();
        const auto preset = home->dataFolder()
                                .getChildFile ("User Presets")
                                .getChildFile (userPresetName + juce::String (".orvpreset"));
        ASSERT_TRUE (preset.getParentDirectory().createDirectory());
        ASSERT_TRUE (
            preset.replaceWithText (R"(<TARVIK_PRESET formatVersion="1" product="ORV"><ORV_PRESET/></TARVIK_PRESET>)"));
        realState = makeRealState();
    }

    static void TearDownTestSuite() { home.reset(); }

    /** A state saved by the plug-in with slot B active, the low-latency/CPU mode on and a user's preset loaded: a
        fresh instance's state with those set as the plug-in names them, taken by another instance and saved again.
    */
    static std::string makeRealState()
    {
        BareVst3Host source, target;
        auto tree = pluginTree (save (source));

        tree.setProperty ("activeSlot", 1, nullptr);
        tree.getChildWithName ("GLOBAL").setProperty ("resampling", true, nullptr);

        auto slotB = tree.getChildWithName ("PRESETS").getChild (1);
        slotB.setProperty ("id", "user:" + juce::String (userPresetName), nullptr);
        slotB.setProperty ("name", userPresetName, nullptr);
        slotB.setProperty ("origin", "user", nullptr);

        EXPECT_EQ (load (target, withTrailer (toBytes (tree))), kResultOk);
        return save (target);
    }

    /** What the plug-in made of a damaged state that it took is a state that another instance takes and saves as it
        is.
    */
    static void expectRestoresAsSaved (BareVst3Host& other, const std::string& taken, const std::string& what)
    {
        ASSERT_EQ (load (other, taken), kResultOk) << what;
        EXPECT_EQ (save (other), taken) << what;
    }

    inline static std::unique_ptr<FreshHome> home;
    inline static std::string realState;
};

TEST_F (SavedState, TheRealStateHoldsSlotBTheLowCpuModeAndTheUsersPreset)
{
    BareVst3Host host;
    ASSERT_EQ (load (host, realState), kResultOk);
    EXPECT_EQ (save (host), realState);

    const auto tree = pluginTree (realState);
    EXPECT_EQ (static_cast<int> (tree["activeSlot"]), 1);
    EXPECT_TRUE (static_cast<bool> (tree.getChildWithName ("GLOBAL")["resampling"]));

    const auto slotB = tree.getChildWithName ("PRESETS").getChild (1);
    EXPECT_EQ (slotB["id"].toString(), "user:" + juce::String (userPresetName));
    EXPECT_EQ (slotB["origin"].toString(), "user");
}

TEST_F (SavedState, EveryTruncationAndEverySingleByteChangeIsRefusedOrTakenAsAValidState)
{
    BareVst3Host host, other;
    ASSERT_EQ (load (host, realState), kResultOk);

    int refused = 0, taken = 0;

    const auto check = [&] (const std::string& damaged, const std::string& what)
    {
        if (load (host, damaged) != kResultOk)
        {
            ++refused;
            EXPECT_EQ (save (host), realState) << what << " was refused, but changed the instance";
            return;
        }

        ++taken;
        expectRestoresAsSaved (other, save (host), what);
        ASSERT_EQ (load (host, realState), kResultOk);
    };

    // A cut into the plug-in's own part leaves a tree that its reader refuses as damaged.
    for (size_t length = 0; length < realState.size(); ++length)
    {
        const auto before = refused;
        check (realState.substr (0, length), "the first " + std::to_string (length) + " bytes");

        if (length < realState.size() - trailerBytes)
        {
            EXPECT_EQ (refused, before + 1) << "the first " << length << " bytes were taken";
        }
    }

    for (size_t i = 0; i < realState.size(); ++i)
    {
        auto damaged = realState;
        damaged[i] = static_cast<char> (damaged[i] ^ 0xff);
        check (damaged, "byte " + std::to_string (i) + " inverted");
    }

    // The trailer's size field, every value of each of its bytes.
    for (auto i = privateSizeOffset (realState); i < privateSizeOffset (realState) + sizeof (juce::int64); ++i)
    {
        for (int value = 1; value < 256; ++value)
        {
            auto damaged = realState;
            damaged[i] = static_cast<char> (value);
            check (damaged, "byte " + std::to_string (i) + " set to " + std::to_string (value));
        }
    }

    EXPECT_GT (refused, 0);
    EXPECT_GT (taken, 0);
    std::cout << realState.size() << " bytes; " << refused << " refused, " << taken << " taken\n";
}

TEST_F (SavedState, AForgedTrailerIsRefused)
{
    const auto pluginState = realState.substr (0, realState.size() - trailerBytes);
    const auto withSize = [&pluginState] (juce::uint64 size) { return withTrailer (pluginState, size); };
    const auto wholeLength = static_cast<juce::uint64> (withSize (0).size());

    const std::pair<std::string, std::string> forgeries[] {
        { "a trailer alone", withTrailer ({}) },
        { "a size one beyond the stream", withSize (wholeLength + 1) },
        { "a size of all that comes before the trailer", withSize (pluginState.size() + sizeof (juce::int64)) },
        { "a size of 2^63", withSize (juce::uint64 { 1 } << 63) },
        { "a size of 2^64 - 1", withSize (~juce::uint64 { 0 }) },
        { "no zero before the private data",
          pluginState + int64Bytes (1) + int64Bytes (0) + std::string (trailerMark) },
        { "a stream shorter than a trailer that ends as one", std::string (trailerMark) },
    };

    BareVst3Host host;
    ASSERT_EQ (load (host, realState), kResultOk);

    for (const auto& [what, forged] : forgeries)
    {
        EXPECT_EQ (load (host, forged), kResultFalse) << what;
        EXPECT_EQ (save (host), realState) << what;
    }

    // The size that JUCE itself writes, 0, is taken.
    EXPECT_EQ (load (host, withSize (0)), kResultOk);
    EXPECT_EQ (save (host), realState);
}

TEST_F (SavedState, GarbageAnEmptyOrAnEndlessStreamIsRefused)
{
    const std::pair<std::string, std::string> cases[] {
        { "nothing", {} },
        { "garbage", std::string (4000, '\x7f') },
        { "garbage with a trailer", withTrailer (std::string (4000, '\x7f')) },
    };

    BareVst3Host host;
    ASSERT_EQ (load (host, realState), kResultOk);

    for (const auto& [what, state] : cases)
    {
        EXPECT_EQ (load (host, state), kResultFalse) << what;
        EXPECT_EQ (save (host), realState) << what;
    }

    // Without a bound on its reading, the plug-in would never return from this.
    HostStream endless (realState, { .tellsItsSize = false, .endless = true });
    EXPECT_EQ (host.component().setState (&endless), kResultFalse);
    EXPECT_EQ (save (host), realState);
}

TEST_F (SavedState, AStateIsTakenFromAnyStreamThatHoldsIt)
{
    const HostStream::Behaviour streams[] {
        {},
        { .tellsItsSize = false },
        { .maxBytesPerCall = 7 },
        { .tellsItsSize = false, .maxBytesPerCall = 1 },
    };

    for (const auto& behaviour : streams)
    {
        BareVst3Host host;
        EXPECT_EQ (load (host, realState, behaviour), kResultOk)
            << behaviour.tellsItsSize << " " << behaviour.maxBytesPerCall;
        EXPECT_EQ (save (host), realState);
    }
}

TEST_F (SavedState, AStreamThatTakesFewerBytesThanItIsGivenFailsTheSave)
{
    BareVst3Host host;
    ASSERT_EQ (load (host, realState), kResultOk);

    HostStream pieces ({}, { .maxBytesPerCall = 7 });
    EXPECT_EQ (host.component().getState (&pieces), kResultOk);
    EXPECT_EQ (pieces.bytes(), realState);

    HostStream full ({}, { .capacity = 7 });
    EXPECT_EQ (host.component().getState (&full), kResultFalse);
    EXPECT_EQ (full.bytes(), realState.substr (0, 7));
}
} // namespace test

/*
 * Checks that a state can be saved to bytes and restored, and what it does with damaged, foreign,
 * older or newer sessions. Most tests take a session from createEditedSession(), restore it into
 * the fixture's state and save again; equal bytes show that everything arrived. Others hand in XML
 * to control single attributes. The last group restores on another thread: the values hold at
 * once, while callbacks and host notifications wait until the message thread dispatches its
 * messages.
 */
#include "StateFixture.h"
#include "support/SessionBytes.h"
#include "support/Threads.h"

using namespace test;
using Session = StateFixture;

namespace
{
/** A project in slot B, where everything differs from a new instance. */
std::string createEditedSession()
{
    SampleInstance source;
    source.set ("gain", 0.1f);
    // The switch fills B from A, so what follows changes B alone, except for mute and linked,
    // which all slots share. A keeps gain 0.1.
    source.state.selectSlot (1);
    source.set ("gain", 0.9f);
    source.set ("mute", 1.0f);
    source.state.voices.set (5);
    source.state.linked.set (true);
    return save (source.state);
}

// Passes parameter changes on to a function. Set onParameterChange before adding the listener,
// since calling an empty std::function throws.
struct HostListener final : juce::AudioProcessorListener
{
    void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override { onParameterChange(); }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

    std::function<void()> onParameterChange;
};
} // namespace

TEST_F (Session, RestoresEverySlotAndLeavesTheHistoryAlone)
{
    drag ("gain", 0.3f);
    const auto session = createEditedSession();

    // Bytes after the end of the session are ignored, and saving again gives the session without
    // them.
    ASSERT_TRUE (restore (state, session + "what a wrapper appends"));
    EXPECT_EQ (save (state), session);
    EXPECT_EQ (get ("gain"), 0.9f);
    EXPECT_EQ (get ("mute"), 1.0f);
    EXPECT_EQ (state.voices.get(), 5);

    state.selectSlot (0);
    EXPECT_EQ (get ("gain"), 0.1f);
    // The step from before the restore is still listed in slot 0, so a restore neither clears the
    // history nor adds to it.
    EXPECT_EQ (history(), "Gain");
}

TEST_F (Session, DamagedOrForeignDataChangesNothing)
{
    const auto before = save (state), session = createEditedSession();

    // Tries every shorter prefix, beginning with no bytes at all. A session cut off anywhere must
    // be refused as a whole, not read as far as it goes.
    for (size_t size = 0; size < session.size(); ++size)
        EXPECT_FALSE (restore (state, session.substr (0, size))) << size << " bytes";

    EXPECT_FALSE (state.readSession (nullptr, 10));
    // Well-formed, but the root tag belongs to another product: this state's tag begins with TST.
    EXPECT_FALSE (restoreXml (state, R"(<XYZ_SESSION activeSlot="1"/>)"));
    EXPECT_EQ (save (state), before);
}

TEST_F (Session, ASessionIsTakenUpToTheLongestAllowedAndNoLonger)
{
    const auto before = save (state), session = createEditedSession();
    // Fills up with zero bytes, which count as appended data. The length must be at least
    // session.size(), or the unsigned subtraction wraps around.
    const auto paddedTo = [&session] (size_t length) { return session + std::string (length - session.size(), '\0'); };
    constexpr auto longest = static_cast<size_t> (tarvik::State::maxSessionBytes);

    // One byte too many is refused although a valid session stands at the front; the length alone
    // decides.
    EXPECT_FALSE (restore (state, paddedTo (longest + 1)));
    EXPECT_EQ (save (state), before);

    EXPECT_TRUE (restore (state, paddedTo (longest)));
    EXPECT_EQ (save (state), session);
}

TEST_F (Session, SlotNumbersAreBroughtIntoRange)
{
    // activeSlot is limited to 0 to 2, and text that is no number gives 0. In initialized, bit n
    // stands for slot n: 250 is 0b11111010, of which the three slots keep 0b010, and the active
    // slot 0 adds its own bit, giving 0b011. Without the attribute all slots count as initialized.
    for (const auto& [attributes, active, initialized] : { std::tuple { "activeSlot='5' initialized='1'", 2, 0b101 },
                                                           { "activeSlot='-3' initialized='250'", 0, 0b011 },
                                                           { "activeSlot='nan' initialized='0'", 0, 0b001 },
                                                           { "activeSlot='1e30'", 2, 0b111 } })
    {
        ASSERT_TRUE (restoreXml (state, "<TST_SESSION " + juce::String (attributes) + "/>"));
        EXPECT_EQ (state.getActiveSlot(), active) << attributes;
        EXPECT_EQ (savedTree (state)["initialized"], juce::var (initialized)) << attributes;
    }
}

TEST_F (Session, WhatIsMissingOrNotFiniteDoesNoHarm)
{
    set ("gain", 0.3f);
    set ("flip", 1.0f);
    state.linked.set (true);

    // With no PARAMS inside and no GLOBAL at all, there is nothing to apply, so the current values
    // stay.
    ASSERT_TRUE (restoreXml (state, "<TST_SESSION><SLOT_PARAMS/></TST_SESSION>"));
    EXPECT_EQ (get ("gain"), 0.3f);
    EXPECT_TRUE (state.linked.get());

    // Now each slot has a PARAMS tree. Values that are not finite are skipped, while finite ones
    // are limited to their range: 1e300 turns mute fully on, and 99 voices become 8.
    ASSERT_TRUE (restoreXml (state, R"(<TST_SESSION><SLOT_FIELDS voices="99"/>
        <SLOT_PARAMS><PARAMS><PARAM id="gain" value="nan"/><PARAM id="mute" value="1e300"/></PARAMS></SLOT_PARAMS>
        <SLOT_PARAMS><PARAMS><PARAM id="gain" value="-inf"/></PARAMS></SLOT_PARAMS></TST_SESSION>)"));

    EXPECT_EQ (get ("gain"), 0.3f);
    EXPECT_EQ (get ("mute"), 1.0f);
    EXPECT_EQ (get ("flip"), 0.0f) << "a project from before the parameter existed had its default";
    EXPECT_EQ (state.voices.get(), 8);

    state.selectSlot (1);
    // Slot 1 gets its default in place of -inf, not the 0.3 of slot 0.
    EXPECT_EQ (get ("gain"), 0.5f);
}

TEST_F (Session, KeepsWhatALaterVersionAddedButNeverATuningValue)
{
    // Neither field belongs in a session: page is transient and zoom is part of the application's
    // settings. The check of GLOBAL below would fail if either were written.
    state.page.set (3);
    state.zoom.set (50);

    ASSERT_TRUE (
        restoreXml (state, R"(<TST_SESSION schemaVersion="9"><GLOBAL knee="1" later="x"/><SLOT_FIELDS knee="1"/>
        <SLOT_PARAMS><PARAMS><PARAM id="air" value="3"/><PARAM id="gain" value="0.75"/></PARAMS></SLOT_PARAMS>
        </TST_SESSION>)"));

    const auto saved = savedTree (state);
    const auto params = saved.getChildWithName ("SLOT_PARAMS").getChild (0);

    // The unknown property "later" survives the round trip. knee is dropped from both places
    // because the state has registered that name as a tuning value.
    EXPECT_TRUE (saved.getChildWithName ("GLOBAL").isEquivalentTo ({ "GLOBAL", { { "later", "x" }, { "seed", 7 } } }));
    EXPECT_EQ (saved.getChildWithName ("SLOT_FIELDS").getNumProperties(), 0);
    EXPECT_TRUE (params.getChildWithProperty ("id", "air").isValid());
    // The value has to come back as a number, so the type is compared too; the text "0.75" would
    // not do.
    EXPECT_TRUE (params.getChildWithProperty ("id", "gain")["value"].equalsWithSameType (0.75));
}

TEST_F (Session, OnlyAnOlderOneIsMigrated)
{
    // The change to the tree shows up in the field, so migration runs before the fields are read.
    // The state is at version 2, so only version 1 is migrated; a session without a version is not
    // treated as older.
    state.migrateSession = [] (int fromVersion, juce::ValueTree& tree)
    { tree.getChildWithName ("GLOBAL").setProperty ("seed", 100 + fromVersion, nullptr); };

    for (const auto& [version, seed] :
         { std::pair { "schemaVersion='1'", 101 }, { "schemaVersion='2'", 5 }, { "", 5 } })
    {
        restoreXml (state, "<TST_SESSION " + juce::String (version) + "><GLOBAL seed='5'/></TST_SESSION>");
        EXPECT_EQ (state.seed.get(), seed) << version;
    }
}

TEST_F (Session, AHostMaySaveFromInsideARestore)
{
    HostListener host;
    // Saves each time the restore reports a parameter. The final comparison shows that a save in
    // the middle neither blocks the restore nor spoils its result.
    host.onParameterChange = [&] { save (state); };
    addListener (&host);

    const auto session = createEditedSession();
    restore (state, session);
    removeListener (&host);

    EXPECT_EQ (save (state), session);
}

TEST_F (Session, ARestoreOnAnotherThreadIsWholeAtOnceAndAnnouncedOnTheMessageThread)
{
    std::vector<int> reported;
    state.voices.onChange = [&] (int voices) { reported.push_back (voices); };

    const auto session = createEditedSession();
    runOnAnotherThread ([&] { EXPECT_TRUE (restore (state, session)); });

    // Nothing has been dispatched yet, so these checks see what the other thread left: the values
    // are complete, but no callback has run.
    EXPECT_EQ (save (state), session);
    EXPECT_TRUE (state.linked.getLockFree());
    EXPECT_TRUE (reported.empty());

    int numAnnounced = 0;
    HostListener host;
    host.onParameterChange = [&] { ++numAnnounced; };
    // Added only after the restore, so it counts just the notifications that the message thread
    // sends.
    addListener (&host);
    dispatchPendingMessages();
    removeListener (&host);

    EXPECT_THAT (reported, testing::ElementsAre (5));
    // As many as there are parameters, even though the session leaves flip at its default.
    EXPECT_EQ (numAnnounced, 3);
}

TEST_F (Session, WhatComesAfterARestoreOnAnotherThreadWins)
{
    const auto fresh = save (state), session = createEditedSession();

    runOnAnotherThread ([&] { restore (state, session); });
    // The restore's announcements are still pending here. Dispatching them must not put the
    // session's values back over these newer ones.
    set ("gain", 0.4f);
    state.voices.set (3);
    dispatchPendingMessages();

    EXPECT_EQ (get ("gain"), 0.4f);
    EXPECT_EQ (state.voices.get(), 3);

    runOnAnotherThread ([&] { restore (state, session); });
    // The same with a second restore: the later one wins, although the first has not been
    // announced yet.
    restore (state, fresh);
    dispatchPendingMessages();

    EXPECT_EQ (save (state), fresh);
}

TEST_F (Session, AFieldThatChangedAndChangedBackIsStillAnnounced)
{
    // Whoever read the field in between has acted on a value that no longer holds.
    const auto fresh = save (state), session = createEditedSession();
    std::vector<bool> reported;
    state.linked.onChange = [&] (bool linked) { reported.push_back (linked); };

    // linked goes from false to true and back before anything is dispatched. One announcement
    // follows, with the value that holds at the end.
    runOnAnotherThread ([&] { EXPECT_TRUE (restore (state, session) && restore (state, fresh)); });
    dispatchPendingMessages();

    EXPECT_THAT (reported, testing::ElementsAre (false));
}

TEST (StateWithoutParameters, StillSavesAndRestoresItsFields)
{
    SampleState source, copy;
    // voices is kept per slot, so reading 4 from the copy also shows that slot 2 became its active
    // slot.
    source.selectSlot (2);
    source.voices.set (4);

    ASSERT_TRUE (restore (copy, save (source)));
    EXPECT_EQ (copy.voices.get(), 4);
    EXPECT_EQ (save (copy), save (source));
}

/*
 * Follows notices from report, which may be called on other threads, through a queue to the
 * presenter that an open editor installs. A delivery hands over what is queued, most severe first,
 * and a presenter that returns true has taken the notice. Marking it as shown makes its policy
 * remember it, for the instance, the process or as long as a file lists it. Instance plays a
 * centre with its editor and collects what was presented.
 */
#include "framework/services/MessageCenter.h"
#include "support/Disk.h"
#include "support/Threads.h"

#include <gtest/gtest.h>

namespace
{
using Severity = tarvik::Notice::Severity;
using Policy = tarvik::Notice::Policy;

/** A centre, and what an editor would do with it. */
struct Instance
{
    explicit Instance (const juce::File& file = {}) : center (file)
    {
        // So that no native box opens on a machine with a display.
        center.offlineQuery = [] { return true; };
    }

    void openEditor()
    {
        center.presenter = [this] (const tarvik::Notice& notice)
        {
            // Key and text run together, so "a1" below stands for key a with text 1.
            shown.add (notice.key + notice.text);
            // Without this the policies would have nothing to remember, and a repeated report
            // would be presented again.
            center.markShown (notice);
            return true;
        };

        center.deliver();
    }

    void report (const juce::String& key, Severity severity, const juce::String& text = {})
    {
        center.report ({ severity, key, "Title", text, Policy::always });
    }

    bool shows (const juce::String& key, Policy policy)
    {
        // Emptied first, so that the answer depends on this report alone. A suppressed notice
        // never reaches the presenter and leaves the list empty.
        shown.clear();
        center.report ({ Severity::warning, key, {}, {}, policy });
        openEditor();
        return ! shown.isEmpty();
    }

    // Declared before the centre and thus destroyed after it, since the presenter held by the
    // centre appends to this list.
    juce::StringArray shown;
    tarvik::MessageCenter center;
};
} // namespace

TEST (MessageCenter, NoticesWaitForAnEditorAndComeMostSevereFirst)
{
    Instance instance;
    int numLogged = 0;
    instance.center.logger = [&] (const auto&) { ++numLogged; };

    instance.report ("a", Severity::warning, "1");
    instance.report ("b", Severity::critical);
    instance.report ("a", Severity::error, "2");
    instance.report ("c", Severity::warning);
    instance.report ("d", Severity::error);
    // No presenter is set yet, so whatever the reports have posted must leave the notices queued.
    test::dispatchPendingMessages();

    // A presenter that returns false declines the notice, which then has to wait for the next one.
    instance.center.presenter = [] (const auto&) { return false; };
    instance.center.deliver();
    instance.openEditor();

    // A second report under a key that is still waiting is dropped, with its text 2 and its higher
    // severity: as an error, "a" would have come before "d". Equal severities keep the order of
    // their reports, so "a" precedes "c".
    EXPECT_EQ (instance.shown.joinIntoString (" "), "b d a1 c");
    // The logger hears of the dropped duplicate as well.
    EXPECT_EQ (numLogged, 5);
}

TEST (MessageCenter, AFullQueueGivesUpItsOldestNoticeUnlessThatIsCritical)
{
    // The queue holds 32 notices. Among warnings the 33rd report pushes out "0", which leaves "1"
    // to "31" and "new". Among critical ones the new notice is turned away instead, and "0" to
    // "31" stay.
    for (const auto& [severity, first, last] :
         { std::tuple { Severity::warning, "1", "new" }, { Severity::critical, "0", "31" } })
    {
        Instance instance;

        for (int i = 0; i < 32; ++i)
            instance.report (juce::String (i), severity);

        instance.report ("new", Severity::info);
        instance.openEditor();

        ASSERT_EQ (instance.shown.size(), 32);
        EXPECT_EQ (instance.shown[0], first);
        EXPECT_EQ (instance.shown[31], last);
    }
}

TEST (MessageCenter, APolicySaysHowFarAShownNoticeIsRemembered)
{
    for (const auto& [policy, againHere, againElsewhere] : { std::tuple { Policy::always, true, true },
                                                             { Policy::oncePerInstance, false, true },
                                                             { Policy::oncePerProcess, false, false },
                                                             { Policy::oncePersisted, false, false } })
    {
        // Some policies remember a key beyond the instance, so a fresh one keeps the rounds from
        // affecting each other.
        const auto key = juce::Uuid().toString();
        // Neither has a file, and still a persisted notice shown in one is not repeated in the
        // other.
        Instance one, other;

        EXPECT_TRUE (one.shows (key, policy));
        EXPECT_EQ (one.shows (key, policy), againHere);
        EXPECT_EQ (other.shows (key, policy), againElsewhere);
    }
}

TEST (MessageCenter, APersistedNoticeIsSuppressedForAsLongAsTheFileListsIt)
{
    const test::TemporaryFolder folder;
    // The root's tag does not matter for reading. The next write replaces it and carries the old
    // entry over.
    const auto file = test::putFile (folder / "notices.xml", R"(<ANY><SHOWN key="old"/></ANY>)");
    Instance one (file), other (file);

    EXPECT_FALSE (one.shows ("old", Policy::oncePersisted));
    EXPECT_TRUE (one.shows ("new", Policy::oncePersisted));
    // This instance existed before "new" was listed, so it can't rely on what the file held when
    // it was created.
    EXPECT_FALSE (other.shows ("new", Policy::oncePersisted));

    EXPECT_EQ (juce::parseXML (file)->toString (juce::XmlElement::TextFormat().singleLine().withoutHeader()),
               R"(<TARVIK_NOTICES><SHOWN key="old"/><SHOWN key="new"/></TARVIK_NOTICES>)");

    // With its file gone, nothing held in memory may go on suppressing the notice.
    file.deleteFile();
    EXPECT_TRUE (other.shows ("new", Policy::oncePersisted));
}

TEST (MessageCenter, ReportsFromSeveralThreadsAreDeliveredOnTheMessageThread)
{
    auto instance = std::make_unique<Instance>();
    instance->openEditor();

    test::runConcurrently (
        { [&] { instance->report ("a", Severity::info); }, [&] { instance->report ("b", Severity::info); } });
    test::dispatchPendingMessages();
    EXPECT_EQ (instance->shown.size(), 2);

    // And a delivery that is still posted when the centre goes does nothing.
    instance->report ("c", Severity::info);
    instance.reset();
    test::dispatchPendingMessages();
}

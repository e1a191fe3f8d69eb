#pragma once

#include "framework/services/LifetimeToken.h"
#include "framework/services/Notice.h"
#include "framework/services/SharedXmlFile.h"

#include <set>
#include <vector>

namespace tarvik
{
/** An instance's post box for notices: it holds them until something can show them, and remembers which were shown.

    report() and the destructor may be called on any thread but the audio thread. The rest is for the message thread.
*/
class MessageCenter
{
public:
    /** Without a file, notices that are to be shown once for good are shown once per process. */
    explicit MessageCenter (const juce::File& noticesFile);

    /** Set while an editor can show notices. Returns true to take one, which it must then pass to markShown() or
        report() again.
    */
    std::function<bool (const Notice&)> presenter;

    /** Whether the host is rendering offline, when a native box would be in the way. */
    std::function<bool()> offlineQuery;

    /** Sees every notice that is reported, on the reporting thread. Set it before the first report. */
    std::function<void (const Notice&)> logger;

    /** Queues a notice, unless one with its key is waiting, and has the message thread call deliver(). */
    void report (Notice);

    /** Offers the waiting notices to the presenter, the most severe first. Those that nobody can show go on waiting. */
    void deliver();

    /** Whether the notice has been shown as often as its policy allows. */
    bool isSuppressed (const Notice&);

    void markShown (const Notice&);

private:
    static constexpr size_t maxQueued = 32;

    bool enqueue (Notice);
    std::vector<Notice> takeDeliverable();
    void putBack (Notice);
    bool present (const Notice&);
    bool showNativeBox (const Notice&) const;
    bool isPersisted (const juce::String& key);

    std::optional<SharedXmlFile> shownFile;
    std::set<juce::String> shownThisInstance;

    juce::CriticalSection lock;
    std::vector<Notice> queue;

    // Last, so that a delivery under way ends before any other member is destroyed.
    LifetimeToken lifetimeToken;
};
} // namespace tarvik

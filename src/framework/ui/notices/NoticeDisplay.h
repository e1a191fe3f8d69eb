#pragma once

#include "framework/services/MessageCenter.h"
#include "framework/ui/dialogs/Dialog.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <deque>
#include <optional>

namespace tarvik
{
/** An editor's side of the notices: while it exists, it takes what the message center delivers and shows it, one
    notice at a time, as an alert over the host with a single "OK"; the next opens when that one is answered.

    A notice opens only while the host is on the screen: one opened while a host's window is still being put together
    could vanish before anyone saw it. A notice counts as shown when the user answers it. One whose dialog goes away
    unanswered is shown again; those still waiting when the display goes are handed back to the message center, so
    that the next editor shows them.

    The message center must outlive it; the host may go first. Message thread only.
*/
class NoticeDisplay : private juce::ComponentListener, private juce::AsyncUpdater
{
public:
    /** Takes the center's notices from now on, starting with those that are waiting. */
    NoticeDisplay (MessageCenter& center, juce::Component& host);
    ~NoticeDisplay() override;

    /** The center's presenter: queues the notice and shows it when it can. False when the host has gone. A notice
        whose key is waiting or open already is taken and dropped.
    */
    bool accept (const Notice& notice);

    /** The notice whose dialog is open, if any. */
    const Notice* getOpenNotice() const noexcept { return open.has_value() ? &open->notice : nullptr; }

    /** How many notices wait behind it. */
    size_t getNumWaiting() const noexcept { return queue.size(); }

private:
    class HostWatcher;

    struct OpenNotice
    {
        Notice notice;
        juce::Component::SafePointer<juce::Component> dialog;
    };

    void showNext();
    void answered();
    void handleAsyncUpdate() override;
    void componentBeingDeleted (juce::Component&) override;
    bool isWaitingOrOpen (const juce::String& key) const;

    MessageCenter& center;
    juce::Component::SafePointer<juce::Component> host;
    std::deque<Notice> queue;
    std::optional<OpenNotice> open;
    std::unique_ptr<HostWatcher> hostWatcher;

    JUCE_DECLARE_WEAK_REFERENCEABLE (NoticeDisplay)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NoticeDisplay)
};
} // namespace tarvik

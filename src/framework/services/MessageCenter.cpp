/*
 * Holds reported notices until the message thread can show them. report() queues a notice under
 * the lock and posts deliver(), which takes the whole queue, drops what is suppressed and puts
 * back what could not be shown. The lock is free again before the presenter or the native box is
 * called, so a presenter may report in turn. Shown keys are remembered per instance, per process
 * or in the shared file, depending on the policy.
 */
#include "framework/services/MessageCenter.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <algorithm>

namespace tarvik
{
namespace
{
constexpr auto shownType = "SHOWN";
constexpr auto keyProperty = "key";

auto& processShownKeys()
{
    // One set for all instances in the process, so it has a lock of its own instead of an
    // instance's.
    static juce::SortedSet<juce::String, juce::CriticalSection> keys;
    return keys;
}

bool isCritical (const Notice& notice)
{
    return notice.severity == Notice::Severity::critical;
}

bool listsKey (const juce::ValueTree& shown, const juce::String& key)
{
    for (const auto& child : shown)
        if (child.hasType (shownType) && child[keyProperty].toString() == key)
            return true;

    return false;
}

void addKey (juce::ValueTree& shown, const juce::String& key)
{
    // Called within edit(), which has just refreshed the tree, so a key that another instance has
    // added meanwhile is not listed twice.
    if (! listsKey (shown, key))
        shown.appendChild ({ shownType, { { keyProperty, key } } }, nullptr);
}
} // namespace

MessageCenter::MessageCenter (const juce::File& noticesFile)
{
    if (noticesFile != juce::File())
        shownFile.emplace (noticesFile, juce::ValueTree ("TARVIK_NOTICES"), SharedXmlFile::Fallback::clearTree);
}

void MessageCenter::report (Notice notice)
{
    if (logger != nullptr)
        logger (notice);

    if (enqueue (std::move (notice)))
        lifetimeToken.post ([this] { deliver(); });
}

void MessageCenter::deliver()
{
    for (auto& notice : takeDeliverable())
        if (! isSuppressed (notice) && ! present (notice))
            putBack (std::move (notice));
}

bool MessageCenter::isSuppressed (const Notice& notice)
{
    switch (notice.policy)
    {
        case Notice::Policy::always: break;
        case Notice::Policy::oncePerInstance: return shownThisInstance.contains (notice.key);
        case Notice::Policy::oncePerProcess: return processShownKeys().contains (notice.key);
        case Notice::Policy::oncePersisted: return isPersisted (notice.key);
    }

    return false;
}

void MessageCenter::markShown (const Notice& notice)
{
    const auto persist = notice.policy == Notice::Policy::oncePersisted;

    if (notice.policy == Notice::Policy::oncePerInstance)
        shownThisInstance.insert (notice.key);

    // A failed write is not worth a notice of its own: at worst this one is shown again another day.
    if (persist && shownFile.has_value() && ! isPersisted (notice.key))
        shownFile->edit ([&] (juce::ValueTree& shown) { addKey (shown, notice.key); });

    // Persisted keys go here too, because isPersisted() looks here when there is no file.
    if (persist || notice.policy == Notice::Policy::oncePerProcess)
        processShownKeys().add (notice.key);
}

bool MessageCenter::isPersisted (const juce::String& key)
{
    return shownFile.has_value() ? listsKey (shownFile->refresh(), key) : processShownKeys().contains (key);
}

bool MessageCenter::enqueue (Notice notice)
{
    const juce::ScopedLock sl (lock);

    if (std::ranges::find (queue, notice.key, &Notice::key) != queue.end())
        return false;

    if (queue.size() >= maxQueued)
    {
        // With 32 waiting, the first that is not critical makes room. If all 32 are critical, the
        // new notice is dropped and report() posts no delivery for it.
        const auto oldestExpendable = std::ranges::find_if_not (queue, isCritical);

        if (oldestExpendable == queue.end())
            return false;

        queue.erase (oldestExpendable);
    }

    queue.push_back (std::move (notice));
    return true;
}

std::vector<Notice> MessageCenter::takeDeliverable()
{
    const juce::ScopedLock sl (lock);

    // Without a presenter only a critical notice is worth a delivery. The others are then taken
    // along with it, and present() refuses them, so they are put back.
    if (presenter == nullptr && std::ranges::none_of (queue, isCritical))
        return {};

    // Stable, so equals keep their order: info, error A, warning, error B becomes error A, error
    // B, warning, info.
    std::ranges::stable_sort (queue, std::greater {}, &Notice::severity);
    return std::exchange (queue, {});
}

void MessageCenter::putBack (Notice notice)
{
    const juce::ScopedLock sl (lock);

    if (queue.size() < maxQueued)
        queue.push_back (std::move (notice));
}

bool MessageCenter::present (const Notice& notice)
{
    if (presenter != nullptr)
        return presenter (notice);

    if (! isCritical (notice) || ! showNativeBox (notice))
        return false;

    // A presenter has to mark what it takes, but for a native box nobody else would.
    markShown (notice);
    return true;
}

bool MessageCenter::showNativeBox (const Notice& notice) const
{
    if ((offlineQuery != nullptr && offlineQuery()) || juce::Desktop::getInstance().isHeadless())
        return false;

    juce::NativeMessageBox::showMessageBoxAsync (juce::MessageBoxIconType::WarningIcon, notice.title, notice.text);
    return true;
}
} // namespace tarvik

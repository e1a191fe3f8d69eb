#include "framework/services/TreeReaders.h"
#include "framework/state/State.h"
#include "framework/state/StoredValues.h"

namespace tarvik
{
namespace
{
constexpr auto rootSuffix = "_SESSION";
constexpr auto activeSlotProperty = "activeSlot";
constexpr auto initializedProperty = "initialized";
constexpr auto slotParamsType = "SLOT_PARAMS";

/** An invalid tree if there are not that many. */
juce::ValueTree nthChildOfType (const juce::ValueTree& parent, const juce::Identifier& type, int n)
{
    for (const auto& child : parent)
        if (child.hasType (type) && n-- == 0)
            return child;

    return {};
}

bool mayNotifyOnThisThread()
{
    const auto* messageManager = juce::MessageManager::getInstanceWithoutCreating();
    return messageManager == nullptr || messageManager->isThisTheMessageThread();
}
} // namespace

void State::registerSessionSection (SessionSection section)
{
    const juce::ScopedLock sl (lock);
    sessionSections.push_back (std::move (section));
}

void State::writeSession (juce::MemoryBlock& destination)
{
    const juce::ScopedLock sl (lock);
    storeLiveParameters();

    juce::MemoryOutputStream stream (destination, false);
    createSessionTree().writeToStream (stream);
}

juce::ValueTree State::createSessionTree() const
{
    int initializedBits = 0;

    for (int i = 0; i < slotCount; ++i)
        if (slotAt (i).initialized)
            initializedBits |= 1 << i;

    juce::ValueTree session (productCode + rootSuffix, { { schemaVersionProperty, schemaVersion },
                                                         { activeSlotProperty, activeSlot },
                                                         { initializedProperty, initializedBits } });

    auto global = withoutTuningKeys (globalTree);
    addKeepOnResetDefaults (global, false);
    session.appendChild (global, nullptr);

    for (const auto& slot : slots)
    {
        auto slotFields = withoutTuningKeys (slot.fields);

        if (slot.initialized)
            addKeepOnResetDefaults (slotFields, true);

        session.appendChild (slotFields, nullptr);
    }

    for (const auto& slot : slots)
        session.appendChild ({ slotParamsType, {}, { slot.params.createCopy() } }, nullptr);

    for (const auto& section : sessionSections)
    {
        juce::ValueTree child (section.name);

        if (section.write != nullptr)
            section.write (child);

        session.appendChild (child, nullptr);
    }

    return session;
}

juce::ValueTree State::withoutTuningKeys (const juce::ValueTree& tree) const
{
    auto copy = tree.createCopy();

    for (const auto& key : tuningKeys)
        copy.removeProperty (key, nullptr);

    return copy;
}

// No reset ever stores these fields, so without this a later version's default would change an existing project.
void State::addKeepOnResetDefaults (juce::ValueTree& tree, bool perSlot) const
{
    for (const auto* field : fields)
    {
        const auto& traits = field->traits;

        if (traits.scope == Scope::Session && traits.keepOnReset && traits.perSlot == perSlot)
            tree.setProperty (field->key, tree.getProperty (field->key, field->defaultVariant), nullptr);
    }
}

bool State::readSession (const void* data, int sizeInBytes)
{
    if (data == nullptr || sizeInBytes <= 0 || sizeInBytes > maxSessionBytes)
        return false;

    const auto session = readBinaryTree ({ static_cast<const char*> (data), static_cast<size_t> (sizeInBytes) });

    if (! session.hasType (productCode + rootSuffix))
        return false;

    const EditLock editLock (*this);
    restoreSessionTree (migrated (session, migrateSession));

    if (mayNotifyOnThisThread())
    {
        refreshFields();
    }
    else
    {
        noteFieldChanges();
        lifetimeToken.post ([this] { announceRestore(); });
    }

    return true;
}

// This changes nothing, so it cannot undo an edit or another restore that has come in the meantime.
void State::announceRestore()
{
    const juce::ScopedLock sl (lock);
    refreshFields();
    parameters.announce();
}

void State::restoreSessionTree (const juce::ValueTree& session)
{
    if (const auto global = session.getChildWithName (globalTree.getType()); global.isValid())
        globalTree = withoutTuningKeys (global);

    restoreSlots (session);

    // Unlike a switch of slots, this sets the parameters that are not per slot too.
    parameters.apply (slotAt (activeSlot).params);

    for (const auto& section : sessionSections)
        if (const auto child = session.getChildWithName (section.name); child.isValid() && section.read != nullptr)
            section.read (child);
}

void State::restoreSlots (const juce::ValueTree& session)
{
    // Whatever the session does not have stays as it is now.
    storeLiveParameters();

    constexpr int allBits = ~0;
    const auto initializedBits = toInt (session[initializedProperty], allBits);
    activeSlot = std::clamp (toInt (session[activeSlotProperty], 0), 0, slotCount - 1);

    for (int i = 0; i < slotCount; ++i)
    {
        auto& slot = slotAt (i);
        slot.initialized = i == activeSlot || (initializedBits & (1 << i)) != 0;

        if (const auto saved = nthChildOfType (session, slot.fields.getType(), i); saved.isValid())
            slot.fields = withoutTuningKeys (saved);

        if (const auto saved = nthChildOfType (session, slotParamsType, i).getChild (0); saved.isValid())
            slot.params = parameters.complete (saved, slot.params);
    }
}
} // namespace tarvik

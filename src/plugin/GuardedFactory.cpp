/*
 * Wraps a plug-in factory so that the audio components it makes reach the host inside a
 * GuardedComponent. Class listings are forwarded, and classes of other categories are created by
 * the wrapped factory directly. createInstance looks the class up through isAudioComponent, makes
 * the component, wraps it and asks the wrapper for the interface wanted.
 */
#include "plugin/GuardedFactory.h"

#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivstcomponent.h>

#include <cstring>

namespace orv::vst3
{
namespace
{
using namespace Steinberg;

bool is (const TUID asked, const FUID& known)
{
    return FUnknownPrivate::iidEqual (asked, known);
}
} // namespace

// The later factory interfaces are queried from factory, so it must be declared ahead of them;
// either is null if the wrapped factory lacks it.
GuardedFactory::GuardedFactory (const IPtr<IPluginFactory>& wrappedFactory,
                                std::vector<MainBusArrangements> acceptedArrangements)
    : factory (wrappedFactory),
      factory2 (factory),
      factory3 (factory),
      accepted (std::move (acceptedArrangements))
{
}

GuardedFactory::~GuardedFactory() = default;

tresult PLUGIN_API GuardedFactory::queryInterface (const TUID interfaceId, void** object)
{
    if (object == nullptr)
        return kInvalidArgument;

    *object = nullptr;

    // One parameter type is enough, as the factory interfaces extend one another in a single chain
    // and share an address.
    const auto handOut = [this, object] (IPluginFactory* face)
    {
        addRef();
        *object = face;
        return kResultOk;
    };

    if (is (interfaceId, FUnknown::iid) || is (interfaceId, IPluginFactory::iid))
        return handOut (this);

    if (is (interfaceId, IPluginFactory2::iid) && factory2 != nullptr)
        return handOut (static_cast<IPluginFactory2*> (this));

    if (is (interfaceId, IPluginFactory3::iid) && factory3 != nullptr)
        return handOut (static_cast<IPluginFactory3*> (this));

    // Unknown interfaces are not asked of the wrapped factory, since a pointer to it would let the
    // host create components without the guard.
    return kNoInterface;
}

uint32 PLUGIN_API GuardedFactory::addRef()
{
    return ++references;
}

uint32 PLUGIN_API GuardedFactory::release()
{
    // Kept in a local, as the count is gone once the object is deleted.
    const auto left = --references;

    if (left == 0)
        delete this;

    return left;
}

tresult PLUGIN_API GuardedFactory::getFactoryInfo (PFactoryInfo* info)
{
    return factory->getFactoryInfo (info);
}

int32 PLUGIN_API GuardedFactory::countClasses()
{
    return factory->countClasses();
}

tresult PLUGIN_API GuardedFactory::getClassInfo (int32 index, PClassInfo* info)
{
    return factory->getClassInfo (index, info);
}

tresult PLUGIN_API GuardedFactory::getClassInfo2 (int32 index, PClassInfo2* info)
{
    return factory2 != nullptr ? factory2->getClassInfo2 (index, info) : kNotImplemented;
}

tresult PLUGIN_API GuardedFactory::getClassInfoUnicode (int32 index, PClassInfoW* info)
{
    return factory3 != nullptr ? factory3->getClassInfoUnicode (index, info) : kNotImplemented;
}

tresult PLUGIN_API GuardedFactory::setHostContext (FUnknown* context)
{
    return factory3 != nullptr ? factory3->setHostContext (context) : kNotImplemented;
}

// The id is 16 raw bytes despite its string type: it may hold zeros and need not end in one, hence
// memcmp. It must not be null.
bool GuardedFactory::isAudioComponent (FIDString cid)
{
    for (int32 index = 0, count = factory->countClasses(); index < count; ++index)
    {
        PClassInfo info {};

        // An entry that cannot be read is passed over; the first with this id settles the answer
        // by its category.
        if (factory->getClassInfo (index, &info) == kResultOk && std::memcmp (info.cid, cid, sizeof (TUID)) == 0)
            return std::strcmp (info.category, kVstAudioEffectClass) == 0;
    }

    return false;
}

tresult PLUGIN_API GuardedFactory::createInstance (FIDString cid, FIDString interfaceId, void** object)
{
    // The null checks come first, as isAudioComponent reads through cid. Such calls go to the
    // wrapped factory, which gives its own answer.
    if (cid == nullptr || interfaceId == nullptr || object == nullptr || ! isAudioComponent (cid))
        return factory->createInstance (cid, interfaceId, object);

    *object = nullptr;
    void* made = nullptr;

    // Asks for IComponent whatever the host wants, because that is what the guard wraps.
    if (const auto result = factory->createInstance (cid, Vst::IComponent::iid, &made); result != kResultOk)
        return result;

    // False means that no reference is added: createInstance has already given one, which this
    // pointer now owns.
    const IPtr<Vst::IComponent> component (static_cast<Vst::IComponent*> (made), false);

    // A component that processes no audio has nothing to guard.
    if (FUnknownPtr<Vst::IAudioProcessor> (component) == nullptr)
        return component->queryInterface (interfaceId, object);

    // Made with one reference, which this pointer takes over. A successful query raises it to two,
    // and leaving the function drops it to one, the host's. If the query fails, the guard and its
    // component are released here.
    const IPtr<GuardedComponent> guarded (new GuardedComponent (component, accepted), false);
    return guarded->queryInterface (interfaceId, object);
}
} // namespace orv::vst3

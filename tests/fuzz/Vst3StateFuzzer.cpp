// A host's saved state, handed to the built VST3 as a host hands it: through the module's own entry point, to the audio
// component's setState. The state that it takes it saves as one that it takes back unchanged; one that it refuses
// leaves it as it was.

// The fuzzer links no JUCE that hosts plug-ins, which would define the interfaces' identifiers: this file does.
#define INIT_CLASS_IID

#include "FuzzSupport.h"
#include "host/HostStream.h"

#include <juce_core/juce_core.h>
#include <pluginterfaces/base/ipluginbase.h>
#include <pluginterfaces/base/smartpointer.h>
#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivstcomponent.h>

#include <dlfcn.h>

#include <string>
#include <string_view>

namespace
{
using namespace Steinberg;

/** The audio component of the VST3 of this build, opened once for the whole run: libFuzzer never returns to close it.
 */
Vst::IComponent& component()
{
    static auto* const opened = []
    {
        const auto moduleFile = juce::File (ORV_VST3_BUNDLE)
                                    .getChildFile ("Contents/x86_64-linux")
                                    .getChildFile (juce::File (ORV_VST3_BUNDLE).getFileNameWithoutExtension() + ".so");
        auto* module = dlopen (moduleFile.getFullPathName().toRawUTF8(), RTLD_NOW | RTLD_LOCAL);
        fuzz::check (module != nullptr, "the module opens");

        const auto enter = reinterpret_cast<bool (*) (void*)> (dlsym (module, "ModuleEntry"));
        const auto getFactory = reinterpret_cast<IPluginFactory* (*) ()> (dlsym (module, "GetPluginFactory"));
        fuzz::check (enter != nullptr && getFactory != nullptr && enter (module), "the module is entered");

        // Kept where the leak sanitizer sees it, for as long as the run.
        static auto* const factory = getFactory();
        Vst::IComponent* made = nullptr;

        for (int32 index = 0; made == nullptr && index < factory->countClasses(); ++index)
        {
            PClassInfo info {};
            void* object = nullptr;

            if (factory->getClassInfo (index, &info) == kResultOk
                && std::string_view (info.category) == kVstAudioEffectClass
                && factory->createInstance (info.cid, Vst::IComponent::iid, &object) == kResultOk)
                made = static_cast<Vst::IComponent*> (object);
        }

        fuzz::check (made != nullptr && made->initialize (nullptr) == kResultOk, "the audio component starts");
        return made;
    }();

    return *opened;
}

std::string save()
{
    test::HostStream stream;
    fuzz::check (component().getState (&stream) == kResultOk, "a state is saved");
    return stream.bytes();
}

tresult load (std::string bytes)
{
    test::HostStream stream (std::move (bytes));
    return component().setState (&stream);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    const fuzz::InputRun run;
    const auto before = save();

    if (load (std::string (fuzz::bytesOf (data, size))) != kResultOk)
    {
        fuzz::check (save() == before, "a refused state changes nothing");
        return 0;
    }

    const auto taken = save();
    fuzz::check (load (taken) == kResultOk, "a saved state is taken");
    fuzz::check (save() == taken, "a saved state is taken as it was saved");
    return 0;
}

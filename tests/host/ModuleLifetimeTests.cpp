#include "host/HostedPlugin.h"

#include <pluginterfaces/base/ipluginbase.h>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <chrono>
#include <thread>

namespace test
{
namespace
{
int countThreads()
{
    return juce::File ("/proc/self/task").getNumberOfChildFiles (juce::File::findDirectories);
}

/** Threads that end are gone from the list a moment after they have been told to, not at once. */
bool threadsFallTo (int count)
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds (20);

    while (countThreads() > count)
    {
        if (std::chrono::steady_clock::now() > giveUp)
            return false;

        std::this_thread::yield();
    }

    return true;
}

template <typename Function>
Function entryPoint (void* module, const char* name)
{
    return reinterpret_cast<Function> (dlsym (module, name));
}

bool isLoaded()
{
    return juce::File ("/proc/self/maps").loadFileAsString().contains (HostedPlugin::moduleFile().getFullPathName());
}
} // namespace

TEST (ModuleLifetime, LoadsAndUnloadsFiftyTimesLeavingNoThreadBehind)
{
    ASSERT_TRUE (HostedPlugin::moduleFile().existsAsFile()) << HostedPlugin::moduleFile().getFullPathName();
    const auto before = countThreads();

    for (int round = 0; round < 50; ++round)
    {
        // As a host does it: open, enter, make one processor, let everything go again.
        auto* module = dlopen (HostedPlugin::moduleFile().getFullPathName().toRawUTF8(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE (module, nullptr) << dlerror();

        const auto enter = entryPoint<bool (*) (void*)> (module, "ModuleEntry");
        const auto exit = entryPoint<bool (*)()> (module, "ModuleExit");
        const auto getFactory = entryPoint<Steinberg::IPluginFactory* (*) ()> (module, "GetPluginFactory");
        ASSERT_TRUE (enter != nullptr && exit != nullptr && getFactory != nullptr);
        ASSERT_TRUE (enter (module));

        // Two image-loading pools of one thread per CPU each, before anything has asked for a picture.
        EXPECT_GE (countThreads(), before + 2 * juce::SystemStats::getNumCpus()) << "round " << round;

        auto* factory = getFactory();
        ASSERT_NE (factory, nullptr);
        Steinberg::PClassInfo info;
        ASSERT_EQ (factory->getClassInfo (0, &info), Steinberg::kResultOk);
        Steinberg::FUnknown* instance = nullptr;
        ASSERT_EQ (factory->createInstance (info.cid, Steinberg::FUnknown::iid, reinterpret_cast<void**> (&instance)),
                   Steinberg::kResultOk);
        instance->release();
        factory->release();

        ASSERT_TRUE (exit());
        ASSERT_EQ (dlclose (module), 0);
        ASSERT_FALSE (isLoaded()) << "round " << round << ": the module stayed in memory";
        ASSERT_TRUE (threadsFallTo (before)) << "round " << round << ": " << countThreads() - before << " threads left";
    }
}
} // namespace test

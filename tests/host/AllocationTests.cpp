// What the VST3's own code allocates on the audio thread, as the host plays it: allocations are told apart by where
// operator new is called from, within the module's code or not.

#include "host/FreshHome.h"
#include "host/HostedPlugin.h"
#include "host/Signals.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <link.h>

#include <cstdint>

namespace
{
/** Has the allocation counter watch the code of the loaded module. */
void watchTheModule()
{
    struct Search
    {
        juce::File bundle;
        std::uintptr_t begin = 0, end = 0;
    } search { test::HostedPlugin::bundle() };

    dl_iterate_phdr (
        [] (dl_phdr_info* info, size_t, void* data)
        {
            auto& s = *static_cast<Search*> (data);

            if (! juce::File::isAbsolutePath (info->dlpi_name) || ! juce::File (info->dlpi_name).isAChildOf (s.bundle))
                return 0;

            for (int i = 0; i < info->dlpi_phnum; ++i)
                if (const auto& segment = info->dlpi_phdr[i];
                    segment.p_type == PT_LOAD && (segment.p_flags & PF_X) != 0)
                {
                    s.begin = info->dlpi_addr + segment.p_vaddr;
                    s.end = s.begin + segment.p_memsz;
                }

            return 1;
        },
        &search);

    ASSERT_NE (search.begin, 0u) << "the module is not loaded";
    test::watchCallersIn (reinterpret_cast<const void*> (search.begin), reinterpret_cast<const void*> (search.end));
}
} // namespace

TEST (AudioThread, NothingButJuce7sWrapperAllocatesInTheModuleOnABlock)
{
    constexpr int blockSize = 512, blocks = 200;

    for (const auto channels : { 1, 2 })
    {
        const test::FreshHome home;
        test::HostedPlugin plugin ({ .channels = channels });
        watchTheModule();

        // Preparing allocates, in the module: the counter sees it.
        const auto beforePreparing = test::watchedAllocationsSoFar().count;
        plugin.instance().releaseResources();
        plugin.instance().prepareToPlay (plugin.setup.sampleRate, blockSize);
        ASSERT_GT (test::watchedAllocationsSoFar().count, beforePreparing);

        const auto input = test::toneAfterSilence (channels, blockSize, blockSize * blocks, 48000.0);
        plugin.render (input, blockSize);
        const auto before = test::watchedAllocationsSoFar();
        plugin.render (input, blockSize,
                       [&plugin] (int firstSample)
                       { plugin.set ("drive", static_cast<float> (firstSample % 3) / 2.0f); });
        const auto after = test::watchedAllocationsSoFar();

        const auto count = after.count - before.count, bytes = after.bytes - before.bytes;
#if JUCE_MAJOR_VERSION < 8
        // JUCE 7.0.5's wrapper copies the input bus's map of channels, a vector of one int for each, every block.
        EXPECT_EQ (count, std::size_t (blocks)) << channels << " channels";
        EXPECT_EQ (bytes, std::size_t (blocks) * sizeof (int) * std::size_t (channels)) << channels << " channels";
#else
        EXPECT_EQ (count, 0u) << channels << " channels, " << bytes << " bytes";
#endif
    }
}

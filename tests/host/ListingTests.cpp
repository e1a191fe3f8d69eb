/*
 * Checks what a host is told about the plug-in: its parameters, whether it takes MIDI, and its
 * program lists. The first test looks through JUCE's hosted instance, the second asks the VST3
 * component itself for its unit information. Both make the FreshHome before the plug-in, so that
 * it is destroyed after it.
 */
#include "host/FreshHome.h"
#include "host/HostedPlugin.h"

#include <pluginterfaces/vst/ivstcomponent.h>
#include <pluginterfaces/vst/ivstunits.h>

#include <gmock/gmock.h>

#include <map>

namespace
{
using test::FreshHome;
using test::HostedPlugin;

std::string text (const Steinberg::Vst::String128 vstText)
{
    // Reads up to the terminating zero, so the array must hold one; programLists() zeroes its
    // arrays before each query.
    return juce::String (juce::CharPointer_UTF16 (reinterpret_cast<const juce::CharPointer_UTF16::CharType*> (vstText)))
        .toStdString();
}

/** Each program list, as "list: program, program", read as hosts read it: from the unit information of the plug-in's
    component.
*/
std::vector<std::string> programLists (const HostedPlugin& plugin)
{
    using namespace Steinberg;

    Vst::IUnitInfo* units = nullptr;

    // A successful query adds a reference, which the release() before the return gives back. The
    // throw has none to give back.
    if (plugin.component().queryInterface (Vst::IUnitInfo::iid, reinterpret_cast<void**> (&units)) != kResultOk)
        throw std::runtime_error ("the plug-in's component has no unit information");

    std::vector<std::string> lists;

    for (int32 i = 0; i < units->getProgramListCount(); ++i)
    {
        Vst::ProgramListInfo list {};
        units->getProgramListInfo (i, list);
        auto line = text (list.name) + ":";

        for (int32 k = 0; k < list.programCount; ++k)
        {
            Vst::String128 name {};
            // A failed query stays visible as "(no answer)", so that the comparison fails instead
            // of missing a program. A list without programs ends at its colon.
            line += (k == 0 ? " " : ", ")
                    + (units->getProgramName (list.id, k, name) == kResultOk ? text (name) : "(no answer)");
        }

        lists.push_back (line);
    }

    units->release();
    return lists;
}
} // namespace

TEST (Listing, TheHostSeesTheSixParametersUnderTheirFormerIdsAndMidiStillComesIn)
{
    // The identifiers that earlier builds published, and that the automation in a host's saved sessions refers to.
    const std::map<std::string, juce::String> formerIds { { "drive", "95852938" },    { "mix", "108124" },
                                                          { "output", "1141971201" }, { "mode", "3357091" },
                                                          { "inOut", "100326377" },   { "bypass", "773352680" } };
    const FreshHome home;
    const HostedPlugin plugin;
    const auto& listed = plugin.instance().getParameters();

    // Stops the test here, since the loop indexes both lists with the same i.
    ASSERT_EQ (listed.size(), std::size (test::hostParameters));

    for (size_t i = 0; i < std::size (test::hostParameters); ++i)
    {
        const auto [id, name] = test::hostParameters[i];
        const auto* parameter = dynamic_cast<const juce::HostedAudioProcessorParameter*> (listed[static_cast<int> (i)]);

        ASSERT_NE (parameter, nullptr);
        EXPECT_EQ (parameter->getName (64), name);
        // at() throws for an id that the map lacks, so a parameter added to hostParameters needs
        // an entry above as well.
        EXPECT_EQ (parameter->getParameterID(), formerIds.at (id)) << id;
    }

    EXPECT_TRUE (plugin.instance().acceptsMidi());
}

TEST (Listing, EveryProgramHasAName)
{
    const FreshHome home;
    const HostedPlugin plugin;

    // Exactly one list with exactly one program: a further one of either fails the test.
    EXPECT_THAT (programLists (plugin), testing::ElementsAre ("Factory Presets: Default Preset"));
}

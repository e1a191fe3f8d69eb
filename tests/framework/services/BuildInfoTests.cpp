/*
 * Checks the text of the build report by pattern, since version, commit, dates and hardware differ
 * from one build and machine to the next. One test asks for the report without a processor, the
 * other with a processor that was created as a given plugin format.
 */
#include "framework/services/BuildInfo.h"
#include "support/ParameterHost.h"

#include <gmock/gmock.h>

using testing::ContainsRegex, testing::HasSubstr, testing::MatchesRegex;

TEST (BuildInfo, TheReportNamesTheBuildAndTheMachine)
{
    const auto report = tarvik::buildInfoReport (nullptr).toStdString();

    // MatchesRegex has to match the whole text, hence the open end. Without a processor the plugin
    // heading stays, with nothing below it.
    EXPECT_THAT (report, MatchesRegex ("Orumel Rivod [0-9.]+ \\([A-Za-z]+\\)\n"
                                       "Commit: [0-9a-f]{7}\\*?\n"
                                       "Built: [0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}\n"
                                       "Generated: [^\n]+\n"
                                       "\n\\[Plugin]\n"
                                       "\n\\[System]\nOS: .*"));

    EXPECT_THAT (report, ContainsRegex ("\nCores: [0-9]+ physical / [0-9]+ logical @ [0-9]+ MHz\n"));
    EXPECT_THAT (tarvik::getBuildInfo().buildNumber.toStdString(), MatchesRegex ("[0-9]+"));
}

TEST (BuildInfo, OnlyAPluginHasAHost)
{
    // The blank line right after the standalone format shows that no host line follows.
    for (const auto& [wrapper, expected] :
         { std::pair { juce::AudioProcessor::wrapperType_VST3, "[Plugin]\nFormat: VST3\nHost: " },
           { juce::AudioProcessor::wrapperType_Standalone, "[Plugin]\nFormat: Standalone\n\n" } })
    {
        // JUCE reads this type while a processor is being constructed, so it has to be set
        // beforehand. It is reset afterwards so that processors created later don't inherit it.
        juce::AudioProcessor::setTypeOfNextNewPlugin (wrapper);
        const test::ParameterHost processor ({});
        juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_Undefined);

        EXPECT_THAT (tarvik::buildInfoReport (&processor).toStdString(), HasSubstr (expected));
    }
}

#include "support/Disk.h"
#include "support/StateInstance.h"

#include <gmock/gmock.h>

namespace
{
class Parameters : public testing::Test, public test::TemporaryFolder, public test::StateInstance
{
protected:
    Parameters() : StateInstance (root) {}
};
} // namespace

TEST_F (Parameters, TheHostSeesThemInOrderAndGroupedWithTheirDefaults)
{
    std::vector<std::string> rows;

    for (const auto* group : getParameterTree().getSubgroups (false))
        for (const auto* p : group->getParameters (false))
            rows.push_back ((juce::String (p->getParameterIndex()) + " " + group->getName() + "|" + p->getName (99)
                             + " = " + p->getText (p->getDefaultValue(), 99))
                                .toStdString());

    EXPECT_THAT (rows, testing::ElementsAre ("0 Main|Drive = 50 %", "1 Main|Mix = 50 %", "2 Main|Output = 0.0 dB",
                                             "3 Main|Mode = Rec", "4 Main|In/Out = In", "5 Global|Bypass = Off"));
}

TEST_F (Parameters, TypedTextIsUnderstood)
{
    for (const auto& [id, typed, shown] : { std::tuple { "drive", "33.3 %", "33 %" },
                                            { "drive", "250", "100 %" },
                                            { "drive", "loud", "0 %" },
                                            { "drive", "nan", "0 %" },
                                            { "output", "3.54 dB", "3.5 dB" },
                                            { "output", "-6DB", "-6.0 dB" },
                                            { "output", "-inf", "-12.0 dB" },
                                            { "mode", "Mod", "Mod" },
                                            { "inOut", " IN ", "In" },
                                            { "inOut", "1", "In" },
                                            { "inOut", "0.4", "Out" },
                                            { "inOut", "Out", "Out" } })
        EXPECT_EQ (parameter (id).getText (parameter (id).getValueForText (typed), 99), shown) << typed;
}

TEST_F (Parameters, OnlyTheKnobsAreUndoableAndAResetSparesTheBypass)
{
    for (const auto& [id, value] : { std::pair { "drive", 1.0f },
                                     { "mix", 1.0f },
                                     { "output", 1.0f },
                                     { "mode", 1.0f },
                                     { "inOut", 0.0f },
                                     { "bypass", 1.0f } })
        drag (id, value);

    EXPECT_EQ (state.getHistoryLabels().joinIntoString (" "), "Drive Mix Output");

    state.resetToDefaults (tarvik::State::ResetMode::full);

    for (const auto* p : getParameters())
        EXPECT_EQ (p->getValue(), p == &parameter ("bypass") ? 1.0f : p->getDefaultValue()) << p->getName (99);
}

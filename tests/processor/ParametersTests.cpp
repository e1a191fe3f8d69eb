#include "ProcessorFixture.h"
#include "support/Disk.h"
#include "support/SessionBytes.h"
#include "support/StateInstance.h"
#include "support/Threads.h"

#include <gmock/gmock.h>

#include <limits>

namespace
{
class Parameters : public testing::Test, public test::TemporaryFolder, public test::StateInstance
{
protected:
    Parameters() : StateInstance (root) {}
};

/** A debug build of JUCE asserts that a normalised value lies from 0 to 1, which NaN does not, whenever a host sends
    one. While this exists, that assertion is let pass; any other still fails the test.
*/
class RangeAssertionsPass final : private juce::Logger
{
public:
    RangeAssertionsPass() : previous (getCurrentLogger()) { setCurrentLogger (this); }
    ~RangeAssertionsPass() override { setCurrentLogger (previous); }

private:
    void logMessage (const juce::String& message) override
    {
        if (message.startsWith ("JUCE Assertion failure") && ! message.contains ("juce_NormalisableRange.h"))
            ADD_FAILURE() << message;
    }

    juce::Logger* const previous;
};

/** A knob that holds NaN keeps the message thread busy for good: JUCE's slider finds NaN unequal to itself and sets it
    again on every message. After a long while this gives it a number, without a word to its parameter, so that a knob
    that never comes to show a number fails a test instead of hanging it.
*/
class KnobUnsticker final : private juce::Timer
{
public:
    explicit KnobUnsticker (juce::Slider& knobToWatch) : knob (knobToWatch) { startTimer (10000); }
    ~KnobUnsticker() override { stopTimer(); }

private:
    void timerCallback() override
    {
        stopTimer();

        if (std::isnan (knob.getValue()))
            knob.setValue (knob.getMinimum(), juce::dontSendNotification);
    }

    juce::Slider& knob;
};

/** Normalised, each away from its default, to which a restore falls back when the session has no finite value. */
constexpr std::pair<const char*, float> settings[] { { "drive", 0.8f }, { "mix", 0.3f },   { "output", 0.75f },
                                                     { "mode", 1.0f },  { "inOut", 0.0f }, { "bypass", 1.0f } };

constexpr auto notANumber = std::numeric_limits<float>::quiet_NaN();
constexpr auto infinity = std::numeric_limits<float>::infinity();

/** Normalised, in the host's order. */
std::vector<float> values (const juce::AudioProcessor& processor)
{
    std::vector<float> result;

    for (const auto* p : processor.getParameters())
        result.push_back (p->getValue());

    return result;
}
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

TEST_F (Parameters, ANanLeavesAFloatOrASwitchAsItWas)
{
    const RangeAssertionsPass rangeAssertions;

    for (const auto& [id, value] : settings)
    {
        parameter (id).setValueNotifyingHost (value);
        parameter (id).setValueNotifyingHost (notANumber);

        // JUCE's choice rounds it to its first choice before anything else sees it.
        EXPECT_EQ (parameter (id).getValue(), id == std::string_view ("mode") ? 0.0f : value) << id;
    }
}

TEST_F (Parameters, NothingThatIsNotFiniteReachesTheSoundOrTheSession)
{
    const RangeAssertionsPass rangeAssertions;

    for (const auto notFinite : { notANumber, infinity, -infinity })
    {
        for (const auto& [id, value] : settings)
            parameter (id).setValueNotifyingHost (value);

        for (const auto& [id, value] : settings)
        {
            parameter (id).setValueNotifyingHost (notFinite);
            EXPECT_TRUE (std::isfinite (parameter (id).getValue())) << id << " given " << notFinite;
            EXPECT_TRUE (std::isfinite (get (id))) << id << " as the audio reads it, given " << notFinite;
        }

        test::StateInstance restored (root);
        ASSERT_TRUE (test::restore (restored.state, test::save (state)));
        EXPECT_EQ (values (restored), values (*this)) << "given " << notFinite;
    }
}

TEST (Knobs, ShowTheValueThatAParameterKeptAgainstANanOnceTheMessagesHaveRun)
{
    const RangeAssertionsPass rangeAssertions;
    test::ProcessorFixture instance;

    for (const auto* id : { "drive", "mix", "output" })
    {
        const auto value = 0.3f;
        auto& parameter = *instance.processor.parameters.getParameter (id);
        juce::Slider knob;
        const juce::AudioProcessorValueTreeState::SliderAttachment attachment (instance.processor.parameters, id, knob);
        const KnobUnsticker unsticker (knob);
        parameter.setValueNotifyingHost (value);
        parameter.setValueNotifyingHost (notANumber);

        const auto shown = [&] { return static_cast<float> (knob.getValue()) == parameter.convertFrom0to1 (value); };
        ASSERT_TRUE (test::dispatchMessagesUntil (shown)) << id << " shows " << knob.getValue();
        EXPECT_EQ (knob.getTextFromValue (knob.getValue()), parameter.getText (value, 0)) << id;
    }
}

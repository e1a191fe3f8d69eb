/*
 * Builds the spec of a settings card from a plain model and gives tests the means to show the
 * card, find its rows and move the pointer over them. The callbacks in the spec refer to the
 * model's own fields, so a card reads and writes the model directly, and the model must stay in
 * place for as long as a card or a copy of the spec is used. A test takes a spec, may change it,
 * passes it to showOverHost and then compares the card with the model.
 */
#include "SettingsCardFixture.h"

namespace test
{
juce::String tooltipText (const juce::String& key)
{
    static const std::map<juce::String, juce::String> texts {
        { "settings.lowLatencyMode", "Lower latency and CPU usage with a minor fidelity trade-off." },
        { "settings.fullQualityExports", "Full quality offline bounces regardless of Low Latency / CPU Mode." },
        { "settings.audio", "Choose the Audio Device, Inputs, Outputs, Sample Rate and Buffer Size." },
        { "settings.makeDefault", "Make new instances start with this setting. Existing instances remain unaffected." },
        { "settings.resetDefaults", "Revert back to Factory Settings. Existing instances remain unaffected." },
    };

    const auto found = texts.find (key);
    // A key without a text gives an empty string, which shows as no hint. The display switches and
    // the window size rely on this.
    return found != texts.end() ? found->second : juce::String();
}

tarvik::SettingsSpec SettingsModel::spec (bool withAudioAction)
{
    using tarvik::SettingsRow;

    // The callbacks keep a reference to the model's field that was passed in, so a copy of the row
    // still works on the same field.
    const auto switchRow = [] (const char* label, const char* id, bool& value)
    {
        SettingsRow row;
        row.label = label;
        row.id = id;
        row.isOn = [&value] { return value; };
        row.setOn = [&value] (bool on) { value = on; };
        return row;
    };

    // Takes a finished row and adds the two callbacks behind its link. With lowLatency true and
    // its default false, isDefault is false until makeDefault copies the true across.
    const auto withDefault = [] (SettingsRow row, bool& value, bool& remembered)
    {
        row.isDefault = [&value, &remembered] { return value == remembered; };
        row.makeDefault = [&value, &remembered] { remembered = value; };
        return row;
    };

    // With a text and no isOn or setOn, this is a value row: it shows something but has nothing to
    // switch.
    SettingsRow size;
    size.label = "Window Size";
    size.id = "settings.windowSize";
    // The multiplication sign is given as UTF-8 bytes, so the string has to be told the encoding;
    // a width of 972 reads "972 × 380".
    size.valueText = [this]
    { return juce::String (width) + juce::String (juce::CharPointer_UTF8 (" \xc3\x97 ")) + "380"; };
    // A remembered width below 1 means that none was remembered, and 972 then counts as the
    // default. At a width of 1200 this is false at first, and true once makeDefault has stored
    // 1200.
    size.isDefault = [this] { return rememberedWidth < 1 ? width == 972 : rememberedWidth == width; };
    size.makeDefault = [this] { rememberedWidth = width; };

    tarvik::SettingsSpec s;
    s.title = "Settings";
    s.sections = {
        { "Display",
          { switchRow ("Tooltips", "settings.tooltips", tooltips),
            switchRow ("Show Values", "settings.showValues", showValues), size } },
        { "Processing",
          { withDefault (switchRow ("Low Latency / CPU Mode", "settings.lowLatencyMode", lowLatency), lowLatency,
                         lowLatencyDefault),
            withDefault (switchRow ("Full Quality Exports", "settings.fullQualityExports", fullQuality), fullQuality,
                         fullQualityDefault) } },
    };

    if (withAudioAction)
        s.extraAction = tarvik::SettingsAction { "Audio Settings...",
                                                 [this]
                                                 {
                                                     // The callback is optional. It runs before the count
                                                     // goes up, so a test that waits for the count knows
                                                     // the callback is done.
                                                     if (onAudioPage != nullptr)
                                                         onAudioPage();

                                                     ++audioPagesOpened;
                                                 },
                                                 "settings.audio" };

    s.resetAction = tarvik::SettingsAction { "Reset Defaults",
                                             [this]
                                             {
                                                 // Changes the low latency pair besides the count, so
                                                 // that a test can see the open card pick up what an
                                                 // action did.
                                                 ++resets;
                                                 lowLatencyDefault = false;
                                                 lowLatency = false;
                                             },
                                             "settings.resetDefaults" };
    s.tooltipFor = tooltipText;
    s.makeDefaultId = "settings.makeDefault";
    return s;
}

tarvik::SettingsCard& SettingsCardTest::showOverHost (tarvik::SettingsSpec spec)
{
    auto* card = tarvik::showSettings (host.get(), std::move (spec), {});
    EXPECT_NE (card, nullptr);
    return *card;
}

void SettingsCardTest::hover (juce::Component& c)
{
    // The event enters through the window's peer, so JUCE itself works out which component lies
    // under the pointer. Each move is stamped 100 ms after the one before it.
    window.getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse,
                                        window.getLocalPoint (&c, c.getLocalBounds().getCentre().toFloat()), {},
                                        juce::MouseInputSource::defaultPressure,
                                        juce::MouseInputSource::defaultOrientation, moveTime += 100);
}

tarvik::SettingsCard::Row& SettingsCardTest::rowOf (tarvik::SettingsCard& card, const juce::String& label)
{
    for (auto& row : card.getRows())
        if (row->getSpec().label == label)
            return *row;

    // The failure is recorded without ending the test, and since a reference must be returned, the
    // first row stands in.
    ADD_FAILURE() << "no row " << label;
    return *card.getRows().front();
}
} // namespace test

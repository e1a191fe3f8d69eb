/*
 * Builds the description of the settings card from small row makers, and carries out its reset. A
 * row holds functions that capture references to the state's fields, so the card shows and changes
 * live values and has no copy to bring up to date. Some rows also compare the current value with
 * the one kept for new instances and can store it there. The reset writes those stored defaults
 * first and then brings this instance and its window into line with them.
 */
#include "editor/OrvSettingsSpec.h"

namespace orv
{
namespace
{
tarvik::SettingsRow switchRow (const juce::String& label, const juce::String& id, tarvik::Field<bool>& field)
{
    tarvik::SettingsRow row;
    row.label = label;
    row.id = id;
    row.isOn = [&field] { return field.get(); };
    row.setOn = [&field] (bool on) { field.set (on); };
    return row;
}

/** A switch whose value new instances start with is kept in a second field. */
tarvik::SettingsRow switchRowWithDefault (const juce::String& label,
                                          const juce::String& id,
                                          tarvik::Field<bool>& field,
                                          tarvik::Field<bool>& forNewInstances)
{
    auto row = switchRow (label, id, field);
    // These two functions are what set this row apart from a plain switch: one compares the
    // fields, the other copies the current value into the default.
    row.isDefault = [&field, &forNewInstances] { return field.get() == forNewInstances.get(); };
    row.makeDefault = [&field, &forNewInstances] { forNewInstances.set (field.get()); };
    return row;
}

tarvik::SettingsRow windowSizeRow (tarvik::WindowSizeMemory& memory, tarvik::CanvasEditorBase& editor)
{
    tarvik::SettingsRow row;
    row.label = "Window Size";
    row.id = "settings.windowSize";
    row.valueText = [&editor]
    {
        // The bytes are UTF-8, which a juce::String does not accept from a plain char pointer,
        // hence CharPointer_UTF8.
        static const juce::String times { juce::CharPointer_UTF8 (" \xc3\x97 ") };
        return juce::String (editor.getWidth()) + times + juce::String (editor.getHeight());
    };

    row.isDefault = [&memory]
    {
        const auto remembered = memory.windowWidth.get();
        // A remembered width below 1 means that none is stored, so the default width stands in for
        // it. With a default of 900 and a last width of 900, a stored 0 counts as default but a
        // stored 1200 does not.
        return remembered < 1 ? memory.getLastWidth() == memory.getDefaultWidth() : remembered == memory.getLastWidth();
    };

    row.makeDefault = [&memory]
    {
        // Before the editor has told the memory its width there is nothing to remember.
        if (const auto width = memory.getLastWidth(); width > 0)
            memory.windowWidth.set (width);
    };

    return row;
}
} // namespace

tarvik::SettingsSpec makeSettingsSpec (OrvState& state,
                                       tarvik::CanvasEditorBase& editor,
                                       const TooltipStore& tooltips,
                                       std::function<void()> openAudioSettings)
{
    tarvik::SettingsSpec spec;
    spec.title = "Settings";

    spec.sections.push_back ({ "Display",
                               { switchRow ("Tooltips", "settings.tooltips", state.tooltips),
                                 switchRow ("Show Values", "settings.showValues", state.showValues),
                                 windowSizeRow (state.windowSizeMemory, editor) } });

    spec.sections.push_back ({ "Processing",
                               { switchRowWithDefault ("Low Latency / CPU Mode", "settings.lowLatencyMode",
                                                       state.resampling, state.lowLatencyModeDefault),
                                 switchRowWithDefault ("Full Quality Exports", "settings.fullQualityExports",
                                                       state.fullQualityExports, state.fullQualityOffline) } });

    spec.makeDefaultId = "settings.makeDefault";
    spec.resetAction = tarvik::SettingsAction { "Reset Defaults", [&state, &editor] { resetSettings (state, editor); },
                                                "settings.resetDefaults" };

    if (openAudioSettings != nullptr)
        spec.extraAction =
            tarvik::SettingsAction { "Audio Settings...", std::move (openAudioSettings), "settings.audio" };

    spec.tooltipFor = [&tooltips] (const juce::String& key) { return tooltips.get (key, "en"); };
    return spec;
}

void resetSettings (OrvState& state, tarvik::CanvasEditorBase& editor)
{
    // These two values are written out rather than taken from the fields' defaultValue, so a
    // change of factory default has to be made here as well.
    state.lowLatencyModeDefault.set (false);
    state.fullQualityOffline.set (true);
    // Zero clears the remembered width, which windowSizeRow reads as none stored.
    state.windowSizeMemory.windowWidth.set (0);
    state.tooltips.set (state.tooltips.defaultValue);
    state.showValues.set (state.showValues.defaultValue);

    // This instance follows the defaults just restored, as a new one would.
    state.resampling.set (state.lowLatencyModeDefault.get());
    // Has to follow the write to fullQualityOffline above, or the instance would take the old
    // default.
    state.fullQualityExports.set (state.fullQualityOffline.get());

    editor.setScaledSize (editor.getSpec().defaultWidth());
}
} // namespace orv

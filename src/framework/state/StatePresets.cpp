/*
 * Turns the fields and parameters marked inPreset into a tree of their own and reads one back.
 * What the preset lacks keeps its present value, and the whole change lies within one transaction,
 * so that it is undone as a single step.
 */
#include "framework/state/State.h"

namespace tarvik
{
namespace
{
constexpr auto rootSuffix = "_PRESET";
constexpr auto fieldsType = "FIELDS";
constexpr auto paramsType = "PARAMS";
} // namespace

juce::ValueTree State::createPresetState() const
{
    const juce::ScopedLock sl (lock);
    juce::ValueTree fieldValues (fieldsType), parameterValues (paramsType);

    for (const auto* field : fields)
        if (field->traits.inPreset)
            fieldValues.setProperty (field->key, getValue (*field), nullptr);

    // Copied because a ValueTree node can have only one parent, and these entries belong to the
    // captured tree.
    for (const auto& entry : parameters.capture (parametersWith (&Traits::inPreset)))
        parameterValues.appendChild (entry.createCopy(), nullptr);

    return { productCode + rootSuffix, { { schemaVersionProperty, schemaVersion } }, { fieldValues, parameterValues } };
}

bool State::applyPresetState (const juce::ValueTree& savedPreset)
{
    if (! savedPreset.hasType (productCode + rootSuffix))
        return false;

    const juce::ScopedLock sl (lock);
    const auto preset = migrated (savedPreset, migratePreset);
    const auto fieldValues = preset.getChildWithName (fieldsType);

    beginTransaction ({});

    for (const auto* field : fields)
        if (field->traits.inPreset && fieldValues.hasProperty (field->key))
            setValue (*field, fieldValues[field->key]);

    parameters.apply (preset.getChildWithName (paramsType), parametersWith (&Traits::inPreset));
    // Done inside the transaction, so whatever the field callbacks change belongs to the same
    // step.
    refreshFields();
    endTransaction();
    notifyActiveSlotChanged();
    return true;
}
} // namespace tarvik

/*
 * Checks the modifier rules against a full truth table of Ctrl, Shift and the Windows key, then
 * the keyboard's own reading. The Windows key is not part of the modifier flags, so it is supplied
 * through a replaceable reader.
 */
#include "framework/ui/widgets/ModifierRules.h"

#include <gtest/gtest.h>

namespace
{
using Mods = juce::ModifierKeys;

struct HeldWindowsKey
{
    explicit HeldWindowsKey (bool held)
    {
        tarvik::setWindowsKeyReader ([held] { return held; });
    }
    // An empty reader brings back the keyboard's own reading, which the last test relies on.
    ~HeldWindowsKey() { tarvik::setWindowsKeyReader ({}); }
};
} // namespace

TEST (ModifierRules, FineAdjustIsCtrlAloneOrShiftOrWindowsWithoutCtrl)
{
    struct Case
    {
        bool ctrl, shift, windows, fine, hostChord;
    };

    // Every combination, worked out from the rule by hand.
    const Case cases[] = {
        { false, false, false, false, false }, { false, true, false, true, false }, { false, false, true, true, false },
        { false, true, true, true, false },    { true, false, false, true, false }, { true, true, false, true, false },
        { true, false, true, false, true },    { true, true, true, false, true },
    };

    for (const auto& c : cases)
    {
        // Lives for one pass, so no case leaves its key held for the next.
        const HeldWindowsKey windows (c.windows);
        const Mods mods ((c.ctrl ? Mods::ctrlModifier : 0) | (c.shift ? Mods::shiftModifier : 0));

        EXPECT_EQ (tarvik::fineAdjustModifierHeld (mods), c.fine) << c.ctrl << c.shift << c.windows;
        EXPECT_EQ (tarvik::isHostChord (mods), c.hostChord) << c.ctrl << c.shift << c.windows;
    }
}

TEST (ModifierRules, WithoutAWindowSystemNoWindowsKeyIsDown)
{
    // The tests run without a display: the keyboard's own reading must answer, and answer no.
    EXPECT_FALSE (tarvik::isWindowsKeyDown());
    EXPECT_FALSE (tarvik::isHostChord (Mods (Mods::ctrlModifier)));
}

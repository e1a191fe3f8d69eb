/*
 * Checks how wide a window opens and which widths are kept for the next time. computeWidth() is
 * tested as a table of stored widths and displays, and storeWidth() together with restoreWidth(),
 * which has to come first before a width counts as the user's choice.
 */
#include "framework/state/State.h"
#include "framework/state/WindowSizeMemory.h"

#include <gtest/gtest.h>

namespace
{
using Mode = tarvik::WindowSizeMemory::Mode;
using Areas = std::vector<juce::Rectangle<int>>;

struct SizeState final : tarvik::State
{
    explicit SizeState (Mode mode) : State ("TST", 1, 1, HistoryMode::perSlot), memory (*this, mode) {}

    tarvik::WindowSizeMemory memory;
};
} // namespace

TEST (WindowSizeMemory, ChoosesAWidthAndFitsItToADisplay)
{
    const Areas none, big { { 4000, 3000 } }, smallThenLarger { { 1000, 1000 }, { 1400, 1000 } }, low { { 4000, 500 } },
        tiny { { 320, 240 } };

    const struct
    {
        Mode mode;
        bool remember;
        int applicationWidth, instanceWidth;
        const Areas& displays;
        int expected;
    } cases[] {
        { Mode::perInstance, true, 0, 0, big, 1000 },
        { Mode::perInstance, false, 1200, 0, big, 1200 },
        { Mode::perInstance, true, 1200, 1500, big, 1500 },
        { Mode::applicationWide, true, 1200, 1500, big, 1200 },
        { Mode::applicationWide, false, 1200, 1500, big, 1000 },
        { Mode::perInstance, true, 0, 9000, none, 2000 },
        { Mode::perInstance, true, 0, 10, big, 700 },
        { Mode::perInstance, true, 0, 0, smallThenLarger, 900 },
        { Mode::perInstance, true, 0, 1500, smallThenLarger, 1400 },
        { Mode::perInstance, true, 0, 1500, low, 1250 },
        { Mode::perInstance, true, 0, 0, tiny, 700 },
    };

    // The limits are a default of 1000, a range of 700 to 2000 and a width-to-height ratio of 2.5.
    // A default width takes at most 90% of the first display, so 1000 becomes 900, while a stored
    // width may fill the larger one, so 1500 becomes 1400. On the display 500 high, 500 x 2.5
    // allows 1250. The minimum wins over a display that is too small.
    for (const auto& c : cases)
    {
        SizeState state (c.mode);
        state.memory.rememberWindowSize.set (c.remember);
        state.memory.windowWidth.set (c.applicationWidth);
        state.memory.instanceWindowWidth.set (c.instanceWidth);

        // c refers to the array element itself, so the subtraction gives the index of the failing
        // case.
        EXPECT_EQ (state.memory.computeWidth ({ 1000, 700, 2000, 2.5 }, c.displays), c.expected)
            << "case " << &c - cases;
    }
}

TEST (WindowSizeMemory, StoresOnlyAWidthThatTheUserChose)
{
    for (const auto& [mode, remember, applicationWidth, instanceWidth] :
         { std::tuple { Mode::perInstance, false, 0, 300 },
           { Mode::perInstance, true, 0, 300 },
           { Mode::applicationWide, true, 300, 0 },
           { Mode::applicationWide, false, 0, 0 } })
    {
        SizeState state (mode);
        auto& memory = state.memory;
        memory.rememberWindowSize.set (remember);

        // Neither width is the user's: the first comes before anything was restored, and the
        // second is the restored width coming back.
        memory.storeWidth (250);
        memory.storeWidth (memory.restoreWidth (200, 100, 400, 2.5));
        EXPECT_EQ (memory.windowWidth.get() + memory.instanceWindowWidth.get(), 0);

        // The mode decides which field takes the width. Turning remembering off stops only the
        // application-wide mode from storing; the last width is known either way.
        memory.storeWidth (300);
        EXPECT_EQ (memory.windowWidth.get(), applicationWidth);
        EXPECT_EQ (memory.instanceWindowWidth.get(), instanceWidth);
        EXPECT_EQ (memory.getLastWidth(), 300);
        EXPECT_EQ (memory.getDefaultWidth(), 200);
    }
}

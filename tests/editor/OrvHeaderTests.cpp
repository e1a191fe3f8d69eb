/*
 * Exercises the panel's header through mouse clicks and developer commands, and checks what
 * follows on its buttons, in the processor's state and on disk. HeaderTest looks buttons up by
 * their layout names, clicks them in the fixture's window and dispatches pending messages before a
 * result is read. The undo and snapshot tests write the drive parameter inside a named
 * transaction, which gives the history a step to move over. The preset and menu tests read the
 * reply's ok flag and message, and their order matters: renaming, loading and deleting act on the
 * preset that an earlier command saved.
 */
#include "PanelFixture.h"

#include "editor/OrvImageButton.h"
#include "framework/services/DevCommands.h"

namespace
{
using test::PanelTest;

tarvik::e2e::DevCommands::Reply run (const juce::String& command, const juce::String& argument = {})
{
    return tarvik::e2e::DevCommands::instance().run (command, argument);
}

class HeaderTest : public PanelTest
{
protected:
    // A missing name records a failure but still yields a valid reference, to the parentless
    // fallback, so the rest of the test runs on instead of dereferencing null.
    juce::Button& button (const juce::String& name)
    {
        auto* const found = panel->getHeader().findButton (name);
        EXPECT_NE (found, nullptr) << name;
        return found != nullptr ? *found : fallback;
    }

    void click (const juce::String& name)
    {
        // The messages are dispatched after the click, so that whatever it posted has been handled
        // when the caller goes on to read state.
        widgetWindow.click (centreOf (button (name)));
        test::dispatchPendingMessages();
    }

    /** One step in the active slot's history. */
    void change (float drive)
    {
        // The transaction around the write makes it one history step. The refresh comes last,
        // because the enabled states of undo and redo are read straight afterwards.
        processor().state.beginTransaction ("Change");
        instance.set ("drive", drive);
        processor().state.endTransaction();
        panel->getHeader().refresh();
    }

    juce::TextButton fallback;
};
} // namespace

TEST_F (HeaderTest, UndoAndRedoAreEnabledExactlyWhenThereIsAStepToTake)
{
    auto& undo = button ("Button1 Buttons");
    auto& redo = button ("Button2 Buttons");
    EXPECT_FALSE (undo.isEnabled());
    EXPECT_FALSE (redo.isEnabled());

    change (0.8f);
    EXPECT_TRUE (undo.isEnabled());
    EXPECT_FALSE (redo.isEnabled());

    // Undo takes drive from 0.8 back to its starting 0.5. That was the only step, so undo goes
    // dark and redo lights up; the redo below reverses both.
    click ("Button1 Buttons");
    EXPECT_FLOAT_EQ (raw ("drive"), 0.5f);
    EXPECT_FALSE (undo.isEnabled());
    EXPECT_TRUE (redo.isEnabled());

    click ("Button2 Buttons");
    EXPECT_FLOAT_EQ (raw ("drive"), 0.8f);
    EXPECT_TRUE (undo.isEnabled());
    EXPECT_FALSE (redo.isEnabled());
}

TEST_F (HeaderTest, TheSnapshotButtonsShowTheActiveSlotAndOfferTheCopyFromIt)
{
    // What the four snapshot buttons show for one active slot. With slot 0, which is A, Button3 is
    // lit and Button4 offers the copy to B; with slot 1 it is Button6 and Button5.
    struct Expected
    {
        bool aLit, bLit, copyToBShown, copyToAShown;
    };

    const auto check = [this] (const Expected& e, int slot)
    {
        EXPECT_EQ (processor().state.getActiveSlot(), slot);
        EXPECT_EQ (button ("Button3 Buttons").getToggleState(), e.aLit) << slot;
        EXPECT_EQ (button ("Button6 Buttons").getToggleState(), e.bLit) << slot;
        EXPECT_EQ (button ("Button4 Buttons").isVisible(), e.copyToBShown) << slot;
        EXPECT_EQ (button ("Button5 Buttons").isVisible(), e.copyToAShown) << slot;
    };

    check ({ true, false, true, false }, 0);
    click ("Button6 Buttons");
    check ({ false, true, false, true }, 1);
    click ("Button3 Buttons");
    check ({ true, false, true, false }, 0);

    // A slot switch made elsewhere shows with the next refresh.
    processor().state.selectSlot (1);
    panel->getHeader().refresh();
    check ({ false, true, false, true }, 1);

    // Being toggleable is a flag apart from the toggle state, and JUCE's accessibility support
    // needs it to report a button as checkable.
    EXPECT_TRUE (button ("Button3 Buttons").isToggleable());
    EXPECT_TRUE (button ("Button6 Buttons").isToggleable());
}

TEST_F (HeaderTest, CopyingAOntoBIsAStepOfBsHistoryAndFlashesSnapshotBTwice)
{
    // B gets data of its own first, so that the copy overwrites something and is kept as a step.
    click ("Button6 Buttons");
    change (0.2f);
    click ("Button3 Buttons");
    change (0.9f);

    click ("Button4 Buttons");

    // The flash calls belong to OrvImageButton, not to juce::Button. The fallback button fails
    // this cast and ends the test here.
    auto* const snapshotB = dynamic_cast<orv::OrvImageButton*> (&button ("Button6 Buttons"));
    ASSERT_NE (snapshotB, nullptr);
    EXPECT_TRUE (snapshotB->isFlashing());

    std::vector<bool> lit { snapshotB->isFlashLit() };

    // The flash is stepped by hand, so nothing waits for a timer. The limit of 10 entries ends the
    // loop even if the flash never finishes.
    while (snapshotB->isFlashing() && lit.size() < 10)
    {
        snapshotB->stepFlash();
        lit.push_back (snapshotB->isFlashLit());
    }

    EXPECT_EQ (lit, (std::vector<bool> { true, false, true, false, false })) << "lit, unlit, lit, unlit, then done";

    // B held 0.2 before the copy and A held 0.9, so reading 0.9 with B active proves that the copy
    // replaced B's data.
    click ("Button6 Buttons");
    EXPECT_FLOAT_EQ (raw ("drive"), 0.9f);
    EXPECT_TRUE (processor().state.getHistoryLabels().contains ("Copy A to B"));
}

TEST_F (HeaderTest, TheSettingsButtonRunsOnlyWhatTheEditorInstalled)
{
    // This click comes before onSettings is assigned, so the button has to cope without a
    // callback.
    click ("Button7 Buttons");

    int opened = 0;
    panel->getHeader().onSettings = [&opened] { ++opened; };
    click ("Button7 Buttons");
    EXPECT_EQ (opened, 1);

    auto& header = panel->getHeader();
    // An unknown name still gives a reference, to a component without a parent, so callers can
    // tell it from a real header button.
    EXPECT_EQ (&header.anchorFor ("Button7 Buttons"), &button ("Button7 Buttons"));
    EXPECT_EQ (header.anchorFor ("No Such Button").getParentComponent(), nullptr);
    EXPECT_EQ (button ("Button7 Buttons").getTitle(), "Settings");
    EXPECT_EQ (button ("Button7 Buttons").getProperties()["test-id"].toString(), "settings");
}

TEST_F (HeaderTest, PresetCommandsSaveLoadAndNoticeAFileThatWentMissing)
{
    const auto saved = run ("preset-save", "Bright Take");
    ASSERT_TRUE (saved.ok) << saved.message;
    EXPECT_EQ (saved.message, "Bright Take");
    EXPECT_EQ (run ("preset-label").message, panel->getHeader().getPresetScreen().getLabel());
    EXPECT_TRUE (run ("preset-label").message.startsWith ("Bright Take"));
    EXPECT_EQ (run ("preset-missing").message, "0");

    const juce::File folder (run ("preset-dir").message);
    EXPECT_EQ (folder, instance.processor.presetManager.spec.dataDirectory().getChildFile ("User Presets"));

    // The command is given the new name only and works on the current preset, the one just saved.
    // The old file must be gone, not left as a copy.
    const auto renamed = run ("preset-rename", "Dark Take");
    ASSERT_TRUE (renamed.ok) << renamed.message;
    EXPECT_EQ (renamed.message, "Dark Take");
    EXPECT_FALSE (folder.getChildFile ("Bright Take.orvpreset").exists());

    const auto loaded = run ("preset-load", "Dark Take");
    EXPECT_TRUE (loaded.ok) << loaded.message;
    EXPECT_EQ (loaded.message, "Dark Take");

    // The file is deleted behind the preset manager's back while its preset is loaded, which turns
    // the reply from 0 to 1.
    ASSERT_TRUE (folder.getChildFile ("Dark Take.orvpreset").deleteFile());
    EXPECT_EQ (run ("preset-missing").message, "1");

    const auto notThere = run ("preset-load", "Never Saved");
    EXPECT_FALSE (notThere.ok);
    EXPECT_FALSE (notThere.message.isEmpty());

    // A name of spaces only is refused, and like the failed load above it comes with a reason in
    // the message.
    const auto badName = run ("preset-save", "   ");
    EXPECT_FALSE (badName.ok);
    EXPECT_FALSE (badName.message.isEmpty());
}

TEST_F (HeaderTest, PresetDeleteRemovesTheCurrentUserPresetsFile)
{
    ASSERT_TRUE (run ("preset-save", "Short Lived").ok);
    const auto file = juce::File (run ("preset-dir").message).getChildFile ("Short Lived.orvpreset");
    // Checked before the delete, since otherwise the file's absence afterwards would prove
    // nothing.
    ASSERT_TRUE (file.existsAsFile());

    const auto deleted = run ("preset-delete");
    EXPECT_TRUE (deleted.ok) << deleted.message;
    EXPECT_TRUE (deleted.message.isEmpty());
    EXPECT_FALSE (file.exists());
}

TEST_F (HeaderTest, ThePresetMenuCommandOpensTheMenuThatMenuRowsReads)
{
    EXPECT_EQ (run ("menu-rows").message, "") << "no menu is open yet";

    // With the argument "rows" the command answers with the menu's rows, separated by "|"; without
    // it, as further down, it answers with the menu's bounds.
    const auto opened = run ("preset-menu", "rows");
    ASSERT_TRUE (opened.ok) << opened.message;
    EXPECT_FALSE (opened.message.isEmpty());
    EXPECT_EQ (run ("menu-rows").message, opened.message);
    EXPECT_TRUE (opened.message.endsWith ("|Open User Presets Folder")) << opened.message;

    // x, y, width, height: it hangs from the line under the header strip, at least as wide as the preset strip.
    const auto bounds = juce::StringArray::fromTokens (run ("preset-menu").message, ",", {});
    ASSERT_EQ (bounds.size(), 4);
    EXPECT_EQ (bounds[1], "193");
    EXPECT_GE (bounds[2].getIntValue(), panel->getHeader().getPresetScreen().getWidth());
}

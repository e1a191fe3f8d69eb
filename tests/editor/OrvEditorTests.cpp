/*
 * Drives the product's editor without a display: its size, keys, developer commands, settings,
 * dialogs, main menu and the warning for a muted input. The fixture opens editors on processors
 * that use a temporary data folder, and records requests to open files or pages instead of
 * carrying them out. Since the developer commands, the display list and the input mute state are
 * shared by the whole process, tests that change them put them back or close their editors.
 */
#include "OrvEditorFixture.h"

#include "framework/services/BuildInfo.h"
#include "framework/services/DevCommands.h"
#include "framework/ui/dialogs/DialogOverlay.h"
#include "framework/ui/menus/MenuEntry.h"
#include "framework/ui/settings/InputMuteState.h"
#include "OrvManual.h"

#include <tuple>

namespace
{
using test::OrvEditorTest;

tarvik::e2e::DevCommands::Reply run (const juce::String& command, const juce::String& argument = {})
{
    return tarvik::e2e::DevCommands::instance().run (command, argument);
}

// Asks by running the commands, with "editor" as the argument because tooltip-for refuses an id
// that no control has. The three must come and go together: a count of 1 or 2 fails the calling
// test, and the result is then false.
bool commandsRegistered()
{
    auto registered = 0;

    for (const auto* name : OrvEditor::commandNames)
        registered += run (name, "editor").ok ? 1 : 0;

    EXPECT_TRUE (registered == 0 || registered == 3) << registered << " of the three commands registered";
    return registered == 3;
}

/** The content of the topmost overlay on the editor's dialog layer, or null. */
juce::Component* topDialog (OrvEditor& editor)
{
    auto& children = editor.getDialogLayer().getChildren();

    // JUCE keeps children in back-to-front order, so the search from the end meets the topmost
    // overlay first.
    for (auto i = children.size(); --i >= 0;)
        if (auto* overlay = dynamic_cast<tarvik::DialogOverlay*> (children[i]))
            return overlay->getContent();

    return nullptr;
}
} // namespace

TEST_F (OrvEditorTest, OpensAtTheDefaultSizeWithNothingRemembered)
{
    auto& editor = open();

    EXPECT_EQ (editor.getWidth(), 972);
    EXPECT_EQ (editor.getHeight(), 380);
    EXPECT_EQ (editor.getTitle(), "Orumel Rivod");
    EXPECT_EQ (editor.getProperties()["test-id"].toString(), "editor");
    // The panel keeps its design size of 2430 by 950 whatever the editor's size; the default 972
    // by 380 is 0.4 of it.
    EXPECT_EQ (editor.getMainPanel().getBounds(), juce::Rectangle<int> (0, 0, 2430, 950));
    EXPECT_EQ (editor.getMutedInputWarning(), nullptr) << "a plug-in host has no audio device of ours";
}

TEST_F (OrvEditorTest, OnANarrowDisplayItOpensAtNineTenthsOfItsWidth)
{
    // JUCE hands the display list out as const, but its entries are public. The list belongs to
    // the whole process, so the guard puts the saved copy back however the test ends.
    auto& displays = const_cast<juce::Displays&> (juce::Desktop::getInstance().getDisplays());
    const auto saved = displays.displays;
    const juce::ScopeGuard restore { [&displays, saved] { displays.displays = saved; } };

    // Nine tenths of 1080 is 972, just enough for the default width. Of 1000 it is 900, and 900 *
    // 950 / 2430 is about 351.9, which rounds to 352.
    for (const auto& [area, width, height] : { std::tuple { juce::Rectangle<int> (0, 0, 1080, 423), 972, 380 },
                                               std::tuple { juce::Rectangle<int> (0, 0, 1000, 800), 900, 352 } })
    {
        for (auto& display : displays.displays)
            display.totalArea = display.userArea = area;

        const auto instance = instances.make();
        auto& editor = open (*instance);
        EXPECT_EQ (editor.getWidth(), width) << area.toString();
        EXPECT_EQ (editor.getHeight(), height) << area.toString();
        // The editor has to go before the processor it was made on, which is destroyed at the end
        // of this round.
        close (editor);
    }
}

TEST_F (OrvEditorTest, TakesCtrlShiftIAndLetsEveryOtherKeyGoOn)
{
    auto& editor = open();
    const auto ctrl = juce::ModifierKeys::ctrlModifier, shift = juce::ModifierKeys::shiftModifier,
               alt = juce::ModifierKeys::altModifier;

    // The letter may arrive in lower case without a text character or in upper case with one; both
    // count as the same shortcut.
    EXPECT_TRUE (editor.keyPressed (juce::KeyPress ('i', ctrl | shift, 0)));
    EXPECT_TRUE (editor.keyPressed (juce::KeyPress ('I', ctrl | shift, 'I')));

    // These keys come close to the shortcut: Shift missing, Alt added, Ctrl missing, another
    // letter, and a plain space. Returning false lets JUCE offer the key to the next component.
    for (const auto& key :
         { juce::KeyPress ('i', ctrl, 0), juce::KeyPress ('i', ctrl | shift | alt, 0), juce::KeyPress ('i', shift, 0),
           juce::KeyPress ('j', ctrl | shift, 0), juce::KeyPress (juce::KeyPress::spaceKey) })
        EXPECT_FALSE (editor.keyPressed (key)) << key.getTextDescription();
}

TEST_F (OrvEditorTest, TheDeveloperCommandsAnswerWhileAnEditorIsOpen)
{
    EXPECT_FALSE (commandsRegistered());
    auto& editor = open();
    ASSERT_TRUE (commandsRegistered());

    EXPECT_EQ (run ("needle").message, "0.0000");
    // drive01 is the drive parameter in its normalised 0 to 1 range, here at its default.
    EXPECT_EQ (run ("meter").message, "offset=9.00 comp=9.50 drive01=0.5000");

    const auto onEditor = run ("tooltip-for", "editor");
    EXPECT_TRUE (onEditor.ok);
    EXPECT_EQ (onEditor.message, "");

    // The command reports the text that belongs to a control, whether or not tooltips are switched
    // on for the user.
    for (const auto enabled : { true, false })
    {
        editor.setTooltipsSetting (enabled);
        const auto onKnob = run ("tooltip-for", "drive");
        EXPECT_TRUE (onKnob.ok);
        EXPECT_EQ (onKnob.message, "Adjust how loud you hit the processing chain") << "tooltips " << enabled;
    }

    // Ids are compared with their case, so "Drive" does not find the knob that "drive" does.
    for (const auto* missing : { "no-such-id", "Drive", "" })
    {
        const auto reply = run ("tooltip-for", missing);
        EXPECT_FALSE (reply.ok) << missing;
        EXPECT_EQ (reply.message, "no such control") << missing;
    }

    close (editor);
    EXPECT_FALSE (commandsRegistered());

    // Opening and closing repeatedly shows that registration works again after a removal and that
    // nothing is left behind.
    for (auto round = 0; round < 3; ++round)
    {
        auto& again = open();
        EXPECT_TRUE (commandsRegistered()) << round;
        close (again);
        EXPECT_FALSE (commandsRegistered()) << round;
    }
}

TEST_F (OrvEditorTest, TheLastEditorOpenedAnswersAndClosingEitherRemovesTheCommands)
{
    const auto other = instances.make();
    // Makes the two processors tell apart: a meter reply of 0.2500 must come from the editor on
    // this one, as the other stays at 0.5000.
    other->parameters.getParameter ("drive")->setValueNotifyingHost (0.25f);

    for (const auto closeFirstOpened : { true, false })
    {
        auto& first = open();
        auto& second = open (*other);
        EXPECT_EQ (run ("meter").message, "offset=9.00 comp=9.50 drive01=0.2500");

        close (closeFirstOpened ? first : second);
        // The editor that is still open does not take the commands over, even when it was the one
        // answering.
        EXPECT_FALSE (commandsRegistered()) << "closing the " << (closeFirstOpened ? "first" : "second");
        close (closeFirstOpened ? second : first);
        EXPECT_FALSE (commandsRegistered());
    }
}

TEST_F (OrvEditorTest, TheDisplaySettingsReachAnOpenEditorAndANewOneStartsFromThem)
{
    auto& state = processor->state;
    // Set before an editor exists, so the checks below show that a new editor reads the stored
    // state and does not wait for a change.
    state.tooltips.set (false);
    state.showValues.set (false);

    auto& editor = open();
    ASSERT_NE (editor.getTooltipDisplay(), nullptr);
    EXPECT_FALSE (editor.getTooltipDisplay()->isEnabled());
    EXPECT_FALSE (editor.getMainPanel().getShowValues());

    editor.setTooltipsSetting (true);
    editor.setShowValuesSetting (true);
    EXPECT_TRUE (state.tooltips.get());
    EXPECT_TRUE (editor.getTooltipDisplay()->isEnabled());
    EXPECT_TRUE (editor.getMainPanel().getShowValues());

    close (editor);
    // The callbacks must be gone with the editor; otherwise the next set would call into a
    // destroyed object.
    EXPECT_EQ (state.tooltips.onChange, nullptr);
    EXPECT_EQ (state.showValues.onChange, nullptr);
    state.tooltips.set (false); // reaches no editor

    // Starts from the false stored while no editor was open.
    EXPECT_FALSE (open().getTooltipDisplay()->isEnabled());
}

TEST_F (OrvEditorTest, TheSettingsCardOffersAudioSettingsOnlyWhereThereIsADevice)
{
    auto& editor = open();

    auto* card = editor.showSettingsDialog();
    ASSERT_NE (card, nullptr);
    EXPECT_EQ (topDialog (editor), card);
    EXPECT_EQ (card->getExtraButton(), nullptr);
    ASSERT_EQ (card->getRows().size(), 5u);
    ASSERT_NE (card->getResetButton(), nullptr);
    EXPECT_EQ (card->getResetButton()->getButtonText(), "Reset Defaults");

    // The argument overrides the check for a device, so the button can be tested without one.
    auto* asked = editor.showSettingsDialog (true);
    ASSERT_NE (asked, nullptr);
    ASSERT_NE (asked->getExtraButton(), nullptr);
    EXPECT_EQ (asked->getExtraButton()->getButtonText(), "Audio Settings...");
}

TEST_F (OrvEditorTest, ClosingTheEditorClosesItsDialogsWhileThePanelTheyReferToIsWhole)
{
    /** Notes, as each dialog goes, whether the panel it was opened over is still there. */
    struct Witness final : juce::ComponentListener
    {
        void componentBeingDeleted (juce::Component& c) override
        {
            c.removeComponentListener (this);
            panelWholeAsDialogsWent.push_back (panel != nullptr);
        }

        // Turns null by itself once the panel is destroyed, so a dialog that outlived the panel
        // would be noted as false.
        juce::Component::SafePointer<juce::Component> panel;
        std::vector<bool> panelWholeAsDialogsWent;
    } witness;

    auto& editor = open();
    witness.panel = &editor.getMainPanel();
    auto* const card = editor.showSettingsDialog();
    auto* const about = editor.showAboutDialog();
    ASSERT_NE (card, nullptr);
    ASSERT_NE (about, nullptr);
    card->addComponentListener (&witness);
    about->addComponentListener (&witness);
    // Puts the focus inside a dialog, so that closing the editor has a focus to give up.
    about->grabKeyboardFocus();

    close (editor);

    // Two entries mean that both dialogs were deleted by the close, not merely hidden; two true
    // values mean that the panel was still there both times.
    EXPECT_EQ (witness.panelWholeAsDialogsWent, (std::vector<bool> { true, true }));
    const auto* const focused = juce::Component::getCurrentlyFocusedComponent();
    EXPECT_TRUE (focused == nullptr || focused == &window) << "nothing of the editor keeps the focus";
}

TEST_F (OrvEditorTest, ExportingDiagnosticsSavesTheReportAndShowsIt)
{
    auto& editor = open();
    processor->diagLog.log ("an entry");

    auto* about = editor.showAboutDialog();
    ASSERT_NE (about, nullptr);
    EXPECT_EQ (about->getExportButton().getButtonText(), "Export diagnostics");
    EXPECT_EQ (run ("tooltip-for", "about.export").message,
               "Save a diagnostics report (build, host, session and the plugin's log) to a file");
    // Calls the handler directly, so the export is finished on return; triggerClick would post a
    // message and act later.
    about->getExportButton().onClick();

    // No Downloads folder: the desktop.
    const auto reports =
        (home / "Desktop").findChildFiles (juce::File::findFiles, false, "Orumel Rivod diagnostics *.txt");
    ASSERT_EQ (reports.size(), 1);
    const auto text = juce::String (test::contentOf (reports[0]));
    EXPECT_TRUE (text.startsWith (tarvik::getBuildInfo().name)) << text;
    EXPECT_GT (text.indexOf ("  an entry\n"), text.indexOf ("\npreset: ")) << "the audio state heads the log";
    // indexOf gives -1 for a text that is not found, and the comparison above would pass with
    // that, so the heading has to be shown to exist.
    EXPECT_GT (text.indexOf ("\npreset: "), 0);

    ASSERT_EQ (launched.size(), 1u);
    EXPECT_EQ (launched[0].kind, platform::LaunchKind::reveal);
    EXPECT_EQ (launched[0].target, reports[0].getFullPathName());
}

TEST_F (OrvEditorTest, AFailedExportSaysSoAndShowsNothing)
{
    auto& editor = open();
    // With this folder in place the report is meant for Downloads, which fixes the path that the
    // message must name.
    ASSERT_TRUE ((home / "Downloads").createDirectory());
    auto* about = editor.showAboutDialog();
    ASSERT_NE (about, nullptr);

    {
        // The block ends the full disk right after the click, before the alert and the folder are
        // examined.
        const test::FullDisk full;
        about->getExportButton().onClick();
    }

    auto* alert = topDialog (editor);
    ASSERT_NE (alert, nullptr);
    EXPECT_NE (alert, about);
    EXPECT_EQ (alert->getTitle(), "Export failed");
    EXPECT_TRUE (alert->getDescription().startsWith ("Couldn't write " + (home / "Downloads").getFullPathName()
                                                     + "/Orumel Rivod diagnostics "));
    EXPECT_TRUE (alert->getDescription().endsWith (".txt (no write access?)"));
    EXPECT_TRUE (launched.empty());
    // A failed export leaves no partly written file either.
    EXPECT_EQ ((home / "Downloads").getNumberOfChildFiles (juce::File::findFiles), 0);
}

TEST_F (OrvEditorTest, TheMainMenuListsItsItemsAndEachDoesItsJob)
{
    auto& editor = open();
    auto menu = editor.buildMainMenu();
    using Kind = tarvik::Menu<int>::Kind;

    const std::tuple<Kind, const char*, bool> expected[] = {
        { Kind::action, "About", false },           { Kind::action, "User Manual", false },
        { Kind::action, "See Our Products", true }, { Kind::separator, "", false },
        { Kind::action, "Settings", false },
    };

    // Has to stop the test on a mismatch, because the loop below indexes the expected entries by
    // the menu's size.
    ASSERT_EQ (menu.items.size(), std::size (expected));

    for (size_t i = 0; i < menu.items.size(); ++i)
    {
        const auto& item = menu.items[i];
        const auto& [kind, text, external] = expected[i];
        EXPECT_EQ (item.kind, kind) << text;
        EXPECT_EQ (item.text, text);
        EXPECT_EQ (item.external, external) << text;
        EXPECT_TRUE (item.enabled && ! item.ticked && item.tipId.isEmpty()) << text;
    }

    // Runs an entry as a click on it would. A text that matches nothing does nothing, which the
    // checks after the call then show.
    const auto action = [&menu] (const char* text)
    {
        for (auto& item : menu.items)
            if (item.text == text)
                item.action();
    };

    action ("About");
    EXPECT_NE (dynamic_cast<tarvik::AboutPanel*> (topDialog (editor)), nullptr);
    action ("Settings");
    // The settings card must be on top even though the About dialog was opened before it and not
    // closed here.
    EXPECT_NE (dynamic_cast<tarvik::SettingsCard*> (topDialog (editor)), nullptr);

    action ("User Manual");
    action ("See Our Products");
    ASSERT_EQ (launched.size(), 2u);
    EXPECT_EQ (launched[0].kind, platform::LaunchKind::document);
    // The manual is written to the temporary folder, which HomeFolder has pointed at "tmp" in the
    // test's home, and must be as long as the embedded document.
    EXPECT_TRUE (launched[0].target.startsWith ((home / "tmp").getFullPathName()));
    EXPECT_TRUE (launched[0].target.endsWith ("/Orumel Rivod - User Manual.pdf"));
    EXPECT_EQ (juce::File (launched[0].target).getSize(), (juce::int64) OrvManual::user_manual_pdf.size());
    EXPECT_EQ (launched[1].kind, platform::LaunchKind::webPage);
    EXPECT_EQ (launched[1].target, tarvik::getBuildInfo().webSite);
}

TEST_F (OrvEditorTest, TheMainMenuOpensWithItsTopRightCornerUnderTheSettingsButton)
{
    auto& editor = open();
    editor.showMainMenu();

    std::vector<juce::Component*> menus;

    for (auto* child : editor.getSurface().getChildren())
        if (child->getName() == "menu" && child->isVisible())
            menus.push_back (child);

    ASSERT_EQ (menus.size(), 1u);
    const auto bounds = menus[0]->getBoundsInParent();
    // Measured in the surface's own coordinates, at the panel's design size, which is why the
    // right edge can lie at 2361 in an editor that is 972 wide.
    EXPECT_NEAR (bounds.getY(), 197, 1);
    EXPECT_NEAR (bounds.getRight(), 2361, 1);

    std::vector<juce::String> labels;

    for (const auto& entry : tarvik::e2e::openMenuEntries())
        labels.push_back (entry.label);

    EXPECT_EQ (labels, (std::vector<juce::String> { "About", "User Manual", "See Our Products", "Settings" }));
    juce::PopupMenu::dismissAllActiveMenus();
}

TEST_F (OrvEditorTest, UnderTheStandaloneApplicationTheWarningAndTheAudioSettingsAreThere)
{
    juce::AudioDeviceManager deviceManager;
    auto& context = tarvik::getInputMuteState();
    context.deviceManager = &deviceManager;
    // Declared after deviceManager and therefore run before it is destroyed, so the shared state
    // never points at a dead manager, even when an assertion ends the test early.
    const juce::ScopeGuard leaveStandalone { [&context] { context.deviceManager = nullptr; } };

    auto& editor = open();
    const auto* warning = editor.getMutedInputWarning();
    ASSERT_NE (warning, nullptr);
    EXPECT_EQ (warning->getTitle(), "Input muted");
    EXPECT_EQ (warning->getProperties()["test-id"].toString(), "mutedWarning");
    EXPECT_EQ (warning->getParentComponent(), &editor);
    // The warning is 56 high at the design width of 2430. At 972 that would be 22.4, so the
    // minimum of 30 applies; at 1944 it is 44.8, which rounds to 45.
    EXPECT_EQ (warning->getBounds(), juce::Rectangle<int> (0, 0, 972, 30)) << "high enough for its text to be read";
    editor.setScaledSize (1944);
    EXPECT_EQ (warning->getBounds(), juce::Rectangle<int> (0, 0, 1944, juce::roundToInt (1944.0f / 2430.0f * 56.0f)));
    // A higher child index means further in front.
    EXPECT_GT (editor.getIndexOfChildComponent (&editor.getDialogLayer()), editor.getIndexOfChildComponent (warning))
        << "dialogs go above the warning";

    auto* card = editor.showSettingsDialog();
    ASSERT_NE (card, nullptr);
    ASSERT_NE (card->getExtraButton(), nullptr);
    EXPECT_EQ (card->getExtraButton()->getButtonText(), "Audio Settings...");
    // An explicit false leaves the button out even though a device manager is present.
    EXPECT_EQ (editor.showSettingsDialog (false)->getExtraButton(), nullptr);
}

TEST_F (OrvEditorTest, TellsTheHostWhichParameterAKnobStandsFor)
{
    auto& editor = open();
    auto* drive = editor.getMainPanel().getKnob (0);
    ASSERT_NE (drive, nullptr);

    // The index refers to the processor's own parameter list. An index of -1 would give a null
    // pointer here, which the assertion below catches.
    const auto* parameter = dynamic_cast<juce::AudioProcessorParameterWithID*> (
        processor->getParameters()[editor.getControlParameterIndex (*drive)]);
    ASSERT_NE (parameter, nullptr);
    EXPECT_EQ (parameter->paramID, "drive");
    // Components that stand for no parameter give -1, the panel that contains the knobs included.
    EXPECT_EQ (editor.getControlParameterIndex (editor), -1);
    EXPECT_EQ (editor.getControlParameterIndex (editor.getMainPanel()), -1);
}

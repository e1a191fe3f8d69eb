#include "SettingsFixture.h"

#include "framework/ui/settings/AboutPanel.h"
#include "framework/ui/theme/EmbeddedTypefaces.h"
#include "framework/ui/theme/Fonts.h"
#include "platform/Launcher.h"
#include "support/Disk.h"
#include "support/Threads.h"

#include <gtest/gtest.h>

#include <ctime>

using tarvik::AboutPanel;

namespace
{
// Each call gives a fresh copy, so a test may change a field without touching the others. The
// dirty flag keeps its default.
tarvik::BuildInfo releaseBuild()
{
    tarvik::BuildInfo info;
    info.name = "Orumel Rivod";
    info.version = "1.0.0";
    info.maker = "Tarvik";
    info.buildType = "Release";
    info.commit = "3f9c2a1";
    info.buildTime = "2026-10-08 14:05";
    info.webSite = "https://www.tarvik.example/products";
    info.buildNumber = "543";
    return info;
}

/** The calendar year now, from the C library rather than the graphics library's clock. */
int yearNow()
{
    const auto now = std::time (nullptr);
    std::tm local {};
    localtime_r (&now, &local);
    // tm_year counts from 1900, so 126 stands for 2026.
    return local.tm_year + 1900;
}

// A part the panel leaves out may be hidden or may never have been added, and both count as not
// shown. isVisible() reads only the component's own flag, so the panel itself need not be on
// screen.
bool shows (juce::Component& c)
{
    return c.getParentComponent() != nullptr && c.isVisible();
}

/** Takes the file chooser's place: keeps what the panel proposed and its answer, for the test to give. */
struct ChooserStandIn
{
    AboutPanel::FileChoice function()
    {
        return [this] (const juce::File& file, std::function<void (const juce::File&)> answer)
        {
            proposed = file;
            done = std::move (answer);
        };
    }

    juce::File proposed;
    // Empty until the panel asks for a file, so a test can tell from it that the chooser was
    // opened.
    std::function<void (const juce::File&)> done;
};
} // namespace

class AboutPanelTest : public test::DialogTest
{
public:
    // The panel has no parent and no overlay here, so its size and layout must come from its own
    // constructor.
    std::unique_ptr<AboutPanel> make (const tarvik::BuildInfo& info, std::function<void()> action = nullptr)
    {
        return std::make_unique<AboutPanel> (info, &processor, std::move (action), test::wordMark());
    }

    // No build description is passed in, so a panel opened this way describes the running build
    // from getBuildInfo(), not releaseBuild(). The overlay owns the panel: the reference is dead
    // once the overlay is closed or the host is gone.
    AboutPanel& showOverHost (std::function<void()> action = nullptr)
    {
        auto* panel = tarvik::showAbout (host.get(), &processor, std::move (action), test::wordMark());
        // A fatal assertion cannot be used here, since it returns without a value and this
        // function must return a reference.
        EXPECT_NE (panel, nullptr);
        return *panel;
    }

    test::BareProcessor processor;
};

TEST_F (AboutPanelTest, SaysWhichBuildItIsAndTakesTheHeightOfWhatItShows)
{
    const struct
    {
        const char* buildType;
        const char* commit;
        bool dirty;
        const char* buildNumber;
        const char* version;
        // Null where the build label must not be shown. That is so for a Release build, and for
        // other builds when the commit is empty or "unknown".
        const char* buildLine;
        // The build line adds its 15 pixels to the plain height: 245 + 15 = 260.
        int height;
    } cases[] = {
        { "Release", "3f9c2a1", false, "543", "Version 1.0.0 (543)", nullptr, 245 },
        { "Release", "3f9c2a1", true, "", "Version 1.0.0", nullptr, 245 },
        { "Debug", "3f9c2a1", true, "543", "Version 1.0.0 (543)", "commit 3f9c2a1*   built 2026-10-08 14:05", 260 },
        { "RelWithDebInfo", "3f9c2a1", false, "", "Version 1.0.0", "commit 3f9c2a1   built 2026-10-08 14:05", 260 },
        { "Debug", "unknown", false, "543", "Version 1.0.0 (543)", nullptr, 245 },
        { "Debug", "", false, "543", "Version 1.0.0 (543)", nullptr, 245 },
    };

    for (const auto& c : cases)
    {
        auto info = releaseBuild();
        info.buildType = c.buildType;
        info.commit = c.commit;
        info.dirty = c.dirty;
        info.buildNumber = c.buildNumber;
        const auto panel = make (info);
        // Names the failing row, since all rows share the same expectations.
        const auto which = juce::String (c.buildType) + " " + c.commit;

        EXPECT_EQ (panel->getTitleLabel().getText(), "Orumel Rivod");
        EXPECT_EQ (panel->getVersionLabel().getText(), c.version) << which;
        EXPECT_EQ (shows (panel->getBuildLabel()), c.buildLine != nullptr) << which;

        if (c.buildLine != nullptr)
        {
            EXPECT_EQ (panel->getBuildLabel().getText(), c.buildLine) << which;
        }

        EXPECT_EQ (panel->getBounds(), juce::Rectangle<int> (0, 0, 380, c.height)) << which;
    }
}

TEST_F (AboutPanelTest, NamesTheMakerAndThisYearAndLinksToTheSite)
{
    const auto panel = make (releaseBuild());
    EXPECT_EQ (panel->getCopyrightLabel().getText(),
               juce::String (juce::CharPointer_UTF8 ("\xc2\xa9 ")) + juce::String (yearNow()) + " Tarvik");

    auto& link = panel->getWebLink();
    EXPECT_TRUE (shows (link));
    // The button shows only the host name, while the URL behind it keeps the scheme and the path.
    EXPECT_EQ (link.getButtonText(), "www.tarvik.example");
    EXPECT_EQ (link.getURL().toString (false), "https://www.tarvik.example/products");

    juce::StringArray opened;
    // Catches the request so that no browser opens during the test. The handler refers to the
    // local list, so it must not stay installed after the test.
    platform::setLauncher (
        [&opened] (const platform::LaunchRequest& request)
        {
            opened.add (request.target);
            return true;
        });
    // triggerClick() only posts the click; the button acts when the messages are dispatched. The
    // other tests follow it with the same call for this reason.
    link.triggerClick();
    test::dispatchPendingMessages();
    platform::setLauncher ({});
    EXPECT_EQ (opened, juce::StringArray { "https://www.tarvik.example/products" });

    auto info = releaseBuild();
    info.webSite = {};
    // The temporary panel lives to the end of the whole expression, long enough for its link to be
    // read.
    EXPECT_FALSE (shows (make (info)->getWebLink()));
}

TEST_F (AboutPanelTest, LaysItsBandsOutFromTheTop)
{
    // Worked out by hand from the band heights: 26 skipped, 22 logo, 12, 28 title, 4, 18 version, [15 build line], 22,
    // 18 link, 4, 15 copyright, 6, then the notice across the panel less 16 a side, 14 and 12, and the button.
    for (const auto withBuildLine : { false, true })
    {
        auto info = releaseBuild();
        info.buildType = withBuildLine ? "Debug" : "Release";
        const auto panel = make (info);
        // Everything below the version label moves down by the height of the build line. The
        // version ends at 92 + 18 = 110, so the link starts at 110 + 22 = 132, or at 147 with the
        // line in between.
        const auto shift = withBuildLine ? 15 : 0;

        // Ten pixels from the top and from the right edge: 346 + 24 + 10 = 380. It lies outside
        // the column of bands, so the build line does not move it.
        EXPECT_EQ (panel->getCloseButton().getBounds(), juce::Rectangle<int> (346, 10, 24, 24));
        EXPECT_EQ (panel->getLogoArea(), juce::Rectangle<int> (34, 26, 312, 22));
        EXPECT_EQ (panel->getTitleLabel().getBounds(), juce::Rectangle<int> (34, 60, 312, 28));
        EXPECT_EQ (panel->getVersionLabel().getBounds(), juce::Rectangle<int> (34, 92, 312, 18));

        if (withBuildLine)
        {
            EXPECT_EQ (panel->getBuildLabel().getBounds(), juce::Rectangle<int> (34, 110, 312, 15));
        }

        EXPECT_EQ (panel->getWebLink().getBounds(), juce::Rectangle<int> (34, 132 + shift, 312, 18));
        EXPECT_EQ (panel->getCopyrightLabel().getBounds(), juce::Rectangle<int> (34, 154 + shift, 312, 15));
        EXPECT_EQ (panel->getLegalArea(), juce::Rectangle<int> (16, 175 + shift, 348, 14));

        const auto button = panel->getExportButton().getBounds();
        // Centred in the panel: (380 - 150) / 2 = 115. The top follows from the notice, 175 + 14 +
        // 12 = 201, and 201 + 22 + 22 gives the full height of 245.
        EXPECT_EQ (button, juce::Rectangle<int> (115, 201 + shift, 150, 22));
        EXPECT_EQ (panel->getHeight() - button.getBottom(), 22) << "the room left under the button";
    }
}

TEST_F (AboutPanelTest, TheExportButtonRunsTheGivenExportElseSavesTheMachineInfo)
{
    auto runs = 0;
    const auto withAction = make (releaseBuild(), [&runs] { ++runs; });
    auto& diagnostics = withAction->getExportButton();
    // Caption, tooltip and tooltip key must change together with the action, or the button would
    // promise a different file from the one it saves.
    EXPECT_EQ (diagnostics.getButtonText(), "Export diagnostics");
    EXPECT_EQ (diagnostics.getTooltip(),
               "Save a diagnostics report (build, host, session and the plugin's log) to a file");
    EXPECT_EQ (diagnostics.getProperties()["tarvik.tooltipKey"].toString(), "about.exportDiagnostics");
    EXPECT_EQ (diagnostics.getProperties()["test-id"].toString(), "about.export");
    diagnostics.triggerClick();
    test::dispatchPendingMessages();
    EXPECT_EQ (runs, 1);

    const auto withoutAction = make (releaseBuild());
    auto& machineInfo = withoutAction->getExportButton();
    EXPECT_EQ (machineInfo.getButtonText(), "Export machine info");
    EXPECT_EQ (machineInfo.getTooltip(), "Save a debug report (host, OS, CPU, plugin build) to a file");
    EXPECT_EQ (machineInfo.getProperties()["tarvik.tooltipKey"].toString(), "about.exportMachineInfo");

    // An action is given here, yet the button must stay away: the missing processor counts for
    // more.
    const auto withoutProcessor = std::make_unique<AboutPanel> (
        releaseBuild(), nullptr, [] {}, test::wordMark());
    EXPECT_FALSE (shows (withoutProcessor->getExportButton())) << "nothing to report on";
}

TEST_F (AboutPanelTest, SavesTheReportWhereTheUserChoseWithCrLfLineEnds)
{
    test::TemporaryFolder folder;
    ChooserStandIn chooser;
    auto& panel = showOverHost();
    // Must be set before the click, because the click is what calls it.
    panel.chooseFile = chooser.function();

    panel.getExportButton().triggerClick();
    test::dispatchPendingMessages();
    ASSERT_NE (chooser.done, nullptr);
    EXPECT_EQ (chooser.proposed, juce::File::getSpecialLocation (juce::File::userDesktopDirectory)
                                     .getChildFile (tarvik::getBuildInfo().name + "-machine-info.txt"));

    // The old file must be replaced and not added to: the check below wants the new head at the
    // very first byte.
    const auto target = test::putFile (folder / "report.txt", "an older report that is longer than nothing");
    chooser.done (target);

    const auto bytes = test::contentOf (target);
    const auto firstLine = tarvik::getBuildInfo().name + " " + tarvik::getBuildInfo().version;
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // file begins with the line, without scanning the rest.
    EXPECT_EQ (bytes.rfind (firstLine.toStdString(), 0), 0u) << "no byte-order mark before the head";
    EXPECT_NE (bytes.find ("\r\n[System]\r\n"), std::string::npos);
    EXPECT_NE (bytes.find ("\r\nCores: "), std::string::npos);

    for (size_t i = 0; i < bytes.size(); ++i)
    {
        if (bytes[i] == '\n')
        {
            // Testing i > 0 first keeps the index from wrapping round when the file starts with a
            // line feed.
            ASSERT_TRUE (i > 0 && bytes[i - 1] == '\r') << "a bare line feed at " << i;
        }
    }

    EXPECT_TRUE (test::overlaysOf (*host).size() == 1) << "no alert after a good write";
}

TEST_F (AboutPanelTest, ACancelledChoiceWritesNothing)
{
    test::TemporaryFolder folder;
    ChooserStandIn chooser;
    auto& panel = showOverHost();
    panel.chooseFile = chooser.function();

    panel.getExportButton().triggerClick();
    test::dispatchPendingMessages();
    ASSERT_NE (chooser.done, nullptr);
    // An empty File is what the JUCE chooser gives when the user cancels.
    chooser.done (juce::File());

    EXPECT_TRUE (test::filesBelow (folder.root).empty());
    // The one overlay is the panel itself: a cancelled choice neither closes it nor raises an
    // alert.
    EXPECT_EQ (test::overlaysOf (*host).size(), 1u);
}

TEST_F (AboutPanelTest, AReportThatCannotBeWrittenShowsExportFailedAndKeepsTheOldFile)
{
    test::TemporaryFolder folder;
    const auto kept = test::putFile (folder / "report.txt", "kept");

    // A disk that fills up in the middle of the report, over an older one and where there was none.
    for (const auto& target : { kept, folder / "new.txt" })
    {
        ChooserStandIn chooser;
        auto& panel = showOverHost();
        panel.chooseFile = chooser.function();
        panel.getExportButton().triggerClick();
        test::dispatchPendingMessages();
        ASSERT_NE (chooser.done, nullptr);

        {
            // The inner block ends the full disk right after the answer, so the rest of the round
            // runs with a normal one.
            test::FullDisk fullDisk;
            chooser.done (target);
        }

        const auto overlays = test::overlaysOf (*host);
        // The panel and the alert above it. The last overlay is the one in front, which is why
        // back() is taken below.
        ASSERT_EQ (overlays.size(), 2u) << target.getFullPathName();
        auto* alert = dynamic_cast<tarvik::Dialog*> (overlays.back()->getContent());
        ASSERT_NE (alert, nullptr);
        EXPECT_EQ (alert->getTitle(), "Export failed");
        EXPECT_EQ (alert->getDescription(), "Couldn't write " + target.getFullPathName() + " (no write access?)");
        ASSERT_NE (alert->getButton (0), nullptr);
        EXPECT_EQ (alert->getButton (0)->getButtonText(), "OK");
        // A null second button shows that OK is the only choice.
        EXPECT_EQ (alert->getButton (1), nullptr);
        EXPECT_TRUE (alert->hasKeyboardFocus (true)) << "the alert is in front";

        press (juce::KeyPress (juce::KeyPress::returnKey));
        test::dispatchPendingMessages();
        ASSERT_EQ (test::overlaysOf (*host).size(), 1u) << "OK closes the alert and leaves the panel";
        EXPECT_TRUE (panel.hasKeyboardFocus (true)) << "the panel has the keys again";

        // Closes the panel as well, so that the second round starts from an empty host and its
        // overlay counts hold.
        press (juce::KeyPress (juce::KeyPress::escapeKey));
        test::dispatchPendingMessages();
        ASSERT_TRUE (test::overlaysOf (*host).empty());
    }

    // A failed write must leave the older report whole and must not leave part of a new one
    // behind.
    EXPECT_EQ (test::contentOf (kept), "kept");
    EXPECT_FALSE ((folder / "new.txt").exists());
}

TEST_F (AboutPanelTest, WorksByKeyboardAlone)
{
    auto runs = 0;
    auto& panel = showOverHost ([&runs] { ++runs; });
    // The false asks for the focus on the panel itself; with true, a focused child would count
    // too.
    ASSERT_TRUE (panel.hasKeyboardFocus (false)) << "the panel takes the focus when it opens";

    // The round has two stops, the link and the export button. The close button is not one of
    // them, so the third Tab is back at the link and Shift+Tab leads to the export button again.
    press (juce::KeyPress (juce::KeyPress::tabKey));
    EXPECT_TRUE (panel.getWebLink().hasKeyboardFocus (false));
    press (juce::KeyPress (juce::KeyPress::tabKey));
    EXPECT_TRUE (panel.getExportButton().hasKeyboardFocus (false));
    press (juce::KeyPress (juce::KeyPress::tabKey));
    EXPECT_TRUE (panel.getWebLink().hasKeyboardFocus (false)) << "Tab goes round, never to what the panel covers";
    press (juce::KeyPress (juce::KeyPress::tabKey, juce::ModifierKeys::shiftModifier, 0));
    ASSERT_TRUE (panel.getExportButton().hasKeyboardFocus (false));

    press (juce::KeyPress (juce::KeyPress::returnKey));
    test::dispatchPendingMessages();
    EXPECT_EQ (runs, 1) << "Return presses the focused button";

    // Only a plain Escape closes the panel. Other keys are reported as not taken, and the overlay
    // count shows that they closed nothing.
    EXPECT_FALSE (press (juce::KeyPress (juce::KeyPress::escapeKey, juce::ModifierKeys::shiftModifier, 0)));
    EXPECT_FALSE (press (juce::KeyPress ('a')));
    test::dispatchPendingMessages();
    ASSERT_EQ (test::overlaysOf (*host).size(), 1u);

    EXPECT_TRUE (press (juce::KeyPress (juce::KeyPress::escapeKey)));
    test::dispatchPendingMessages();
    EXPECT_TRUE (test::overlaysOf (*host).empty());
}

TEST_F (AboutPanelTest, EscapeIsTakenEvenWithNobodyToClose)
{
    const auto panel = make (releaseBuild());
    // There is no overlay to close, but the key must still count as used, or it would travel on to
    // whatever holds the panel.
    EXPECT_TRUE (panel->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
    EXPECT_FALSE (panel->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey, juce::ModifierKeys::ctrlModifier, 0)));
}

TEST_F (AboutPanelTest, WorksByMouse)
{
    auto& closing = showOverHost();
    click (closing.getCloseButton());
    test::dispatchPendingMessages();
    EXPECT_TRUE (test::overlaysOf (*host).empty()) << "the close glyph";

    auto& outside = showOverHost();
    // A point near the host's corner, well away from the panel.
    clickAt ({ 5.0f, 5.0f });
    test::dispatchPendingMessages();
    EXPECT_TRUE (test::overlaysOf (*host).empty()) << "a click on the dimmed host";
    (void) outside;

    auto runs = 0;
    auto& staying = showOverHost ([&runs] { ++runs; });
    click (staying.getTitleLabel());
    click (staying.getExportButton());
    test::dispatchPendingMessages();
    EXPECT_EQ (runs, 1);
    EXPECT_EQ (test::overlaysOf (*host).size(), 1u) << "a click inside the panel leaves it open";

    // Without a host there is nothing to lay the panel over, and the caller gets null.
    EXPECT_EQ (tarvik::showAbout (nullptr, &processor, nullptr, test::wordMark()), nullptr);
}

TEST_F (AboutPanelTest, GoesCleanlyWithItsHostEvenWhileTheChooserIsOpen)
{
    test::TemporaryFolder folder;
    ChooserStandIn chooser;
    auto& panel = showOverHost();
    panel.chooseFile = chooser.function();
    panel.getExportButton().triggerClick();
    test::dispatchPendingMessages();
    ASSERT_NE (chooser.done, nullptr);

    host.reset();
    test::dispatchPendingMessages();

    // The chooser answers after the panel has gone: nothing is written, nothing is shown.
    chooser.done (folder / "late.txt");
    test::dispatchPendingMessages();
    EXPECT_TRUE (test::filesBelow (folder.root).empty());
}

TEST_F (AboutPanelTest, TakesANewLookWithoutMovingAnything)
{
    const auto panel = make (releaseBuild());
    window.addAndMakeVisible (*panel);
    const auto titleBounds = panel->getTitleLabel().getBounds();

    std::vector<juce::Colour> fills;
    // A std::function and not auto, because the lambda calls itself by name. It walks the whole
    // tree below the logo and keeps the fill of each shape it meets.
    std::function<void (const juce::Component&)> collectFills = [&] (const juce::Component& c)
    {
        if (auto* shape = dynamic_cast<const juce::DrawableShape*> (&c))
            fills.push_back (shape->getFill().colour);

        for (auto* child : c.getChildren())
            collectFills (*child);
    };

    // One light and one dark colour, so a part that keeps a fixed colour fails in at least one
    // round.
    for (const auto text : { juce::Colour (0xffd6d7da), juce::Colour (0xff203040) })
    {
        juce::LookAndFeel_V4 other;
        other.setColour (juce::Label::textColourId, text);
        panel->setLookAndFeel (&other);

        EXPECT_EQ (panel->getTitleLabel().findColour (juce::Label::textColourId), text);
        EXPECT_EQ (panel->getVersionLabel().findColour (juce::Label::textColourId), text.withAlpha (0.55f));
        EXPECT_EQ (panel->getCloseButton().glyphColour, text);

        ASSERT_NE (panel->getLogo(), nullptr);
        fills.clear();
        collectFills (*panel->getLogo());
        EXPECT_EQ (fills.size(), 6u) << "the word mark's letters";

        // The logo must take the same weakened text colour as the version label, in every letter.
        for (const auto fill : fills)
            EXPECT_EQ (fill, text.withAlpha (0.55f));

        EXPECT_EQ (panel->getTitleLabel().getBounds(), titleBounds);
        // The look is local to the loop, so the panel must let go of it before it is destroyed.
        panel->setLookAndFeel (nullptr);
    }
}

TEST_F (AboutPanelTest, FitsTheEditorAtEverySizeInTheEmbeddedFaces)
{
    const struct
    {
        const char* name;
        int width;
    } sizes[] = { { "small", 729 }, { "default", test::EditorStandIn::defaultWidth }, { "large", 1944 } };

    for (const auto& size : sizes)
    {
        for (const auto* build : { "Release", "Debug" })
        {
            auto info = releaseBuild();
            info.buildType = build;

            test::EditorStandIn editor (size.width);
            window.addAndMakeVisible (editor);
            auto panel = std::make_unique<AboutPanel> (info, &processor, nullptr, test::wordMark());
            // Taken before the pointer is moved away. The panel itself stays where it is, so the
            // reference holds until the overlay is deleted at the end of the round.
            auto& p = *panel;
            tarvik::DialogOverlay::show (
                &editor.layer, std::move (panel), { 0.65f, true }, [] {}, [] {});

            // The margin grows with the layer's scale: at 1.25 it is 20 pixels. The check asks for
            // one less, which leaves room for rounding.
            const auto margin = (int) std::floor (16.0f * editor.layer.getScale());
            EXPECT_TRUE (editor.getLocalBounds().reduced (margin - 1).contains (editor.boundsOf (p))) << size.name;

            // Every text fits its place in the face that the product hands in.
            for (auto* label : { &p.getTitleLabel(), &p.getVersionLabel(), &p.getBuildLabel(), &p.getCopyrightLabel() })
            {
                if (! label->isVisible())
                    continue;

                const auto font = label->getFont();
                // Compares the typeface objects themselves, so a fallback face of similar width
                // does not pass.
                EXPECT_EQ (font.getTypefacePtr(), tarvik::EmbeddedTypefaces::regular()) << label->getText();
                EXPECT_LE (tarvik::measureText (font, label->getText()), (float) label->getWidth()) << label->getText();
                EXPECT_LE (font.getHeight(), (float) label->getHeight()) << label->getText();
                EXPECT_TRUE (p.getLocalBounds().contains (label->getBounds()));
            }

            // The notice has an area but no label to ask, so its font is made from the title
            // label's font at the notice's height.
            const auto legalFont = lookAndFeel.getLabelFont (p.getTitleLabel()).withHeight (11.5f);
            EXPECT_LE (tarvik::measureText (legalFont, AboutPanel::legalNotice()), (float) p.getLegalArea().getWidth())
                << "the notice fits without squeezing";
            auto& button = p.getExportButton();
            EXPECT_LE (tarvik::measureText (lookAndFeel.getTextButtonFont (button, button.getHeight()),
                                            button.getButtonText()),
                       (float) button.getWidth() - 8.0f);

            test::saveRender (editor.createComponentSnapshot (editor.getLocalBounds(), true, 1.0f), "settings-renders",
                              juce::String ("about-") + build + "-" + size.name);
            // Deletes the overlay and the panel while the editor still exists, then lets messages
            // already posted run before the next size is built.
            editor.layer.deleteAllChildren();
            test::dispatchPendingMessages();
        }
    }
}

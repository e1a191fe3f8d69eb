#include "framework/ui/settings/AboutPanel.h"

#include "framework/services/Files.h"
#include "framework/ui/dialogs/CardFocus.h"
#include "framework/ui/dialogs/CardPainting.h"
#include "framework/ui/dialogs/Dialog.h"
#include "framework/ui/dialogs/DialogOverlay.h"
#include "framework/ui/theme/TestId.h"
#include "platform/Launcher.h"

namespace tarvik
{
namespace
{
constexpr int panelWidth = 380;
// The two heights differ by 15, the height of the build line's band in resized. Changing one of
// these three numbers means changing the others.
constexpr int heightWithBuildLine = 260;
constexpr int heightWithoutBuildLine = 245;
constexpr int sideMargin = 34;
constexpr int legalMargin = 16;
constexpr int closeGlyphSize = 24;
constexpr int exportButtonWidth = 150;
constexpr int exportButtonHeight = 22;

constexpr float titleFontHeight = 22.0f;
constexpr float versionFontHeight = 13.0f;
constexpr float smallFontHeight = 12.0f;
constexpr float legalFontHeight = 11.5f;
constexpr float quietAlpha = 0.55f;
constexpr float legalAlpha = 0.42f;
constexpr float legalMinimumScale = 0.9f;

/** The one fill of the word mark as drawn, which the panel replaces with its own text colour. */
const juce::Colour logoInk { 0xff040606 };

/** The key under which the tooltip display looks a control's help text up, when it is not the control's test id. */
const juce::Identifier tooltipKeyProperty { "tarvik.tooltipKey" };

/** Tells the look and feel to draw a label in the font its owner gave it. */
const juce::Identifier ownFontProperty { "lcOwnFont" };

// The match is exact, including case; any other build type counts as a development build and may
// show the build line.
bool isReleaseBuild (const BuildInfo& info)
{
    return info.buildType == "Release";
}

// An empty commit and the word "unknown" both mean that there is nothing useful to show.
bool hasKnownCommit (const BuildInfo& info)
{
    return info.commit.isNotEmpty() && info.commit != "unknown";
}

// Version 1.2.0 with build number 45 gives "Version 1.2.0 (45)"; without a number the brackets are
// left out.
juce::String versionText (const BuildInfo& info)
{
    auto text = "Version " + info.version;

    if (info.buildNumber.isNotEmpty())
        text << " (" << info.buildNumber << ")";

    return text;
}

// An asterisk directly after the commit marks a build whose info is flagged dirty.
juce::String buildText (const BuildInfo& info)
{
    return "commit " + info.commit + (info.dirty ? "*" : "") + "   built " + info.buildTime;
}

// The sign is wrapped in CharPointer_UTF8 because a juce::String made from a plain char pointer
// expects ASCII.
juce::String copyrightText (const BuildInfo& info)
{
    // The year is the reader's, not the build's.
    return juce::String (juce::CharPointer_UTF8 ("\xc2\xa9 ")) + juce::String (juce::Time::getCurrentTime().getYear())
           + " " + info.maker;
}

/** The report with the line ends that every text editor on every system shows as lines. */
std::string withCrLf (const juce::String& text)
{
    // Existing CRLF pairs are reduced to LF first, or the second replacement would double their
    // CR: "a\r\nb\n" becomes "a\nb\n" and then "a\r\nb\r\n".
    return text.replace ("\r\n", "\n").replace ("\n", "\r\n").toStdString();
}

// Shift, Ctrl or Alt held down makes the key not bare, so Shift+Escape does not close the panel.
bool isBareKey (const juce::KeyPress& key, int keyCode)
{
    const auto mods = key.getModifiers();
    return key.getKeyCode() == keyCode && ! mods.isShiftDown() && ! mods.isCtrlDown() && ! mods.isAltDown();
}
} // namespace

// Opens the page through the platform layer instead of the button's own launch. Passing false
// leaves the query parameters out of the address.
void AboutPanel::WebLink::clicked()
{
    platform::openWebPage (getURL().toString (false));
}

// The link is built from the info member, so info has to be declared before webLink in the class.
// The processor is kept as a pointer and used on a later click, so it must stay valid while the
// panel is in use.
AboutPanel::AboutPanel (const BuildInfo& buildInfo,
                        const juce::AudioProcessor* describedProcessor,
                        std::function<void()> action,
                        std::string_view logoSvg)
    : exportAction (std::move (action)),
      info (buildInfo),
      processor (describedProcessor),
      showBuildLine (! isReleaseBuild (buildInfo) && hasKnownCommit (buildInfo)),
      logoData (logoSvg.data(), logoSvg.size()),
      // Given at construction: assigning a link an address later trips over the empty form data that it copies.
      webLink (juce::URL (info.webSite).getDomain(), juce::URL (info.webSite))
{
    setTestId (*this, "dialog");
    setWantsKeyboardFocus (true);
    setTitle ("About " + info.name);

    // Tab stays among the panel's own controls, never reaching what the overlay covers.
    setFocusContainerType (juce::Component::FocusContainerType::keyboardFocusContainer);

    titleLabel.setText (info.name, juce::dontSendNotification);
    versionLabel.setText (versionText (info), juce::dontSendNotification);

    if (showBuildLine)
        buildLabel.setText (buildText (info), juce::dontSendNotification);

    copyrightLabel.setText (copyrightText (info), juce::dontSendNotification);

    // The labels let clicks through to the panel and carry the property that keeps the fonts set
    // in applyStyle.
    for (auto* label : { &titleLabel, &versionLabel, &buildLabel, &copyrightLabel })
    {
        label->setJustificationType (juce::Justification::centred);
        label->setBorderSize ({});
        label->setInterceptsMouseClicks (false, false);
        label->getProperties().set (ownFontProperty, true);
    }

    addAndMakeVisible (titleLabel);
    addAndMakeVisible (versionLabel);
    addAndMakeVisible (copyrightLabel);

    if (showBuildLine)
        addAndMakeVisible (buildLabel);

    // The link shows just the domain, while its title gives screen readers the full address.
    webLink.setTitle (info.webSite);

    if (info.webSite.isNotEmpty())
        addAndMakeVisible (webLink);

    setTestId (closeButton, "dialog.done");
    closeButton.onClick = [this] { requestClose(); };
    addAndMakeVisible (closeButton);

    // Without a processor there is no export button, even if an export action was passed.
    if (processor != nullptr)
    {
        setTestId (exportButton, "about.export");

        // A supplied action replaces the built-in report completely, along with the tooltip and
        // its lookup key.
        if (exportAction != nullptr)
        {
            exportButton.setButtonText ("Export diagnostics");
            exportButton.onClick = [this] { exportAction(); };
            exportButton.setTooltip ("Save a diagnostics report (build, host, session and the plugin's log) to a file");
            exportButton.getProperties().set (tooltipKeyProperty, "about.exportDiagnostics");
        }
        else
        {
            exportButton.onClick = [this] { exportInfo(); };
            exportButton.setTooltip ("Save a debug report (host, OS, CPU, plugin build) to a file");
            exportButton.getProperties().set (tooltipKeyProperty, "about.exportMachineInfo");
        }

        addAndMakeVisible (exportButton);
    }

    applyStyle();
    // Setting the size triggers resized, so it comes last, when the controls are all in place.
    setSize (panelWidth, showBuildLine ? heightWithBuildLine : heightWithoutBuildLine);
}

AboutPanel::~AboutPanel() = default;

// The string is built on the first call and lives until the program ends, so the returned
// reference stays valid.
const juce::String& AboutPanel::legalNotice()
{
    static const juce::String text { "VST is a registered trademark of Steinberg Media Technologies GmbH." };
    return text;
}

// A new parent can bring another look and feel, hence the restyling. Focus is taken only once the
// panel is showing, and not when one of its children already has it.
void AboutPanel::parentHierarchyChanged()
{
    applyStyle();

    if (isShowing() && ! hasKeyboardFocus (true))
        grabKeyboardFocus();
}

void AboutPanel::lookAndFeelChanged()
{
    applyStyle();
}

// Can be run any number of times: each call derives everything afresh from the current label text
// colour.
void AboutPanel::applyStyle()
{
    const auto text = findColour (juce::Label::textColourId);
    const auto quiet = text.withAlpha (quietAlpha);

    // Made anew each time, since the colour replaced last time is gone from the drawing.
    logo = juce::Drawable::createFromImageData (logoData.getData(), logoData.getSize());

    // Data that cannot be read as a drawing leaves the logo null; paint then skips it and its band
    // stays empty.
    if (logo != nullptr)
        logo->replaceColour (logoInk, quiet);

    const auto base = getLookAndFeel().getLabelFont (titleLabel);
    const auto style = [&base] (juce::Label& label, float height, juce::Colour colour)
    {
        label.setFont (base.withHeight (height));
        label.setColour (juce::Label::textColourId, colour);
    };

    style (titleLabel, titleFontHeight, text);
    style (versionLabel, versionFontHeight, quiet);
    style (buildLabel, smallFontHeight, quiet);
    style (copyrightLabel, smallFontHeight, quiet);
    webLink.setFont (base.withHeight (smallFontHeight), false, juce::Justification::centred);

    closeButton.setGlyphColour (text);
    // Dropping the button's own background colour lets the look and feel's colour apply.
    exportButton.removeColour (juce::TextButton::buttonColourId);
    exportButton.setColour (juce::TextButton::textColourOffId, text);
    repaint();
}

void AboutPanel::paint (juce::Graphics& g)
{
    const auto text = findColour (juce::Label::textColourId);
    paintCard (g, *this, findColour (juce::ResizableWindow::backgroundColourId), text);

    if (logo != nullptr)
        logo->drawWithin (g, logoArea.toFloat(), juce::RectanglePlacement::centred, 1.0f);

    g.setColour (text.withAlpha (legalAlpha));
    g.setFont (getLookAndFeel().getLabelFont (titleLabel).withHeight (legalFontHeight));
    // Kept to a single line, which may be squeezed to 90 percent of its width before it is cut
    // short.
    g.drawFittedText (legalNotice(), legalArea, juce::Justification::centred, 1, legalMinimumScale);
}

// Drawn after the children, so that the rings are not covered by the controls they surround.
void AboutPanel::paintOverChildren (juce::Graphics& g)
{
    // The link and the button draw no focus of their own.
    const auto colour = findColour (juce::Label::textColourId);
    paintChildFocusRing (g, webLink, colour);
    paintChildFocusRing (g, exportButton, colour);
}

// The rings belong to the panel's painting, so a focus move between children has to repaint the
// panel or the old ring would remain.
void AboutPanel::focusOfChildComponentChanged (FocusChangeType)
{
    repaint();
}

// Tab is tried first, then a bare Escape closes the panel. Other keys are reported as unhandled
// and travel on to the parent.
bool AboutPanel::keyPressed (const juce::KeyPress& key)
{
    if (tabIntoChildren (*this, key))
        return true;

    if (! isBareKey (key, juce::KeyPress::escapeKey))
        return false;

    requestClose();
    return true;
}

void AboutPanel::resized()
{
    // 34 is the glyph size plus 10, which leaves the same 10 pixels at the right edge as at the
    // top.
    closeButton.setBounds (getWidth() - 34, 10, closeGlyphSize, closeGlyphSize);

    auto area = getLocalBounds();
    area.setX (sideMargin);
    area.setWidth (juce::jmax (0, getWidth() - 2 * sideMargin));

    // Each band takes what it asks for, or what is left when that is less.
    const auto take = [&area] (int height) { return area.removeFromTop (juce::jmin (height, area.getHeight())); };

    take (26);
    logoArea = take (22);
    take (12);
    titleLabel.setBounds (take (28));
    take (4);
    versionLabel.setBounds (take (18));

    if (showBuildLine)
        buildLabel.setBounds (take (15));

    take (22);
    webLink.setBounds (take (18));
    take (4);
    copyrightLabel.setBounds (take (15));
    take (6);

    // Uses its own narrower margin, which gives the notice 348 pixels instead of the 312 of the
    // other bands. It is placed by hand, so the following take has to claim its 14 pixels.
    legalArea = { legalMargin, area.getY(), juce::jmax (0, getWidth() - 2 * legalMargin), 14 };
    take (14);
    take (12);

    if (processor != nullptr)
    {
        // If less than the button's height is left, the button keeps its size and moves up by half
        // of what is lacking: with 12 pixels left the shortfall is 10 and it rises by 5. Normally
        // the shortfall is 0.
        const auto shortfall = juce::jmax (0, exportButtonHeight - area.getHeight());
        exportButton.setBounds (area.getX() + (area.getWidth() - exportButtonWidth) / 2, area.getY() - shortfall / 2,
                                exportButtonWidth, exportButtonHeight);
    }
}

// The dialog role makes screen readers announce the panel as a dialog, under the title set in the
// constructor.
std::unique_ptr<juce::AccessibilityHandler> AboutPanel::createAccessibilityHandler()
{
    return std::make_unique<juce::AccessibilityHandler> (*this, juce::AccessibilityRole::dialogWindow);
}

// The close button and Escape both end here. The panel never removes itself, so without an onClose
// nothing happens.
void AboutPanel::requestClose()
{
    if (onClose != nullptr)
        onClose();
}

void AboutPanel::exportInfo()
{
    // Built before the file is chosen, so the report describes the moment of the click.
    const auto report = buildInfoReport (processor);
    const auto proposed = childFile (juce::File::getSpecialLocation (juce::File::userDesktopDirectory),
                                     juce::File::createLegalFileName (info.name + "-machine-info.txt"));

    // The panel may be gone by the time the user has chosen.
    auto done = [panel = juce::Component::SafePointer<AboutPanel> (this), report] (const juce::File& target)
    {
        if (panel != nullptr && target != juce::File())
            panel->writeReport (target, report);
    };

    // A set chooseFile takes the place of the native chooser and receives the same proposal and
    // callback.
    if (chooseFile != nullptr)
    {
        chooseFile (proposed, std::move (done));
        return;
    }

    // Held in a member because the launch returns immediately and the chooser must outlive it. On
    // cancel the result is an empty File, which the callback ignores.
    chooser = std::make_unique<juce::FileChooser> ("Export machine info", proposed, "*.txt", true);
    chooser->launchAsync (juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles
                              | juce::FileBrowserComponent::warnAboutOverwriting,
                          [done = std::move (done)] (const juce::FileChooser& c) { done (c.getResult()); });
}

// Success is silent; only a failed write is shown to the user.
void AboutPanel::writeReport (const juce::File& target, const juce::String& report)
{
    if (! writeFileAtomically (target, withCrLf (report)).wasOk())
        showExportFailure (target);
}

void AboutPanel::showExportFailure (const juce::File& target)
{
    // Over whatever the panel's overlay covers, so that the alert stacks above the panel; a panel shown without an
    // overlay has its alert over its own parent.
    auto* parent = getParentComponent();
    auto* host = dynamic_cast<DialogOverlay*> (parent) != nullptr ? parent->getParentComponent() : parent;

    // When the alert goes, the keys come back to the panel, which the alert took them from.
    Dialog::showOverlay (
        host,
        makeAlertDialog ("Export failed", "Couldn't write " + target.getFullPathName() + " (no write access?)", "OK"),
        [panel = juce::Component::SafePointer<AboutPanel> (this)] (const Dialog::Result&)
        {
            if (panel != nullptr)
                panel->grabKeyboardFocus();
        },
        { 0.65f, false });
}

// Returns a pointer that does not own the panel, or null when there is no host.
AboutPanel* showAbout (juce::Component* host,
                       const juce::AudioProcessor* processor,
                       std::function<void()> exportAction,
                       std::string_view logoSvg)
{
    if (host == nullptr)
        return nullptr;

    auto panel = std::make_unique<AboutPanel> (getBuildInfo(), processor, std::move (exportAction), logoSvg);
    // Taken before the move empties the unique_ptr, because both onClose and the return value
    // still need the panel.
    auto* p = panel.get();

    DialogOverlay::showPanel (host, std::move (panel), p->onClose);
    return p;
}
} // namespace tarvik

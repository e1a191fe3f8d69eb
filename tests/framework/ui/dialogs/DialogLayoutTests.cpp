/*
 * Checks the geometry of dialogs against sums of their metrics: total size, button row, wrapped
 * body and the room kept for the close button. Most dialogs here are never shown; a small holder
 * gives them the look and feel and sizes them to their content, after which the tests read the
 * bounds. Text sizes depend on the font, so expected values that involve text are measured with
 * the same font instead of being written down as numbers.
 */
#include "DialogFixture.h"

#include "framework/ui/dialogs/TextMeasurement.h"
#include "support/Threads.h"

#include <gtest/gtest.h>

using tarvik::ButtonRole;
using tarvik::Dialog;

namespace
{
constexpr tarvik::DialogMetrics standard;

/** A dialog laid out at the size it asks for, in the look and feel, without an overlay. */
struct LaidOut
{
    // The look and feel is set before sizing, because the fonts it supplies decide the measured
    // text sizes. It must outlive this object, which keeps only a pointer to it through the
    // dialog.
    LaidOut (juce::LookAndFeel& lookAndFeel, std::unique_ptr<Dialog> d) : dialog (std::move (d))
    {
        dialog->setLookAndFeel (&lookAndFeel);
        dialog->sizeToContent();
    }

    // Detaches the look and feel while the dialog still exists, since the member is destroyed only
    // after this body has run.
    ~LaidOut() { dialog->setLookAndFeel (nullptr); }

    std::unique_ptr<Dialog> dialog;
};

std::vector<Dialog::ButtonSpec> okOnly()
{
    return { { "OK", ButtonRole::primary } };
}

// Asks the look and feel for its label font and sets the height to 15, so that the expected text
// sizes come from the typeface that the look and feel supplies.
juce::Font bodyFont (juce::LookAndFeel& lookAndFeel)
{
    juce::Label label;
    return lookAndFeel.getLabelFont (label).withHeight (15.0f);
}
} // namespace

class DialogLayout : public test::DialogTest
{
};

TEST_F (DialogLayout, TheSizeIsMadeOfTheMetricsAndTheRowsThatArePresent)
{
    // At a width of 1000 the short word cannot wrap, so this is the height of a single line.
    const auto lineHeight = tarvik::measureWrappedTextHeight (bodyFont (lookAndFeel), "Saved.", 1000);
    ASSERT_GT (lineHeight, 10);

    // Each height is a sum from top to bottom: margin 22, title 26, gap 12, button row 30, margin
    // 22. A title alone thus gives 22 + 26 + 12 + 30 + 22 = 112. The gap between a body and the
    // field is 6 instead of 12, while a title directly above the field keeps 12.
    const struct
    {
        const char* name;
        const char* title;
        const char* body;
        bool field;
        int height;
    } cases[] = {
        { "buttons only", "", "", false, 22 + 30 + 22 },
        { "title", "Done", "", false, 22 + 26 + 12 + 30 + 22 },
        { "body", "", "Saved.", false, 22 + lineHeight + 12 + 30 + 22 },
        { "title and body", "Done", "Saved.", false, 22 + 26 + 12 + lineHeight + 12 + 30 + 22 },
        { "title, body and field", "Done", "Saved.", true, 22 + 26 + 12 + lineHeight + 6 + 30 + 12 + 30 + 22 },
        { "title and field", "Done", "", true, 22 + 26 + 12 + 30 + 12 + 30 + 22 },
    };

    for (const auto& c : cases)
    {
        LaidOut laidOut (lookAndFeel, std::make_unique<Dialog> (c.title, c.body, okOnly(), c.field, "", 0, standard));
        EXPECT_EQ (laidOut.dialog->getWidth(), 280 + 2 * 22) << c.name << ": short texts give the least width";
        EXPECT_EQ (laidOut.dialog->getHeight(), c.height) << c.name;

        const auto* ok = laidOut.dialog->getButton (0);
        EXPECT_EQ (ok->getBottom(), laidOut.dialog->getHeight() - 22) << c.name;

        // The pointer is null in the cases without a field, so the gap between field and button is
        // checked only where there is one.
        if (const auto* field = laidOut.dialog->getTextField())
        {
            EXPECT_EQ (field->getBottom() + 12, ok->getY()) << c.name;
        }
    }
}

TEST_F (DialogLayout, ALongBodyMakesTheDialogAsWideAsAllowedAndWraps)
{
    const juce::String body = "The preset file could not be read, because it was written by a newer version of this "
                              "product or it is damaged. Nothing was changed.";
    LaidOut laidOut (lookAndFeel, tarvik::makeDialog ("", body, okOnly()));
    auto& d = *laidOut.dialog;

    EXPECT_EQ (d.getWidth(), 460 + 2 * 22);
    // Two lines or more prove that the text wrapped at the greatest content width of 460 and was
    // not cut to one line.
    EXPECT_GE (d.bodyHeightFor (460), 2 * tarvik::measureWrappedTextHeight (bodyFont (lookAndFeel), "Saved.", 1000));
    EXPECT_EQ (d.getHeight(), 22 + d.bodyHeightFor (460) + 12 + 30 + 22);
}

TEST_F (DialogLayout, ButtonsLieRightAlignedOrCentredAtLeast76Wide)
{
    const std::vector<Dialog::ButtonSpec> specs { { "No", ButtonRole::cancel },
                                                  { "Replace the preset", ButtonRole::destructive },
                                                  { "OK", ButtonRole::primary } };

    for (const auto centred : { 0, 1 })
    {
        auto metrics = standard;
        metrics.centred = centred;
        LaidOut laidOut (lookAndFeel, std::make_unique<Dialog> ("Replace?", "", specs, false, "", 0, metrics));
        auto& d = *laidOut.dialog;

        for (size_t i = 0; i < specs.size(); ++i)
        {
            auto& b = *d.getButton (i);
            // The short labels are there to test the minimum of 76, the long one to test a button
            // that grows with its text.
            EXPECT_EQ (b.getWidth(), juce::jmax (76, b.getBestWidthForHeight (30))) << i;
            EXPECT_EQ (b.getHeight(), 30);

            if (i > 0)
            {
                EXPECT_EQ (b.getX(), d.getButton (i - 1)->getRight() + 8) << i;
            }
        }

        // Both values are distances from the 22 pixel margins to the button group, so they are
        // equal when the group is centred and the right one is 0 when it is right-aligned.
        const auto left = d.getButton (0)->getX() - 22;
        const auto right = d.getWidth() - 22 - d.getButton (2)->getRight();

        if (centred != 0)
        {
            // An odd number of spare pixels cannot be split evenly, so the two sides may differ by
            // one.
            EXPECT_LE (std::abs (left - right), 1) << "the group is centred";
        }
        else
        {
            EXPECT_EQ (right, 0) << "the row ends at the margin";
        }
    }
}

TEST_F (DialogLayout, TheWidthMakesRoomForTheTitleTheFieldAndTheButtons)
{
    const auto font = bodyFont (lookAndFeel);
    // The last constructor argument asks for room for 40 characters, measured here as 40 zeros
    // plus 16 pixels. The two assertions below make sure that this width lies between the limits
    // of 280 and 460, as otherwise a limit would decide the result.
    const auto fieldWidth = tarvik::measureTextWidth (font, juce::String::repeatedString ("0", 40)) + 16;
    ASSERT_GT (fieldWidth, 280);
    ASSERT_LT (fieldWidth, 460);

    LaidOut withField (lookAndFeel, std::make_unique<Dialog> ("Name", "", okOnly(), true, "", 40, standard));
    EXPECT_EQ (withField.dialog->preferredContentWidth(), fieldWidth);

    std::vector<Dialog::ButtonSpec> many;
    // Starts at minus one gap, because the loop adds a gap of 8 after every button and the last
    // one has none. Four buttons of 76 would give -8 + 4 * 84 = 328.
    auto rowWidth = -8;

    for (const auto* label : { "First", "Second", "Third", "Fourth" })
    {
        many.push_back ({ label, ButtonRole::plain });
        juce::TextButton measured (label);
        measured.setLookAndFeel (&lookAndFeel);
        rowWidth += juce::jmax (76, measured.getBestWidthForHeight (30)) + 8;
        // The look and feel is removed again before the button goes out of scope.
        measured.setLookAndFeel (nullptr);
    }

    ASSERT_GT (rowWidth, 280);
    LaidOut withButtons (lookAndFeel, tarvik::makeDialog ("", "", many));
    EXPECT_EQ (withButtons.dialog->preferredContentWidth(), rowWidth);
}

TEST_F (DialogLayout, TheTitleStaysClearOfTheCloseGlyph)
{
    for (const auto centred : { 0, 1 })
    {
        auto metrics = standard;
        metrics.centred = centred;
        const juce::String title = "A title far too long to fit on the one line that a dialog has for its title";
        LaidOut laidOut (lookAndFeel, std::make_unique<Dialog> (title, "Body", okOnly(), false, "", 0, metrics));
        auto& d = *laidOut.dialog;

        // The close button is 24 pixels square and 10 away from the top and right edges, hence an
        // x of width - 34: 470 for a width of 504.
        EXPECT_EQ (d.getCloseButton().getBounds(), juce::Rectangle<int> (d.getWidth() - 34, 10, 24, 24));

        // The title is drawn in the text colour; nothing of it may reach the glyph's column.
        const auto image = d.createComponentSnapshot (d.getLocalBounds(), false, 1.0f);
        const auto titleText = [&] (int fromX, int toX)
        {
            // These are the 26 rows of the title, just below the top margin of 22.
            for (auto y = 22; y < 48; ++y)
                for (auto x = fromX; x < toX; ++x)
                    if (image.getPixelAt (x, y).getBrightness() > 0.5f)
                        return true;

            return false;
        };

        // Shows first that the title is found at all, so the checks for empty columns below cannot
        // pass merely because nothing was drawn.
        EXPECT_TRUE (titleText (22, d.getWidth() - 22));
        EXPECT_EQ (d.getWidth(), 460 + 2 * 22);
        EXPECT_FALSE (titleText (d.getWidth() - 38, d.getWidth() - 4)) << "centred " << centred;

        if (centred != 0)
        {
            // Columns 4 to 37 mirror columns 466 to 499 of a dialog 504 wide.
            EXPECT_FALSE (titleText (4, 38)) << "the centred title keeps the same room on the left";
        }
    }
}

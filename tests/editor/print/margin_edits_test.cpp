// The print window's margin edits: what a typed text does, the spin buttons, the fitting
// options and the preview's delay.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/editor/print/print_test_fixture.h"

namespace vistrel {
namespace {

using testing::PrintControllerFixture;

const char* const kNegative = "Seitenränder können nicht negativ sein.";
const char* const kNoRoom = "Die Seitenränder lassen keinen Platz für das Bild.";

// With Stretch off the margin edits are open and the boxes that shape the fitting are locked,
// though SameBorders is already set behind its locked box. Filling the edits at the start does not
// count as a change, so the preview timer stands still.
TEST(PrintMarginEdits, StartWithTwoAndAHalfCentimetresAndSameMarginsTicked) {
    PrintControllerFixture f;
    for (const TMarginEdit edit : {opLeftEdit, opRightEdit, opTopEdit, opBottomEdit}) {
        EXPECT_EQ(f.c().EditText(edit), "2,5");
    }
    EXPECT_FALSE(f.c().Options().Stretch);
    EXPECT_TRUE(f.c().Options().SameBorders);
    EXPECT_TRUE(f.c().BorderEditPanelEnabled());
    EXPECT_FALSE(f.c().SameBordersEnabled());
    EXPECT_FALSE(f.c().KeepProportionsEnabled());
    EXPECT_FALSE(f.c().CenterEnabled());
    EXPECT_EQ(f.c().PapersizeText(), "Papiergröße: 21,00 x 29,70 cm");
    EXPECT_EQ(f.c().PrinterNameText(), "Testdrucker");
    EXPECT_FALSE(f.timer->Running());
}

// The limits, with the other margins at 2.5: left 18.4 + right 2.5 leaves 0.1 cm of the 21, while
// 18.5 leaves none and is refused. Bottom 0.6 equals its strip and passes without a question; only
// less than the strip asks. A negative value lies under the strip too, but is refused outright.
TEST(PrintMarginEdits, TypedTextIsAcceptedAskedAboutOrRefused) {
    // The two Asked outcomes show the same question and differ by the answer: Ignore keeps the
    // value, Abort brings the old one back with a beep. Refused shows a message without a beep,
    // BeepRestored beeps without a message. Where the new value is not kept, margin and edit are
    // back at 2.5.
    enum Outcome { Accepted, AskedKept, AskedRestored, Refused, BeepRestored };
    struct Case {
        char separator;
        TMarginEdit edit;
        const char* text;
        Outcome outcome;
        Extended value; // the margin afterwards when kept
        const char* message = nullptr;
    };
    // Strips: left 0.4, right 0.5, top 0.4, bottom 0.6 cm; the paper 21 x 29.7 cm.
    const Case cases[] = {
        {',', opLeftEdit, "1,5", Accepted, 1.5},
        {',', opLeftEdit, " 1,5 ", Accepted, 1.5},
        {',', opLeftEdit, "18,4", Accepted, 18.4},
        {',', opBottomEdit, "0,6", Accepted, 0.6},
        {',', opRightEdit, "1e-1", AskedKept, 0.1},
        {',', opLeftEdit, "0,3", AskedKept, 0.3},
        {',', opTopEdit, "0", AskedRestored, 2.5},
        {',', opLeftEdit, "-1", Refused, 2.5, kNegative},
        {',', opLeftEdit, "-0,1", Refused, 2.5, kNegative},
        {',', opLeftEdit, "18,5", Refused, 2.5, kNoRoom},
        {',', opTopEdit, "40", Refused, 2.5, kNoRoom},
        {',', opLeftEdit, "", BeepRestored, 2.5},
        {',', opLeftEdit, "abc", BeepRestored, 2.5},
        {',', opLeftEdit, "1,5cm", BeepRestored, 2.5},
        {',', opLeftEdit, "nan", BeepRestored, 2.5},
        {',', opLeftEdit, "inf", BeepRestored, 2.5},
        {',', opLeftEdit, "1e99999", BeepRestored, 2.5},
        {',', opLeftEdit, "1.5", BeepRestored, 2.5},
        {',', opLeftEdit, "1,5,", BeepRestored, 2.5},
        {'.', opLeftEdit, "1.5", Accepted, 1.5},
        {'.', opLeftEdit, "1,5", BeepRestored, 2.5},
    };
    for (const Case& c : cases) {
        PrintControllerFixture f(c.separator);
        const std::string what = std::string(c.text) + " in edit " + std::to_string(c.edit);
        f.messages.answers = {c.outcome == AskedKept ? mrIgnore : mrAbort};
        f.c().EditChange(c.edit, c.text);

        const bool kept = c.outcome == Accepted || c.outcome == AskedKept;
        const Extended margin = c.edit == opLeftEdit    ? f.c().Margins().Left
                                : c.edit == opRightEdit ? f.c().Margins().Right
                                : c.edit == opTopEdit   ? f.c().Margins().Top
                                                        : f.c().Margins().Bottom;
        EXPECT_NEAR(margin, c.value, 1e-12) << what;
        // A kept text stays exactly as typed, the blanks in " 1,5 " and the exponent in "1e-1"
        // included; a restored one is written with the separator in use.
        EXPECT_EQ(f.c().EditText(c.edit),
                  kept ? std::string(c.text) : (c.separator == ',' ? "2,5" : "2.5"))
            << what;
        EXPECT_EQ(f.timer->Running(), kept) << what;
        EXPECT_EQ(f.beeps, c.outcome == AskedRestored || c.outcome == BeepRestored ? 1 : 0) << what;
        const bool asked = c.outcome == AskedKept || c.outcome == AskedRestored;
        ASSERT_EQ(f.messages.shown.size(), asked || c.message ? 1u : 0u) << what;
        if (asked) {
            const MessageRequest& q = f.messages.shown[0];
            EXPECT_EQ(q.kind, MessageRequest::Kind::MessageBox) << what;
            EXPECT_EQ(q.caption, "Bestätigung") << what;
            EXPECT_EQ(q.buttons, unsigned{mbAbort | mbIgnore}) << what;
            // rfind from position 0 can match only at the start, so this checks how the question
            // begins and leaves its ending open.
            EXPECT_EQ(q.text.rfind("Achtung, die eingestellten Seitenränder unterschreiten den "
                                   "bedruckbaren Bereich!\r\rKlicken Sie auf Abbrechen",
                                   0),
                      0u)
                << what;
        } else if (c.message) {
            EXPECT_EQ(f.messages.shown[0].text, c.message) << what;
        }
        // The other margins stay.
        for (const TMarginEdit other : {opLeftEdit, opRightEdit, opTopEdit, opBottomEdit}) {
            if (other != c.edit) {
                EXPECT_EQ(f.c().EditText(other), c.separator == ',' ? "2,5" : "2.5") << what;
            }
        }
    }
}

TEST(PrintMarginEdits, SpinsStepByAMillimetreAndStopAtZero) {
    PrintControllerFixture f;
    f.c().SpinUpClick(opLeftEdit);
    EXPECT_EQ(f.c().EditText(opLeftEdit), "2,6");
    EXPECT_NEAR(f.c().Margins().Left, 2.6, 1e-12);
    f.c().SpinDownClick(opRightEdit);
    EXPECT_EQ(f.c().EditText(opRightEdit), "2,4");

    // 0,05 down gives 0, which lies in the strip: the question follows.
    f.messages.answers = {mrIgnore, mrIgnore};
    // Two answers are queued because 0.05 already lies under the 0.4 strip and asks by itself. The
    // step down would give -0.05, which is stopped at 0 and so asked about instead of refused as
    // negative.
    f.c().EditChange(opTopEdit, "0,05");
    f.c().SpinDownClick(opTopEdit);
    EXPECT_EQ(f.c().EditText(opTopEdit), "0");
    EXPECT_EQ(f.c().Margins().Top, 0);
    EXPECT_EQ(f.messages.shown.size(), 2u);
    // Up has no limit of its own; the room beside the right margin (2,4) is the limit.
    f.c().EditChange(opLeftEdit, "18,55");
    // 18.55 + 2.4 = 20.95 still leaves half a millimetre. A step to 18.65 makes 21.05, more than
    // the 21 cm of paper, so the last accepted text comes back.
    f.c().SpinUpClick(opLeftEdit);
    EXPECT_EQ(f.c().EditText(opLeftEdit), "18,55");
    EXPECT_EQ(f.messages.shown.back().text, kNoRoom);
}

TEST(PrintMarginEdits, ThePreviewFollows400MillisecondsAfterTheLastAcceptedChange) {
    PrintControllerFixture f;
    // A copy, to hold against the controller's bitmap once that is drawn anew. samePreview
    // compares row by row, which needs equal sizes, so the zoom must not change in this test.
    const TBitmap before = f.c().PreviewBitmap();
    f.c().EditChange(opLeftEdit, "5");
    f.timer->Advance(300);
    f.c().EditChange(opLeftEdit, "6");
    // A refused change leaves the timer as it runs.
    f.c().EditChange(opLeftEdit, "x");
    // Counted from the "6" at 300 ms. Had that change not restarted the delay, the tick from "5"
    // would come 100 ms into this step; had the refused "x" stopped the timer, none would come
    // with the last millisecond.
    f.timer->Advance(399);
    EXPECT_EQ(f.timer->ticks, 0);
    const auto samePreview = [&] {
        const TBitmap& now = f.c().PreviewBitmap();
        for (int32_t y = 0; y < now.Height(); ++y) {
            if (std::memcmp(now.ScanLine(y), before.ScanLine(y), now.RowBytes()) != 0) {
                return false;
            }
        }
        return true;
    };
    EXPECT_TRUE(samePreview());
    f.timer->Advance(1);
    EXPECT_EQ(f.timer->ticks, 1);
    EXPECT_FALSE(f.timer->Running());
    EXPECT_FALSE(samePreview());
    f.timer->Advance(10000);
    EXPECT_EQ(f.timer->ticks, 1);
}

TEST(PrintMarginEdits, FittingShowsTheComputedMarginsAndLocksTheEdits) {
    PrintControllerFixture f;
    f.c().StretchCheckClick(true);
    EXPECT_FALSE(f.c().BorderEditPanelEnabled());
    EXPECT_TRUE(f.c().SameBordersEnabled());
    EXPECT_TRUE(f.c().KeepProportionsEnabled());
    EXPECT_FALSE(f.c().CenterEnabled());
    // Same margins all round: the widest strip.
    EXPECT_EQ(f.c().EditText(opLeftEdit), "0,6");
    EXPECT_EQ(f.c().EditText(opBottomEdit), "0,6");
    f.c().KeepProportionsCheckClick(true);
    EXPECT_TRUE(f.c().CenterEnabled());
    // Between side margins of 0.6 the picture is 21 - 1.2 = 19.8 cm wide and, at 4:3, 14.85 high,
    // so 29.7 - 0.6 - 14.85 = 14.25 is left below. Centring then shares 0.6 + 14.25 evenly: 7.425
    // above and below.
    EXPECT_EQ(f.c().EditText(opBottomEdit), "14,25");
    f.c().CenterCheckClick(true);
    EXPECT_EQ(f.c().EditText(opTopEdit), "7,425");
    f.c().SameBordersCheckClick(false);
    EXPECT_EQ(f.c().EditText(opLeftEdit), "0,4");
    EXPECT_EQ(f.c().EditText(opRightEdit), "0,5");
    f.c().StretchCheckClick(false);
    EXPECT_TRUE(f.c().BorderEditPanelEnabled());
    // Centring needs Stretch as well as the kept proportions, which are still ticked here.
    EXPECT_FALSE(f.c().CenterEnabled());
    // The margins stay as the fitting left them.
    EXPECT_EQ(f.c().EditText(opLeftEdit), "0,4");
}

TEST(PrintMarginEdits, ZoomStepsByAFifthDownTo0Point4) {
    PrintControllerFixture f;
    EXPECT_EQ(f.c().PreviewBitmap().Height(), 400);
    f.c().aClick();
    EXPECT_EQ(f.c().PreviewBitmap().Height(), 480);
    // At 480 high the page is about 339 wide, more than the box's 300, so there is no room to
    // centre it and it starts at the left edge.
    EXPECT_EQ(f.c().PaintBoxRect().Left, 0);
    f.c().cClick();
    EXPECT_EQ(f.c().Zoom(), 1.0);
    // Portrait: the page fills the height and is centred across.
    EXPECT_EQ(f.c().PaintBoxRect(), Bounds((300 - 283) / 2, 0, 283, 400));
    // In steps of 0.2 three clicks lead from 1.0 to 0.4, so the last two run against the limit.
    // The zoom is compared with a tolerance because such steps are not exact in binary.
    for (int i = 0; i < 5; ++i) {
        f.c().bClick();
    }
    EXPECT_NEAR(f.c().Zoom(), 0.4, 1e-9);
    EXPECT_EQ(f.c().PreviewBitmap().Height(), 160);
}

} // namespace
} // namespace vistrel

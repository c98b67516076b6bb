/*
 * Drives TDidYouKnow without a real window and checks which tip it shows, which number it stores
 * for the next run and how its switches decide whether it shows at all. Tips hands the dialog a
 * factory that builds a FakeTipView, and the view writes what it is told into a Record that
 * outlives it, where the tests read it after Execute. The remaining tests check how tip text is
 * split into lines and what the built-in tips contain.
 */
#include "editor/did_you_know.h"

#include <gtest/gtest.h>

#include "editor/tips.h"

namespace vistrel {
namespace {

// Records what the tip window shows; while "shown" it presses "next" and sets its box as told.
struct FakeTipView final : TipView {
    struct Record {
        int shown = 0;
        std::string caption;
        std::string heading;
        std::vector<std::string> lines;
        bool checkedAtStart = false;
    };

    FakeTipView(Record& record, int nextPresses, std::optional<bool> checkBox)
        : record_(record), nextPresses_(nextPresses), checkBox_(checkBox) {}

    void SetWindowCaption(const std::string& c) override { record_.caption = c; }
    void SetHeading(const std::string& h) override { record_.heading = h; }
    void SetTipFont(const TFont&) override {}
    void SetTipLines(const std::vector<std::string>& l) override { record_.lines = l; }
    void SetShowTipsChecked(bool c) override { checked_ = c; }
    bool ShowTipsChecked() const override { return checked_; }
    void SetOnNextTip(std::function<void()> f) override { next_ = std::move(f); }
    void ShowModal() override {
        ++record_.shown;
        record_.checkedAtStart = checked_;
        for (int i = 0; i < nextPresses_; ++i) {
            next_();
        }
        // An empty checkBox_ leaves the box as the dialog set it; otherwise this is the user's
        // final choice, read back through ShowTipsChecked.
        checked_ = checkBox_.value_or(checked_);
    }

    Record& record_;
    int nextPresses_;
    std::optional<bool> checkBox_;
    bool checked_ = false;
    std::function<void()> next_;
};

struct Tips {
    FakeTipView::Record record;
    int nextPresses = 0;
    std::optional<bool> checkBox;
    // The factory reads nextPresses and checkBox through this when it runs, so a test sets them
    // before Execute and a Tips object must stay where it was built.
    TDidYouKnow dyk{
        [this] { return std::make_unique<FakeTipView>(record, nextPresses, checkBox); }};

    Tips() {
        dyk.Tips = VistrelTips();
        dyk.RandomTips = false;
    }
};

TEST(DidYouKnow, WalksThroughTheTipsAndStartsAgainAfterTheLast) {
    struct Case {
        int32_t startTipNr;
        int nextPresses;
        size_t shownLast;
        int32_t storedAfter;
    };
    // The stored number is one past the tip shown last: from 3 two presses go over 4 to 5 and
    // store 6, while from 24 one press wraps to 0 and stores 1.
    const Case cases[] = {
        {0, 0, 0, 1},
        {24, 0, 24, 25},
        // Stored one past the last: tip 0 again.
        {25, 0, 0, 1},
        {-3, 0, 0, 1},
        {24, 1, 0, 1},
        {3, 2, 5, 6},
    };
    for (const auto& c : cases) {
        Tips t;
        t.dyk.StartTipNr = c.startTipNr;
        t.nextPresses = c.nextPresses;
        EXPECT_TRUE(t.dyk.Execute());
        EXPECT_EQ(t.record.shown, 1);
        EXPECT_EQ(t.record.lines, SplitTipLines(VistrelTips()[c.shownLast])) << c.startTipNr;
        EXPECT_EQ(t.dyk.StartTipNr, c.storedAfter) << c.startTipNr << " +" << c.nextPresses;
        EXPECT_EQ(t.record.caption, "Tipp des Tages");
        EXPECT_EQ(t.record.heading, "Wussten Sie schon...");
    }
}

TEST(DidYouKnow, ShowsOnlyWhenSwitchedOnOrForcedAndTakesTheBoxBack) {
    Tips t;
    t.dyk.ShowTip = false;
    t.dyk.StartTipNr = 7;
    t.dyk.Execute();
    EXPECT_EQ(t.record.shown, 0);
    EXPECT_EQ(t.dyk.StartTipNr, 7);

    // The Help menu forces it; ticking the box there switches tips on again.
    t.dyk.Force = true;
    t.checkBox = true;
    t.dyk.Execute();
    EXPECT_EQ(t.record.shown, 1);
    EXPECT_FALSE(t.record.checkedAtStart);
    EXPECT_TRUE(t.dyk.ShowTip);

    // Without Force the window now appears only because the ticked box switched ShowTip on;
    // unticking it switches tips off again.
    t.dyk.Force = false;
    t.checkBox = false;
    t.dyk.Execute();
    EXPECT_EQ(t.record.shown, 2);
    EXPECT_TRUE(t.record.checkedAtStart);
    EXPECT_FALSE(t.dyk.ShowTip);
}

TEST(DidYouKnow, NumbersTheCaptionWhenAsked) {
    Tips t;
    t.dyk.ShowTipNr = true;
    t.dyk.StartTipNr = 2;
    t.dyk.Execute();
    EXPECT_EQ(t.record.caption, "Tipp des Tages (3 von 25)");
    // A press must renumber the caption too: from index 24 it wraps to index 0, shown as 1.
    t.nextPresses = 1;
    t.dyk.StartTipNr = 24;
    t.dyk.Execute();
    EXPECT_EQ(t.record.caption, "Tipp des Tages (1 von 25)");
}

TEST(DidYouKnow, WithoutTipsTheWindowStaysEmpty) {
    Tips t;
    t.dyk.Tips.clear();
    t.dyk.StartTipNr = 4;
    t.nextPresses = 2;
    t.dyk.Execute();
    EXPECT_EQ(t.record.shown, 1);
    EXPECT_TRUE(t.record.lines.empty());
    EXPECT_EQ(t.dyk.StartTipNr, 0);

    // Random tips out of an empty list: still nothing to show.
    t.dyk.RandomTips = true;
    t.dyk.Execute();
    EXPECT_TRUE(t.record.lines.empty());
}

TEST(DidYouKnow, RandomTipsStartAnywhereInTheList) {
    Tips t;
    t.dyk.RandomTips = true;
    // 100 lies outside the checked range, so the number must be replaced; a shown index of 0 to 24
    // is stored as 1 to 25.
    t.dyk.StartTipNr = 100;
    t.dyk.Execute();
    EXPECT_GE(t.dyk.StartTipNr, 1);
    EXPECT_LE(t.dyk.StartTipNr, 25);
}

TEST(SplitTipLines, SplitsAtCarriageReturns) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(SplitTipLines("eins\r\rzwei"), (Lines{"eins", "", "zwei"}));
    // A carriage return ends a line, so one at the very end adds no empty line, but a second one
    // does.
    EXPECT_EQ(SplitTipLines("eins\r"), (Lines{"eins"}));
    EXPECT_EQ(SplitTipLines("eins\r\r"), (Lines{"eins", ""}));
    EXPECT_EQ(SplitTipLines("\reins"), (Lines{"", "eins"}));
    EXPECT_EQ(SplitTipLines(""), Lines{});
    EXPECT_EQ(SplitTipLines("a\nb"), Lines{"a\nb"});
}

TEST(VistrelTips, TwentyFiveTipsThatNameNoWindowsThings) {
    ASSERT_EQ(VistrelTips().size(), 25u);
    for (const std::string& tip : VistrelTips()) {
        EXPECT_TRUE(tip.starts_with("..")) << tip;
        for (const char* word : {".exe", "Windows"}) {
            EXPECT_EQ(tip.find(word), std::string::npos) << tip;
        }
    }
    // Carriage returns on both sides mean the key hint gets a line of its own once split.
    EXPECT_NE(VistrelTips()[1].find("\rLeertaste - Pause\r"), std::string::npos);
    EXPECT_NE(VistrelTips()[18].find("bei jeder Anmeldung"), std::string::npos);
    EXPECT_NE(VistrelTips()[19].find("im Dateimanager"), std::string::npos);
}

} // namespace
} // namespace vistrel

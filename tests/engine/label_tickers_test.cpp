// The marquee and the blinking label, driven by the fake timer.
#include "engine/labels/label_tickers.h"

#include "tests/support/fake_timer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vistrel {
namespace {

using testing::FakeTimer;

// The ticker is declared last because it is built on the timer and its callback writes to `shown`;
// both must exist before it and outlive it.
struct Marquee {
    FakeTimer timer;
    std::vector<std::string> shown;
    ScrollLabelTicker ticker{timer, [this](const std::string& s) { shown.push_back(s); }};
};

TEST(ScrollLabel, StartsInactiveWithATenthOfASecond) {
    Marquee m;
    EXPECT_FALSE(m.ticker.Active());
    EXPECT_EQ(m.ticker.Interval(), 100);
    m.ticker.SetCaption("abc");
    // Time for a hundred periods passes, yet the only text shown is the one from SetCaption.
    m.timer.Advance(10000);
    EXPECT_EQ(m.shown, std::vector<std::string>{"abc"});
}

TEST(ScrollLabel, MovesOnByOneCharacterPerTick) {
    Marquee m;
    m.ticker.SetCaption("abc");
    m.ticker.SetActive(true);
    m.timer.Advance(500);
    // The first "abc" comes from SetCaption, the other five from the ticks at 100 to 500 ms. The
    // first tick shows the whole text again, and after the last character the text starts over
    // without an empty step.
    EXPECT_EQ(m.shown, (std::vector<std::string>{"abc", "abc", "bc", "c", "abc", "bc"}));
    EXPECT_EQ(m.ticker.Caption(), "abc");
}

TEST(ScrollLabel, IntervalSetsThePeriod) {
    Marquee m;
    m.ticker.SetCaption("ab");
    m.ticker.SetInterval(250);
    m.ticker.SetActive(true);
    // Stops one millisecond short of the period, so the next step proves the exact moment of the
    // tick.
    m.timer.Advance(249);
    EXPECT_EQ(m.shown.size(), 1u);
    m.timer.Advance(1);
    EXPECT_EQ(m.shown.size(), 2u);
    m.timer.Advance(250);
    EXPECT_EQ(m.shown.back(), "b");
    m.ticker.SetInterval(-5); // no period: the marquee stands
    m.timer.Advance(10000);
    EXPECT_EQ(m.shown.size(), 3u);
}

TEST(ScrollLabel, NewTextRestartsAndOffFreezes) {
    Marquee m;
    m.ticker.SetCaption("abc");
    m.ticker.SetActive(true);
    m.timer.Advance(200); // abc, bc
    m.ticker.SetCaption("xyz");
    m.timer.Advance(200);
    // A new caption is shown at once and again in full on the next tick, hence "xyz" twice;
    // without the restart the second one would already be shortened.
    EXPECT_EQ(m.shown, (std::vector<std::string>{"abc", "abc", "bc", "xyz", "xyz", "yz"}));
    m.ticker.SetActive(false);
    m.timer.Advance(1000);
    EXPECT_EQ(m.shown.back(), "yz");
}

TEST(ScrollLabel, CharactersAreWholeLettersAndLeadingBlanksEnterFromTheRight) {
    Marquee m;
    m.ticker.SetCaption("  Dank an Bürger");
    m.ticker.SetActive(true);
    // Entry 0 comes from SetCaption and entry k from tick k, which has dropped k - 1 characters.
    // Entry 12 has lost 11: two blanks, "Dank ", "an " and the B. The ü takes two bytes in UTF-8,
    // so counting bytes would cut it in half.
    m.timer.Advance(100 * 16);
    EXPECT_EQ(m.shown[2], " Dank an Bürger");
    EXPECT_EQ(m.shown[14], "ger");
    EXPECT_EQ(m.shown[13], "rger");
    EXPECT_EQ(m.shown[12], "ürger");
    EXPECT_EQ(m.shown[16], "r");
    m.timer.Advance(100);
    EXPECT_EQ(m.shown.back(), "  Dank an Bürger");

    Marquee empty;
    empty.ticker.SetCaption("");
    empty.ticker.SetActive(true);
    empty.timer.Advance(300);
    // One entry from SetCaption and three from the ticks: an empty text must not stop the ticker
    // or break its wrap-around.
    EXPECT_EQ(empty.shown, (std::vector<std::string>(4, "")));
}

// Stands for the label: the ticker reads and changes `visible` through the two callbacks, so a
// test can look at it or flip it directly.
struct Blinker {
    FakeTimer timer;
    bool visible = true;
    BlinkLabelTicker ticker{timer, [this] { return visible; }, [this](bool v) { visible = v; }};

    // The lengths of the next `count` periods, and the visibility in each.
    std::vector<std::pair<uint32_t, bool>> Periods(int count) {
        std::vector<std::pair<uint32_t, bool>> periods;
        // Ends early once the timer stops, so fewer entries than `count` mean that the blinking
        // has ended.
        for (int i = 0; i < count && timer.Running(); ++i) {
            const uint32_t length = timer.NextTickIn();
            // Noted before time advances, because the tick at the end of the period flips the
            // visibility.
            periods.emplace_back(length, visible);
            timer.Advance(length);
        }
        return periods;
    }
};

TEST(BlinkLabel, BlinksFromTheStartShownASecondHiddenAThird) {
    Blinker b;
    EXPECT_TRUE(b.ticker.Blink());
    EXPECT_EQ(b.ticker.Interval(), 1000);
    b.timer.Advance(999);
    EXPECT_TRUE(b.visible);
    b.timer.Advance(1);
    EXPECT_FALSE(b.visible);
    // The hidden time is a third of the interval in whole milliseconds: 1000 / 3 = 333, so 332 are
    // not enough. For the 500 set below it is 166.
    b.timer.Advance(332);
    EXPECT_FALSE(b.visible);
    b.timer.Advance(1);
    EXPECT_TRUE(b.visible);
    b.ticker.SetInterval(500);
    EXPECT_EQ(b.Periods(4), (std::vector<std::pair<uint32_t, bool>>{
                                {500, true}, {166, false}, {500, true}, {166, false}}));
}

TEST(BlinkLabel, ShortIntervalsNeverLeaveItHidden) {
    Blinker small;
    small.ticker.SetInterval(2);
    // A third of 2 rounds down to 0, and a period of 0 would stop the timer with the label hidden;
    // the hidden time is therefore at least 1 ms.
    EXPECT_EQ(small.Periods(3),
              (std::vector<std::pair<uint32_t, bool>>{{2, true}, {1, false}, {2, true}}));

    // Interval 0 while hidden: back after 1 ms, then it stays.
    Blinker zero;
    zero.timer.Advance(1000);
    ASSERT_FALSE(zero.visible);
    zero.ticker.SetInterval(0);
    zero.timer.Advance(1);
    EXPECT_TRUE(zero.visible);
    EXPECT_FALSE(zero.timer.Running());
    zero.ticker.SetInterval(-30);
    zero.timer.Advance(100000);
    EXPECT_TRUE(zero.visible);
}

TEST(BlinkLabel, OffKeepsTheVisibilityOfThatMoment) {
    Blinker b;
    b.timer.Advance(1000);
    ASSERT_FALSE(b.visible);
    b.ticker.SetBlink(false);
    b.timer.Advance(100000);
    EXPECT_FALSE(b.visible);
    b.ticker.SetBlink(true);
    // Switching on again begins a full hidden period, whatever time went by while it was off.
    b.timer.Advance(333);
    EXPECT_TRUE(b.visible);
}

} // namespace
} // namespace vistrel

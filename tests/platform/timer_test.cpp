// The class library's timer rules, driven through the fake timer (the rules live in the
// shared base, so the Qt timer follows the same ones).
#include "tests/support/fake_timer.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::FakeTimer;

// Counts ticks through a handler that holds this, so a counter must stay where it was built and
// the timer must not be advanced once the counter is gone.
struct TickCounter {
    explicit TickCounter(FakeTimer& timer) {
        timer.SetOnTimer([this] { ++ticks; });
    }
    int ticks = 0;
};

TEST(Timer, NewTimerIsEnabledWithASecondAndRunsOnceItHasAHandler) {
    FakeTimer timer;
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 1000u);
    EXPECT_FALSE(timer.Running());
    TickCounter counter(timer);
    EXPECT_TRUE(timer.Running());
    timer.Advance(999);
    EXPECT_EQ(counter.ticks, 0);
    timer.Advance(1);
    EXPECT_EQ(counter.ticks, 1);
    // The clock goes from 1000 to 3500 ms, which passes the ticks at 2000 and 3000 and makes three
    // in all.
    timer.Advance(2500);
    EXPECT_EQ(counter.ticks, 3);
}

TEST(Timer, ChangingTheIntervalRestartsARunningTimer) {
    FakeTimer timer;
    TickCounter counter(timer);
    timer.Advance(600);
    timer.SetInterval(500); // a full new period from now, not 500 ms after the start
    timer.Advance(499);
    EXPECT_EQ(counter.ticks, 0);
    // The tick comes at 600 + 500 = 1100 ms. Neither the old due time of 1000 nor 500 ms after the
    // start counts.
    timer.Advance(1);
    EXPECT_EQ(counter.ticks, 1);
}

TEST(Timer, SettingTheValuesItAlreadyHasChangesNothing) {
    FakeTimer timer;
    TickCounter counter(timer);
    timer.Advance(600);
    timer.SetInterval(1000);
    timer.SetEnabled(true);
    // 600 + 400 completes the first period of 1000 ms. Had either setter restarted the timer, only
    // 400 ms would have passed and no tick would show.
    timer.Advance(400);
    EXPECT_EQ(counter.ticks, 1);
}

TEST(Timer, IntervalZeroAndDisabledNeverFire) {
    FakeTimer timer;
    TickCounter counter(timer);
    timer.SetInterval(0);
    EXPECT_FALSE(timer.Running());
    timer.Advance(100000);
    EXPECT_EQ(counter.ticks, 0);

    timer.SetInterval(100);
    // Half of the period passes and is then lost: after the timer is enabled again the tick needs
    // 100 ms, not the remaining 50.
    timer.Advance(50);
    timer.SetEnabled(false);
    timer.Advance(100000);
    EXPECT_EQ(counter.ticks, 0);
    timer.SetEnabled(true); // a full period from here
    timer.Advance(99);
    EXPECT_EQ(counter.ticks, 0);
    timer.Advance(1);
    EXPECT_EQ(counter.ticks, 1);
}

TEST(Timer, AHandlerThatChangesTheIntervalStartsTheNewPeriodAtItsTick) {
    FakeTimer timer;
    std::vector<uint32_t> periods;
    timer.SetInterval(300);
    timer.SetOnTimer([&] {
        periods.push_back(timer.Interval());
        timer.SetInterval(timer.Interval() == 300 ? 100 : 300);
    });
    // The ticks fall at 300, 400 and 700 ms. The third handler call sets the interval back to 100,
    // so at 750 ms there are 50 ms left.
    timer.Advance(300 + 100 + 300 + 50);
    EXPECT_EQ(periods, (std::vector<uint32_t>{300, 100, 300}));
    EXPECT_EQ(timer.NextTickIn(), 50u);
}

TEST(Timer, AHandlerThatStopsTheTimerEndsTheTicks) {
    FakeTimer timer;
    int ticks = 0;
    timer.SetInterval(10);
    timer.SetOnTimer([&] {
        if (++ticks == 2) {
            timer.SetEnabled(false);
        }
    });
    // The ticks come at 10 and 20 ms. The second one disables the timer inside its own handler, so
    // the remaining 980 ms of the same call must bring no more.
    timer.Advance(1000);
    EXPECT_EQ(ticks, 2);
}

} // namespace
} // namespace vistrel

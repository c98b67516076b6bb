// Transitions: every effect ends with exactly the new picture, the plans have the steps and
// geometry of each effect, and the executor paces each step by the tick clock.
#include "engine/show/transitions.h"

#include "platform/random.h"
#include "tests/support/fake_tick_clock.h"

#include <gtest/gtest.h>

#include <vector>

namespace vistrel {
namespace {

using testing::FakeTickClock;

// A plain pixel grid: the target shows `old` and copies from `picture`.
struct Grid {
    // The multiplier is odd, so i * 2654435761 modulo 2^32 differs for each index and no two
    // pixels of a grid are alike: a copy shifted by one row or column shows. Seeds 1 and 7 make
    // two grids differ at every position, so a row that was not copied shows too.
    Grid(int32_t w, int32_t h, uint32_t seed) : W(w), H(h), px(static_cast<size_t>(w) * h) {
        for (size_t i = 0; i < px.size(); ++i) {
            px[i] = static_cast<uint32_t>(i) * 2654435761u + seed;
        }
    }
    uint32_t& at(int32_t x, int32_t y) { return px[static_cast<size_t>(y) * W + x]; }
    uint32_t at(int32_t x, int32_t y) const { return px[static_cast<size_t>(y) * W + x]; }
    int32_t W, H;
    std::vector<uint32_t> px;
};

// Carries out the copies on real pixels. It keeps references to both grids, so they must outlive
// it, and the caller reads the result from its own screen grid.
class GridTarget final : public BlitTarget {
public:
    GridTarget(const Grid& picture, Grid& screen) : picture_(picture), screen_(screen) {}

    void CopyRect(const TRect& s, TPoint d) override {
        ++copies;
        // Empty rectangles count as failures as well as those that reach outside, so a plan has to
        // leave out a copy with no rows or columns instead of passing it on.
        const bool inside = s.Left >= 0 && s.Top >= 0 && s.Right <= picture_.W &&
                            s.Bottom <= picture_.H && s.Left < s.Right && s.Top < s.Bottom &&
                            d.X >= 0 && d.Y >= 0 && d.X + s.Width() <= screen_.W &&
                            d.Y + s.Height() <= screen_.H;
        if (!inside) {
            ADD_FAILURE() << "copy outside the picture: " << s.Left << "," << s.Top << ","
                          << s.Right << "," << s.Bottom << " to " << d.X << "," << d.Y;
            // Leaves before the pixel loops, because at() indexes the vector without a bounds
            // check.
            return;
        }
        for (int32_t y = 0; y < s.Height(); ++y) {
            for (int32_t x = 0; x < s.Width(); ++x) {
                screen_.at(d.X + x, d.Y + y) = picture_.at(s.Left + x, s.Top + y);
            }
        }
    }

    long copies = 0;

private:
    const Grid& picture_;
    Grid& screen_;
};

// Records every copy and the tick count at which it came.
class RecordingTarget final : public BlitTarget {
public:
    // Without a clock the times stay empty and just the copies are kept.
    explicit RecordingTarget(const FakeTickClock* clock = nullptr) : clock_(clock) {}
    void CopyRect(const TRect& source, TPoint dest) override {
        copies.push_back(BlendCopy{source, dest});
        if (clock_) {
            // Reads the field itself, which does not count as a reading and so does not move the
            // time being measured.
            times.push_back(clock_->now);
        }
    }
    std::vector<BlendCopy> copies;
    std::vector<uint32_t> times;

private:
    const FakeTickClock* clock_;
};

// Lays out a plan as the executor should play it: the steps in order, then the whole picture at
// 0,0 if the plan asks for it.
std::vector<BlendCopy> AllCopies(const BlendPlan& plan) {
    std::vector<BlendCopy> all;
    for (const BlendStep& step : plan.Steps) {
        all.insert(all.end(), step.begin(), step.end());
    }
    if (plan.CopyWhole) {
        all.push_back(BlendCopy{Rect(0, 0, plan.Width, plan.Height), TPoint{0, 0}});
    }
    return all;
}

// 1 and 19 have fewer rows than the 20 line passes, 159 and 160 lie on either side of the first
// stripe height above 0, and 331 gives the slides 330 / 30 = 11 rows a step.
const int32_t kHeights[] = {1, 19, 159, 160, 161, 331, 600};
const int32_t kWidths[] = {1, 37, 321};

TEST(Transitions, EveryEffectEndsWithExactlyTheNewPicture) {
    // Starts 4096 ticks before the counter wraps, so the wrap falls among these runs and the
    // pacing has to get past it.
    FakeTickClock clock(0xFFFFF000u, 3);
    for (int effect = 0; effect <= 12; ++effect) {
        for (int32_t h : kHeights) {
            for (int32_t w : kWidths) {
                const Grid picture(w, h, 1);
                Grid screen(w, h, 7);
                GridTarget target(picture, screen);
                // Effect 1 chooses by RandSeed. Setting it from the size makes each run repeatable
                // while different sizes start from different seeds.
                RandSeed = static_cast<uint32_t>(h * 31 + w);
                Blend(w, h, target, static_cast<uint8_t>(effect));
                ASSERT_EQ(screen.px, picture.px) << "effect " << effect << ", " << w << "x" << h;
            }
        }
    }
}

TEST(Transitions, EffectsAbove12DrawNothing) {
    FakeTickClock clock(0, 1);
    // 13 is the first number past the effects, 255 the largest a uint8_t holds.
    for (int effect : {13, 14, 200, 255}) {
        const Grid picture(37, 160, 1);
        Grid screen(37, 160, 7);
        // A copy of its own, since the target writes into screen by reference.
        const Grid before = screen;
        GridTarget target(picture, screen);
        Blend(37, 160, target, static_cast<uint8_t>(effect));
        EXPECT_EQ(target.copies, 0);
        EXPECT_EQ(screen.px, before.px);
    }
    EXPECT_EQ(clock.readings, 0);
}

TEST(Transitions, EffectZeroAndFlatStripesCopyTheWholePictureWithoutSteps) {
    FakeTickClock clock(0, 1);
    const std::vector<BlendCopy> whole = {BlendCopy{Rect(0, 0, 50, 159), TPoint{0, 0}}};
    RecordingTarget none;
    BlendNone(50, 159, none);
    EXPECT_EQ(none.copies, whole);
    // Below 160 rows the stripes would have height 0.
    for (int effect : {4, 5, 12}) {
        // With 159 rows (159 / 80) / 2 = 1 / 2 = 0 in whole numbers; 160 rows give 2 / 2 = 1, the
        // first height with real stripes.
        RecordingTarget target;
        Blend(50, 159, target, static_cast<uint8_t>(effect));
        EXPECT_EQ(target.copies, whole) << effect;
    }
    EXPECT_EQ(clock.readings, 0); // nothing was paced
}

TEST(Transitions, LinesAndColumnsComeInTwentyPasses) {
    for (int32_t h : {19, 160, 331}) {
        const int32_t w = 45;
        for (int effect : {2, 3, 6, 7}) {
            const bool columns = effect >= 6;
            const bool backward = effect == 3 || effect == 7;
            const int32_t extent = columns ? w : h;
            const BlendPlan plan = MakeBlendPlan(static_cast<uint8_t>(effect), w, h);
            // Stops the test here on a wrong count, as the loop below indexes 20 steps.
            ASSERT_EQ(plan.Steps.size(), 20u);
            EXPECT_TRUE(plan.CopyWhole);
            for (int i = 0; i < 20; ++i) {
                const int32_t p = backward ? 19 - i : i;
                std::vector<BlendCopy> expected;
                // Pass p takes every 20th line from p on. With w = 45, pass 4 copies columns 4, 24
                // and 44, pass 5 columns 5 and 25. With h = 19, pass 19 has no line, yet its empty
                // step stays in the plan.
                for (int32_t at = p; at < extent; at += 20) {
                    const TRect r = columns ? Bounds(at, 0, 1, h) : Bounds(0, at, w, 1);
                    expected.push_back(BlendCopy{r, TPoint{r.Left, r.Top}});
                }
                EXPECT_EQ(plan.Steps[i], expected) << effect << " pass " << p << " h " << h;
            }
        }
    }
    // Lower than 20 rows: pass p copies line p alone, and the last pass nothing.
    const BlendPlan low = MakeBlendPlan(2, 8, 19);
    EXPECT_EQ(low.Steps[5], (BlendStep{BlendCopy{Bounds(0, 5, 8, 1), TPoint{0, 5}}}));
    EXPECT_TRUE(low.Steps[19].empty());
}

TEST(Transitions, SlidesTakeThirtyStepsFromTheirEdge) {
    // One less than each size divides by 30, which gives whole steps of 2 columns and 11 rows.
    // Step 30 therefore reaches 60 and 330, one line short, and the final copy completes the
    // picture.
    const int32_t w = 61, h = 331;
    const BlendPlan top = MakeBlendPlan(8, w, h);
    const BlendPlan bottom = MakeBlendPlan(9, w, h);
    const BlendPlan left = MakeBlendPlan(10, w, h);
    const BlendPlan right = MakeBlendPlan(11, w, h);
    for (const BlendPlan* plan : {&top, &bottom, &left, &right}) {
        ASSERT_EQ(plan->Steps.size(), 30u);
        EXPECT_TRUE(plan->CopyWhole);
    }
    // h = (330 * i) div 30 = 11 i; w = (60 * i) div 30 = 2 i.
    for (int32_t i : {1, 15, 30}) {
        const int32_t dh = 11 * i, dw = 2 * i;
        // At i = 15, dh is 165: the picture's rows 166 to 330 stand at the top of the screen, so
        // its lower edge enters first and the picture moves down.
        EXPECT_EQ(top.Steps[i - 1], (BlendStep{{Rect(0, h - dh, w, h), TPoint{0, 0}}}));
        // The reverse: the picture's top rows appear at the lower edge of the screen and move up
        // as dh grows.
        EXPECT_EQ(bottom.Steps[i - 1], (BlendStep{{Rect(0, 0, w, dh), TPoint{0, h - dh}}}));
        EXPECT_EQ(left.Steps[i - 1], (BlendStep{{Rect(w - dw, 0, w, h), TPoint{0, 0}}}));
        EXPECT_EQ(right.Steps[i - 1], (BlendStep{{Rect(0, 0, dw, h), TPoint{w - dw, 0}}}));
    }
    // One row high: every step uncovers nothing; the final copy shows the picture.
    const BlendPlan flat = MakeBlendPlan(8, w, 1);
    ASSERT_EQ(flat.Steps.size(), 30u);
    for (const BlendStep& step : flat.Steps) {
        EXPECT_TRUE(step.empty());
    }
    EXPECT_TRUE(flat.CopyWhole);
    // 19 rows: (18 * 1) div 30 = 0 at first, (18 * 2) div 30 = 1 next.
    const BlendPlan low = MakeBlendPlan(9, w, 19);
    EXPECT_TRUE(low.Steps[0].empty());
    EXPECT_EQ(low.Steps[1], (BlendStep{{Rect(0, 0, w, 1), TPoint{0, 18}}}));
}

// The first row of each step's copies, in order.
std::vector<int32_t> StripeRows(const BlendPlan& plan) {
    std::vector<int32_t> rows;
    for (const BlendStep& step : plan.Steps) {
        // An empty step gives -1, which no real row can be, so it keeps its place in the sequence.
        // A second copy in a step is not seen, so this suits effects 4 and 5 but not 12.
        rows.push_back(step.empty() ? -1 : step.front().Source.Top);
    }
    return rows;
}

// Both ends are included, and the sign of by sets the direction: Range(158, 2, -2) gives 158, 156,
// ..., 2. by must not be 0, or the loop may not end.
std::vector<int32_t> Range(int32_t from, int32_t to, int32_t by) {
    std::vector<int32_t> v;
    for (int32_t y = from; by > 0 ? y <= to : y >= to; y += by) {
        v.push_back(y);
    }
    return v;
}

// Takes a by value, so the caller's list stays as it was while this copy is extended.
std::vector<int32_t> Join(std::vector<int32_t> a, const std::vector<int32_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(Transitions, StripesOfOnePixelAt160Rows) {
    const BlendPlan down = MakeBlendPlan(4, 10, 160);
    // The even rows go down the screen, then the odd rows come back up from 159: 80 + 80 = 160
    // steps, each row once.
    EXPECT_EQ(StripeRows(down), Join(Range(0, 158, 2), Range(159, 1, -2)));
    EXPECT_TRUE(down.CopyWhole);
    EXPECT_EQ(down.Steps[0], (BlendStep{{Bounds(0, 0, 10, 1), TPoint{0, 0}}}));

    // Effect 5 starts below the picture (nothing to copy) and never reaches row 0.
    const BlendPlan up = MakeBlendPlan(5, 10, 160);
    // The even rows run up from 158 to 2 and the odd rows then run down from 1 to 159. Row 0 is
    // left over, so the plan needs the whole copy at the end.
    EXPECT_EQ(StripeRows(up), Join(Join({-1}, Range(158, 2, -2)), Range(1, 159, 2)));
    EXPECT_TRUE(up.CopyWhole);
}

TEST(Transitions, StripesCoverTheRowsAsTheirRulesSay) {
    for (int32_t h : {160, 161, 331, 600, 799}) {
        // The stripe height in whole numbers: 331 / 80 = 4 gives 2, 600 / 80 = 7 gives 3, 799 / 80
        // = 9 gives 4.
        const int32_t s = (h / 80) / 2;
        for (int effect : {4, 5, 12}) {
            const BlendPlan plan = MakeBlendPlan(static_cast<uint8_t>(effect), 7, h);
            std::vector<int> copied(static_cast<size_t>(h), 0);
            for (const BlendStep& step : plan.Steps) {
                // Effect 12 works from both ends at once, so a step may hold one stripe from each.
                ASSERT_LE(step.size(), effect == 12 ? 2u : 1u);
                for (const BlendCopy& c : step) {
                    EXPECT_EQ(c.Source.Left, 0);
                    EXPECT_EQ(c.Source.Right, 7);
                    // A stripe cut off by the edge of the picture may be lower than s.
                    EXPECT_LE(c.Source.Height(), s);
                    EXPECT_EQ(c.Dest, (TPoint{0, c.Source.Top}));
                    for (int32_t y = c.Source.Top; y < c.Source.Bottom; ++y) {
                        ++copied[y];
                    }
                }
            }
            // Effects 4 and 12 copy every row once. Effect 5 copies no row twice and leaves
            // at most a top band of s rows to the final copy: its top stripe exactly when
            // 2s divides the height.
            int32_t band = 0;
            // Counts the untouched rows at the top. The check below then wants exactly one copy of
            // each row beneath them, which catches both gaps and repeats.
            while (band < h && copied[band] == 0) {
                ++band;
            }
            for (int32_t y = band; y < h; ++y) {
                ASSERT_EQ(copied[y], 1) << "effect " << effect << " h " << h << " row " << y;
            }
            if (effect == 5) {
                EXPECT_LE(band, s);
                // With 600 rows s is 3 and 600 % 6 = 0, so a full stripe of 3 rows is left. With
                // 331 rows s is 2 and 331 % 4 = 3, so the band is lower than 2.
                EXPECT_EQ(band == s, h % (2 * s) == 0) << h;
            } else {
                EXPECT_EQ(band, 0) << "effect " << effect << " h " << h;
            }
            // Effect 12 has already covered every row, so it needs no whole copy.
            EXPECT_EQ(plan.CopyWhole, effect != 12);
        }
    }
    // About 200 steps on a screen 600 rows high; effect 12 about half of that.
    EXPECT_EQ(MakeBlendPlan(4, 7, 600).Steps.size(), 200u);
    EXPECT_EQ(MakeBlendPlan(5, 7, 600).Steps.size(), 200u);
    EXPECT_EQ(MakeBlendPlan(12, 7, 600).Steps.size(), 101u);
}

TEST(Transitions, BothEndsAt160RowsTakes81Steps) {
    const BlendPlan plan = MakeBlendPlan(12, 10, 160);
    ASSERT_EQ(plan.Steps.size(), 81u);
    // u runs 0, 2, ..., 160 and l 161, 159, ..., 1; rows 160 and 161 lie below the picture.
    for (int32_t k = 0; k < 81; ++k) {
        BlendStep expected;
        // Step 0 has rows 0 and 161, so one copy; step 40 has 80 and 81, where the two runs pass
        // each other; step 80 has 160 and 1, again one copy. The downward stripe comes first in a
        // step.
        for (int32_t y : {2 * k, 161 - 2 * k}) {
            if (y < 160) {
                expected.push_back(BlendCopy{Bounds(0, y, 10, 1), TPoint{0, y}});
            }
        }
        EXPECT_EQ(plan.Steps[k], expected) << k;
    }
    EXPECT_FALSE(plan.CopyWhole);
}

TEST(Transitions, TheExecutorCopiesThePlanInOrder) {
    FakeTickClock clock(0, 1);
    // One effect of each kind: lines, single stripes, a slide, and stripes from both ends without
    // a final whole copy.
    for (int effect : {2, 5, 9, 12}) {
        RecordingTarget target;
        Blend(33, 331, target, static_cast<uint8_t>(effect));
        EXPECT_EQ(target.copies, AllCopies(MakeBlendPlan(static_cast<uint8_t>(effect), 33, 331)));
    }
}

TEST(Transitions, EveryStepLastsAtLeastTenMillisecondsAcrossAWrapOfTheCounter) {
    // Effect 2 on 20 rows: each step copies exactly one line, so copy k starts step k.
    FakeTickClock clock(0xFFFFFF80u, 1);
    RecordingTarget target(&clock);
    Blend(5, 20, target, 2);
    ASSERT_EQ(target.copies.size(), 21u); // 20 steps and the whole picture
    bool wrapped = false;
    for (size_t k = 1; k < target.times.size(); ++k) {
        // The difference has to be taken modulo 2^32: from 0xFFFFFFFA to 0x00000004 is ten ticks,
        // though the later number is smaller.
        EXPECT_GE(TicksSince(target.times[k - 1], target.times[k]), BlendStepTime) << k;
        wrapped = wrapped || target.times[k] < target.times[k - 1];
    }
    // Makes sure the run did cross the wrap; otherwise the checks above would not have tested it.
    EXPECT_TRUE(wrapped);
}

TEST(Transitions, WaitStepTimeWaitsAcrossTheWrap) {
    // With a step of 0 the reading taken by StartStepTimer leaves the clock where it is, so the
    // start is exactly 0xFFFFFFFB.
    FakeTickClock clock(0xFFFFFFFBu, 0);
    StartStepTimer();
    // From here each reading moves the time on by one; with a step of 0 the wait would not end.
    clock.step = 1;
    WaitStepTime(10);
    // The reading that ended the wait was 0x00000005, ten after the start.
    EXPECT_EQ(clock.now, 6u);
    // The wait does not restart the timer: this reading is 6, eleven ticks after the same start,
    // so it returns at once.
    WaitStepTime(10); // already over: one reading
    EXPECT_EQ(clock.now, 7u);
}

TEST(Transitions, BlendRandomFromSeedZeroPicksEffectOneWhichPicksEffectTwo) {
    FakeTickClock clock(0, 5);
    RandSeed = 0;
    // Seed 1: (1 * 12) >> 32 = 0, effect 1. Seed 134775814: (134775814 * 10) >> 32 = 0,
    // effect 2.
    RecordingTarget target;
    BlendRandom(40, 200, target);
    // Exactly two numbers were drawn, 0 to 1 and then 1 to 134775814; a further draw would have
    // moved the seed on.
    EXPECT_EQ(RandSeed, 134775814u);
    EXPECT_EQ(target.copies, AllCopies(MakeBlendPlan(2, 40, 200)));
}

} // namespace
} // namespace vistrel

/*
 * Turns an effect number and a picture size into a list of copy steps and plays that list onto a
 * target. MakeBlendPlan hands a PlanBuilder by value to one function per effect, which queues
 * clipped copies and moves the finished plan out; nothing is drawn until RunBlendPlan replays it.
 * Pacing goes through StepStart, one tick count shared by every transition, so two running at once
 * would disturb each other's timing.
 */
#include "engine/show/transitions.h"

#include <algorithm>
#include <utility>

#include "platform/random.h"
#include "platform/tick_clock.h"

namespace vistrel {

namespace {

// The tick count at the start of the current step.
uint32_t StepStart = 0;

// Collects the copies of a plan, clipped to the picture; a copy that lies wholly outside
// it is dropped (it would draw nothing visible).
class PlanBuilder {
public:
    PlanBuilder(int32_t width, int32_t height) {
        plan_.Width = std::max(width, 0);
        plan_.Height = std::max(height, 0);
    }

    int32_t W() const { return plan_.Width; }
    int32_t H() const { return plan_.Height; }

    void BeginStep() { plan_.Steps.emplace_back(); }

    // BeginStep must have run first, since the copy joins the last step. Whatever clipping cuts
    // off at the left or top also moves the target point: at height 500, a stripe of rows -1 to 1
    // becomes rows 0 to 1, drawn at row 0.
    void Copy(TRect source, TPoint dest) {
        const TRect clipped{std::max(source.Left, 0), std::max(source.Top, 0),
                            std::min(source.Right, W()), std::min(source.Bottom, H())};
        if (clipped.Left >= clipped.Right || clipped.Top >= clipped.Bottom) {
            return;
        }
        dest.X += clipped.Left - source.Left;
        dest.Y += clipped.Top - source.Top;
        plan_.Steps.back().push_back(BlendCopy{clipped, dest});
    }

    // A copy to the same place of the target.
    void CopyInPlace(TRect r) { Copy(r, TPoint{r.Left, r.Top}); }

    BlendPlan Finish(bool copyWhole) {
        plan_.CopyWhole = copyWhole;
        return std::move(plan_);
    }

private:
    BlendPlan plan_;
};

// The stripe height of effects 4, 5 and 12: 0 below 160 pixels, 1 up to 319, and so on.
int32_t StripeHeight(int32_t height) {
    // Callers must catch a 0 before looping: their positions advance by multiples of it and would
    // never reach the end.
    return (height / 80) / 2;
}

BlendPlan BlendNonePlan(PlanBuilder b) {
    return b.Finish(true);
}

// Effects 2, 3, 6, 7: 20 passes over every 20th line or column.
BlendPlan BlendLines(PlanBuilder b, bool columns, bool backward) {
    const int32_t extent = columns ? b.W() : b.H();
    for (int32_t i = 0; i < 20; ++i) {
        const int32_t p = backward ? 19 - i : i;
        b.BeginStep();
        // The bound takes in the last, partly filled group of 20, and the test below drops
        // positions past the end: with 45 lines, pass 3 copies 3, 23 and 43, pass 5 only 5 and 25.
        for (int32_t j = 0; j <= extent / 20; ++j) {
            const int32_t at = p + 20 * j;
            if (at < extent) {
                b.CopyInPlace(columns ? Bounds(at, 0, 1, b.H()) : Bounds(0, at, b.W(), 1));
            }
        }
    }
    return b.Finish(true);
}

BlendPlan BlendLinesForward(PlanBuilder b) {
    return BlendLines(std::move(b), false, false);
}
BlendPlan BlendLinesBackward(PlanBuilder b) {
    return BlendLines(std::move(b), false, true);
}
BlendPlan BlendColumnsForward(PlanBuilder b) {
    return BlendLines(std::move(b), true, false);
}
BlendPlan BlendColumnsBackward(PlanBuilder b) {
    return BlendLines(std::move(b), true, true);
}

BlendPlan BlendStripesDownUp(PlanBuilder b) {
    const int32_t s = StripeHeight(b.H());
    if (s == 0) {
        return b.Finish(true);
    }
    int32_t y = 0;
    for (; y < b.H(); y += 2 * s) {
        b.BeginStep();
        b.CopyInPlace(Bounds(0, y, b.W(), s));
    }
    // One stripe back from where the downward pass stopped lies a gap: at height 600 with 3-row
    // stripes, 0 to 594 are followed by 597 back to 3.
    for (y -= s; y > 0; y -= 2 * s) {
        b.BeginStep();
        b.CopyInPlace(Bounds(0, y, b.W(), s));
    }
    return b.Finish(true);
}

BlendPlan BlendStripesUpDown(PlanBuilder b) {
    const int32_t s = StripeHeight(b.H());
    if (s == 0) {
        return b.Finish(true);
    }
    int32_t y = b.H();
    // The first stripe starts at the bottom edge and is clipped away, yet its empty step is still
    // paced. At height 600 this pass draws 594 up to 6 and the next 3 to 597, so rows 0 to 2
    // arrive only with the whole copy.
    for (; y > 0; y -= 2 * s) {
        b.BeginStep();
        b.CopyInPlace(Bounds(0, y, b.W(), s));
    }
    for (y += s; y < b.H(); y += 2 * s) {
        b.BeginStep();
        b.CopyInPlace(Bounds(0, y, b.W(), s));
    }
    return b.Finish(true);
}

// The width or height uncovered by step i of 30 of a slide.
int32_t SlideExtent(int32_t extent, int32_t i) {
    // For 600 rows this gives 19 at step 1 and 599 at step 30, so the last row is left to the
    // final whole copy. The product is 64-bit so that large sizes cannot overflow.
    return static_cast<int32_t>((static_cast<int64_t>(extent - 1) * i) / 30);
}

enum class SlideFrom { Top, Bottom, Left, Right };

BlendPlan BlendSlide(PlanBuilder b, SlideFrom from) {
    const int32_t W = b.W();
    const int32_t H = b.H();
    for (int32_t i = 1; i <= 30; ++i) {
        b.BeginStep();
        switch (from) {
        case SlideFrom::Top: {
            const int32_t h = SlideExtent(H, i);
            // The picture's lowest h rows land at the top, so it appears to move down with its
            // bottom edge leading.
            b.Copy(Rect(0, H - h, W, H), TPoint{0, 0});
            break;
        }
        case SlideFrom::Bottom: {
            const int32_t h = SlideExtent(H, i);
            b.Copy(Rect(0, 0, W, h), TPoint{0, H - h});
            break;
        }
        case SlideFrom::Left: {
            const int32_t w = SlideExtent(W, i);
            b.Copy(Rect(W - w, 0, W, H), TPoint{0, 0});
            break;
        }
        case SlideFrom::Right: {
            const int32_t w = SlideExtent(W, i);
            b.Copy(Rect(0, 0, w, H), TPoint{W - w, 0});
            break;
        }
        }
    }
    return b.Finish(true);
}

BlendPlan BlendSlideFromTop(PlanBuilder b) {
    return BlendSlide(std::move(b), SlideFrom::Top);
}
BlendPlan BlendSlideFromBottom(PlanBuilder b) {
    return BlendSlide(std::move(b), SlideFrom::Bottom);
}
BlendPlan BlendSlideFromLeft(PlanBuilder b) {
    return BlendSlide(std::move(b), SlideFrom::Left);
}
BlendPlan BlendSlideFromRight(PlanBuilder b) {
    return BlendSlide(std::move(b), SlideFrom::Right);
}

// Even stripes come in from the top, odd ones from the bottom; together they cover every
// row, so no final copy follows.
BlendPlan BlendStripesBothEnds(PlanBuilder b) {
    const int32_t s = StripeHeight(b.H());
    if (s == 0) {
        return b.Finish(true);
    }
    int32_t u = 0;
    int32_t l = b.H() - b.H() % s;
    // Since u takes the even stripes, l must start on an odd one. At height 600, l is 600, which
    // is stripe 200, so it moves to 603; that stripe is clipped away and 597 down to 3 follow.
    if ((l / s) % 2 == 0) {
        l += s;
    }
    while (u < b.H() || l >= 0) {
        b.BeginStep();
        b.CopyInPlace(Bounds(0, u, b.W(), s));
        b.CopyInPlace(Bounds(0, l, b.W(), s));
        u += 2 * s;
        l -= 2 * s;
    }
    return b.Finish(false);
}

} // namespace

BlendPlan MakeBlendPlan(uint8_t Effect, int32_t Width, int32_t Height) {
    PlanBuilder b(Width, Height);
    switch (Effect) {
    case 0:
        return BlendNonePlan(std::move(b));
    case 2:
        return BlendLinesForward(std::move(b));
    case 3:
        return BlendLinesBackward(std::move(b));
    case 4:
        return BlendStripesDownUp(std::move(b));
    case 5:
        return BlendStripesUpDown(std::move(b));
    case 6:
        return BlendColumnsForward(std::move(b));
    case 7:
        return BlendColumnsBackward(std::move(b));
    case 8:
        return BlendSlideFromTop(std::move(b));
    case 9:
        return BlendSlideFromBottom(std::move(b));
    case 10:
        return BlendSlideFromLeft(std::move(b));
    case 11:
        return BlendSlideFromRight(std::move(b));
    case 12:
        return BlendStripesBothEnds(std::move(b));
    default:
        return b.Finish(false);
    }
}

void RunBlendPlan(const BlendPlan& Plan, BlitTarget& Target) {
    for (const BlendStep& step : Plan.Steps) {
        // Started before the copies so that drawing time counts towards the step; a step that
        // draws for longer gets no extra wait.
        StartStepTimer();
        for (const BlendCopy& copy : step) {
            Target.CopyRect(copy.Source, copy.Dest);
        }
        WaitStepTime(BlendStepTime);
    }
    // This copy does not pass through the builder's clipping, so empty pictures are kept out here.
    if (Plan.CopyWhole && Plan.Width > 0 && Plan.Height > 0) {
        Target.CopyRect(Rect(0, 0, Plan.Width, Plan.Height), TPoint{0, 0});
    }
}

void Blend(int32_t Width, int32_t Height, BlitTarget& Target, uint8_t Effect) {
    if (Effect == 1) {
        // BlendRandomPattern: one of the effects 2 to 11.
        Blend(Width, Height, Target, static_cast<uint8_t>(Random(10) + 2));
        return;
    }
    RunBlendPlan(MakeBlendPlan(Effect, Width, Height), Target);
}

void BlendNone(int32_t Width, int32_t Height, BlitTarget& Target) {
    Blend(Width, Height, Target, 0);
}

// A draw of 1 makes Blend draw again among 2 to 11. With even draws each of those has 11 chances
// in 120, and effect 12 has 10.
void BlendRandom(int32_t Width, int32_t Height, BlitTarget& Target) {
    Blend(Width, Height, Target, static_cast<uint8_t>(Random(BlendEffectCount) + 1));
}

void StartStepTimer() {
    StepStart = GetTickCount();
}

void WaitStepTime(int32_t Milliseconds) {
    while (TicksSince(StepStart, GetTickCount()) < Milliseconds) {
    }
}

} // namespace vistrel

#pragma once
// Transitions: bring a finished picture onto a target step by step (lines, columns,
// stripes or a sliding edge). Each effect is first made into a plan from the picture's
// size alone; one executor then copies the plan's steps to the target, pacing every step
// to 10 ms by the tick clock in a busy wait, on the calling thread, handling no input.
//
// Effects: 0 whole picture at once, 1 one of 2 to 11 at random, 2/3 lines forward and
// backward, 4 stripes down then up, 5 stripes up then down, 6/7 columns forward and
// backward, 8 to 11 slides from top, bottom, left and right, 12 stripes from both ends.
// Higher effects draw nothing.

#include <cstdint>
#include <vector>

#include "platform/types.h"

namespace vistrel {

// Where a transition draws: copies a part of the finished picture to a place of the
// target. The copies of a plan always lie inside the picture.
class BlitTarget {
public:
    virtual ~BlitTarget() = default;
    virtual void CopyRect(const TRect& source, TPoint dest) = 0;
};

struct BlendCopy {
    TRect Source;
    TPoint Dest;
    friend bool operator==(const BlendCopy&, const BlendCopy&) = default;
};

using BlendStep = std::vector<BlendCopy>;

struct BlendPlan {
    int32_t Width = 0;
    int32_t Height = 0;
    // Each step is paced to BlendStepTime; a step may copy nothing.
    std::vector<BlendStep> Steps;
    // After the steps, the whole picture once more, unpaced.
    bool CopyWhole = false;
};

constexpr int32_t BlendStepTime = 10;
constexpr uint8_t BlendEffectCount = 12; // effects 1 to 12 are the random ones

// The plan of an effect for a picture of this size. Effect 1 (a random choice) and effects
// above 12 give an empty plan; a negative size counts as 0.
BlendPlan MakeBlendPlan(uint8_t Effect, int32_t Width, int32_t Height);

// Copies the plan's steps to the target, each step paced, then the whole picture if the
// plan asks for it.
void RunBlendPlan(const BlendPlan& Plan, BlitTarget& Target);

// Draws a picture of this size onto the target with the effect.
void Blend(int32_t Width, int32_t Height, BlitTarget& Target, uint8_t Effect);
// Effect 0: the whole picture in one copy.
void BlendNone(int32_t Width, int32_t Height, BlitTarget& Target);
// One of the effects 1 to 12, drawn from the shared generator.
void BlendRandom(int32_t Width, int32_t Height, BlitTarget& Target);

// Remembers the tick count as the start of the current step.
void StartStepTimer();
// Busy-waits until at least Milliseconds have passed since the step's start (a signed
// 32-bit difference, so a wrap of the tick counter never ends the wait early).
void WaitStepTime(int32_t Milliseconds);

} // namespace vistrel

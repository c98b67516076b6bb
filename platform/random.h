#pragma once
// The one process-wide random generator: a linear congruential seed, 0 at program start.

#include <cstdint>

namespace vistrel {

// The generator's state; the editor sets it from the clock once, the player never does.
extern uint32_t RandSeed;

// 0 <= Random(n) < n for n > 0; Random(0) is 0. Advances the seed once.
int32_t Random(int32_t n);

// Seeds the generator from the clock (editor start-up only).
void Randomize();

// Advances the seed exactly as `draws` calls of Random would, in O(log draws) steps.
void SkipRandom(uint64_t draws);

} // namespace vistrel

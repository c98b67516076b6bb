/*
 * Checks the generator against its arithmetic: a draw sets RandSeed to RandSeed * 134775813 + 1
 * modulo 2^32 and returns the upper 32 bits of the new seed times n. RandSeed is shared global
 * state, so each test sets it before drawing.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace vistrel {
namespace {

TEST(Random, SeedAdvancesByTheLinearCongruence) {
    RandSeed = 0;
    Random(10);
    EXPECT_EQ(RandSeed, 1u);
    // The seed is now 1, so this draw makes it 1 * 134775813 + 1 = 134775814.
    Random(10);
    EXPECT_EQ(RandSeed, 134775814u);
    // Wraps modulo 2^32.
    RandSeed = 0xFFFFFFFFu;
    Random(10);
    EXPECT_EQ(RandSeed, static_cast<uint32_t>(0xFFFFFFFFull * 134775813ull + 1ull));
}

TEST(Random, ResultIsTheHighHalfOfSeedTimesN) {
    RandSeed = 0x7FFFFFFFu; // next seed is 0x7FFFFFFF * 134775813 + 1 mod 2^32
    const uint32_t next = 0x7FFFFFFFu * 134775813u + 1u;
    EXPECT_EQ(Random(1000), static_cast<int32_t>((uint64_t{next} * 1000u) >> 32));
    RandSeed = 0;
    EXPECT_EQ(Random(5), 0); // seed 1: (1 * 5) >> 32
}

TEST(Random, StaysBelowN) {
    RandSeed = 12345;
    for (int i = 0; i < 10000; ++i) {
        const int32_t r = Random(7);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 7);
    }
}

TEST(Random, SkipEqualsThatManyDraws) {
    for (const uint64_t draws : {0ull, 1ull, 2ull, 3ull, 1000ull, 123457ull}) {
        RandSeed = 987654321u;
        for (uint64_t k = 0; k < draws; ++k) {
            Random(3);
        }
        const uint32_t expected = RandSeed;
        RandSeed = 987654321u;
        // Zero draws must leave the seed as it was.
        SkipRandom(draws);
        EXPECT_EQ(RandSeed, expected) << draws;
    }
}

} // namespace
} // namespace vistrel

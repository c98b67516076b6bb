#include "engine/pictures/scaling/smooth_scaling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace vistrel {
namespace {

// The extended definition, written out here independently of the kernel.
int ExtendedBlend(int a, int b, long double f) {
    return static_cast<int>(std::nearbyintl(static_cast<long double>(b - a) * f + a));
}

// Every fraction a scaling from sourceSide to targetSide pixels uses along one side.
std::vector<long double> FractionsOf(int32_t sourceSide, int32_t targetSide, int32_t step = 1) {
    const long double s = static_cast<long double>(targetSide - 1) / (sourceSide - 1);
    std::vector<long double> fractions;
    for (int32_t x = 0; x < targetSide - 1; x += step) {
        const auto c = static_cast<int32_t>(static_cast<long double>(x) / s);
        fractions.push_back((static_cast<long double>(x) - c * s) / s);
    }
    return fractions;
}

// The first channel pair (a, b) whose blend differs from the definition, as text.
std::string FirstMismatch(long double f, const std::vector<int>& as) {
    const TBlendFraction fraction = MakeBlendFraction(f);
    for (int a : as) {
        for (int b = 0; b < 256; ++b) {
            const int expected = ExtendedBlend(a, b, f);
            const int actual = Blend(a, b, fraction);
            if (actual != expected) {
                char text[120];
                std::snprintf(text, sizeof text, "f=%.21Lg a=%d b=%d: %d instead of %d", f, a, b,
                              actual, expected);
                return text;
            }
        }
    }
    return "";
}

std::vector<int> AllChannelValues() {
    std::vector<int> all(256);
    for (int i = 0; i < 256; ++i) {
        all[i] = i;
    }
    return all;
}

TEST(SmoothScalingBlend, EqualsTheExtendedDefinitionForEveryChannelPair) {
    // Exact halves (2 -> 3, 3 -> 5), thirds, sixths, fifths, tenths and fourteenths whose
    // multiples come near a half, fractions near a half that extended precision rounds onto
    // the half (4 -> 5, 7 -> 1025), and plain odd ratios.
    std::vector<long double> fractions = {0.0L,
                                          1.0L,
                                          0.5L,
                                          std::nextafter(0.5L, 0.0L),
                                          std::nextafter(0.5L, 1.0L),
                                          std::nextafter(0.25L, 0.0L),
                                          std::nextafter(1.0L, 0.0L),
                                          1.0L / 3,
                                          2.0L / 3};
    const struct {
        int32_t source, target, step;
    } sides[] = {{2, 3, 1},       {3, 5, 1},        {4, 5, 1},      {4, 9, 1},     {5, 8, 1},
                 {3, 13, 1},      {5, 21, 1},       {2, 11, 1},     {4, 43, 1},    {11, 7, 1},
                 {7, 12, 1},      {3, 7, 1},        {1000, 3, 1},   {7, 1025, 16}, {9, 1026, 37},
                 {800, 1920, 97}, {6000, 1920, 89}, {600, 1080, 61}};
    for (const auto& side : sides) {
        const auto more = FractionsOf(side.source, side.target, side.step);
        fractions.insert(fractions.end(), more.begin(), more.end());
    }
    const std::vector<int> all = AllChannelValues();
    for (long double f : fractions) {
        ASSERT_EQ(FirstMismatch(f, all), "");
    }
}

TEST(SmoothScalingBlend, EqualsTheDefinitionForEveryFractionOfTheCommonScreenSizes) {
    // Every column and row fraction of the usual picture-to-screen scalings, each channel
    // difference from -255 to 255 starting at the lowest, a middle and the highest value.
    const struct {
        int32_t source, target;
    } sides[] = {{800, 1920},  {6000, 1920}, {600, 1080},  {4000, 1080},
                 {1024, 1280}, {768, 1024},  {3000, 1366}, {2000, 768}};
    const std::vector<int> as = {0, 1, 127, 128, 254, 255};
    for (const auto& side : sides) {
        for (long double f : FractionsOf(side.source, side.target)) {
            ASSERT_EQ(FirstMismatch(f, as), "") << side.source << " -> " << side.target;
        }
    }
}

TEST(SmoothScalingBlend, MarksOnlyDifferencesNearAHalfForExtendedPrecision) {
    EXPECT_FALSE(MakeBlendFraction(0.5L).AnyExtended);
    EXPECT_FALSE(MakeBlendFraction(0.0L).AnyExtended);
    const TBlendFraction belowHalf = MakeBlendFraction(std::nextafter(0.5L, 0.0L));
    EXPECT_TRUE(belowHalf.NeedsExtended(1));
    EXPECT_TRUE(belowHalf.NeedsExtended(-255));
    EXPECT_FALSE(belowHalf.NeedsExtended(2));
    EXPECT_FALSE(belowHalf.NeedsExtended(0));
    // Just below a half, 201 + 0.5 - 2^-65 lands on 201.5 in extended precision and goes
    // to the even 202, where exact arithmetic would give 201.
    EXPECT_EQ(Blend(201, 202, belowHalf), 202);
    EXPECT_EQ(Blend(0, 1, belowHalf), 0);
}

} // namespace
} // namespace vistrel

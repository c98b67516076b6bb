/*
 * Checks the conversion of text to a 32-bit number against a table where nullopt marks refused
 * text, then the variant that returns a default instead.
 */
#include "platform/int_conversion.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(IntConversion, TakesSignDecimalAndDollarHexOnly) {
    struct Case {
        const char* text;
        std::optional<int32_t> value;
    };
    // Hex digits may fill all 32 bits, so $FFFFFFFF reads as -1, while decimal 2147483648 is one
    // past the largest value and is refused.
    const Case cases[] = {
        {"0", 0},
        {"5000", 5000},
        {"+7", 7},
        {"-12", -12},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"$1f", 31},
        {"$FFFFFFFF", -1},
        {"-$10", -16},
        {"$100000000", std::nullopt},
        {"$", std::nullopt},
        {"0x10", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"12abc", std::nullopt},
        {"1.5", std::nullopt},
        {"yes", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TryStrToInt(c.text), c.value) << c.text;
    }
    EXPECT_EQ(StrToIntDef("x", 42), 42);
}

} // namespace
} // namespace vistrel

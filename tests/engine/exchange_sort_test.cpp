#include "engine/document/exchange_sort.h"

#include "tests/engine/literal_reference.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>

namespace vistrel {
namespace {

// Items are (key, identity): only the key is compared, the identity shows where equal
// items end.
using Item = std::pair<int, int>;

std::vector<Item> FastResult(const std::vector<Item>& items) {
    const auto order = AllPairsExchangeOrder(
        items.size(), [&](size_t a, size_t b) { return items[a].first < items[b].first; });
    std::vector<Item> result;
    for (size_t index : order) {
        result.push_back(items[index]);
    }
    return result;
}

std::vector<Item> LiteralResult(std::vector<Item> items) {
    testing::LiteralExchangeSort(items,
                                 [](const Item& a, const Item& b) { return a.first < b.first; });
    return items;
}

TEST(AllPairsExchange, IsNotStableForEqualKeys) {
    // Row 0 carries the first strict maximum to the front; inserting the 1 then turns the
    // run of 2s: the result differs from a stable sort.
    const std::vector<Item> items = {{2, 0}, {2, 1}, {1, 2}};
    const std::vector<Item> literal = LiteralResult(items);
    EXPECT_EQ(literal, (std::vector<Item>{{1, 2}, {2, 1}, {2, 0}}));
    EXPECT_EQ(FastResult(items), literal);
}

TEST(AllPairsExchange, MatchesTheLiteralAlgorithmWithManyTies) {
    std::mt19937 rng(20240611);
    for (int round = 0; round < 3000; ++round) {
        const int n = static_cast<int>(rng() % 40);
        const int keys = 1 + static_cast<int>(rng() % 6); // few keys: long runs of ties
        std::vector<Item> items;
        for (int i = 0; i < n; ++i) {
            items.emplace_back(static_cast<int>(rng() % keys), i);
        }
        ASSERT_EQ(FastResult(items), LiteralResult(items)) << "round " << round << " n " << n;
    }
}

TEST(AllPairsExchange, MatchesOnLargerInputs) {
    std::mt19937 rng(7);
    for (const int n : {200, 500}) {
        for (const int keys : {1, 2, 17, n}) {
            std::vector<Item> items;
            for (int i = 0; i < n; ++i) {
                items.emplace_back(static_cast<int>(rng() % keys), i);
            }
            EXPECT_EQ(FastResult(items), LiteralResult(items)) << n << " " << keys;
        }
    }
}

} // namespace
} // namespace vistrel

#pragma once
// The result of the document's all-pairs exchange sort
//
//     for i in 0 .. n-1: for j in 0 .. n-1: if item[i] < item[j]: exchange item[i], item[j]
//
// computed in O(n log n). The exchange is not stable: the first row (i = 0) carries the
// first strict maximum to the front; every later row i inserts item i behind its equals in
// the sorted prefix, and each run of equal items behind the insertion point turns by one
// (its first item moves to its end). The runs are followed as queues, the turns counted
// with a Fenwick tree.

#include <cstddef>
#include <functional>
#include <vector>

namespace vistrel {

// less(a, b) compares the items with the original indices a and b and must be a strict weak
// ordering. Returns, for each final place, the original index of the item that ends there.
std::vector<size_t> AllPairsExchangeOrder(size_t n,
                                          const std::function<bool(size_t, size_t)>& less);

} // namespace vistrel

#pragma once
// The document's ordering algorithms written out literally, step by step, as the reference
// that the fast versions must match exactly.

#include "engine/document/document.h"
#include "platform/random.h"

#include <cstdint>
#include <numeric>
#include <vector>

namespace vistrel::testing {

// All pairs i, j (i = j and j < i included): value copies A of entry i and B of entry j;
// when Compare(A, B) is negative B goes into entry i and A into entry j.
inline void LiteralExchangeSort(TVistrel& document, TPicCompare compare) {
    const int32_t n = document.Count();
    for (int32_t i = 0; i < n; ++i) {
        for (int32_t j = 0; j < n; ++j) {
            const TPicInfoObject a = *document.GetPicture(i);
            const TPicInfoObject b = *document.GetPicture(j);
            if (compare(a, b) < 0) {
                document.SetPicture(i, b);
                document.SetPicture(j, a);
            }
        }
    }
}

// The same over plain values with a "less" test.
template <class T, class Less> void LiteralExchangeSort(std::vector<T>& items, Less less) {
    for (size_t i = 0; i < items.size(); ++i) {
        for (size_t j = 0; j < items.size(); ++j) {
            const T a = items[i];
            const T b = items[j];
            if (less(a, b)) {
                items[i] = b;
                items[j] = a;
            }
        }
    }
}

// A pool 0 .. n-1; each play position takes pool[Random(m)], the pool's last fills its place.
inline std::vector<int32_t> LiteralShuffle(int32_t n) {
    std::vector<int32_t> pool(static_cast<size_t>(n));
    std::iota(pool.begin(), pool.end(), 0);
    std::vector<int32_t> order(static_cast<size_t>(n));
    int32_t m = n;
    for (int32_t p = 0; p < n; ++p) {
        const int32_t r = Random(m);
        order[static_cast<size_t>(p)] = pool[static_cast<size_t>(r)];
        pool[static_cast<size_t>(r)] = pool[static_cast<size_t>(m - 1)];
        --m;
    }
    return order;
}

// Storing n pictures one by one: every one grows the document and rebuilds the order.
inline std::vector<int32_t> LiteralLoadOrder(int32_t n, bool randomOrder) {
    std::vector<int32_t> order;
    for (int32_t count = 1; count <= n; ++count) {
        if (randomOrder) {
            order = LiteralShuffle(count);
        } else {
            order.resize(static_cast<size_t>(count));
            std::iota(order.begin(), order.end(), 0);
        }
    }
    return order;
}

inline std::vector<int32_t> OrderOf(const TVistrel& document) {
    std::vector<int32_t> order;
    for (int32_t p = 0; p < document.Count(); ++p) {
        order.push_back(document.GetOrder(p));
    }
    return order;
}

} // namespace vistrel::testing

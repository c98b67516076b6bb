#include "engine/exchange_sort.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace vistrel {

namespace {

// Counts per position with prefix sums and "k-th present position" in O(log n).
class FenwickTree {
public:
    explicit FenwickTree(size_t n) : tree_(n + 1, 0) {}

    // All positions present once.
    void FillOnes() {
        for (size_t i = 1; i < tree_.size(); ++i) {
            tree_[i] += 1;
            const size_t parent = i + (i & (~i + 1));
            if (parent < tree_.size()) {
                tree_[parent] += tree_[i];
            }
        }
    }

    void Add(size_t position, int64_t delta) {
        for (size_t i = position + 1; i < tree_.size(); i += i & (~i + 1)) {
            tree_[i] += delta;
        }
    }

    // Sum over positions 0 .. end - 1.
    int64_t Prefix(size_t end) const {
        int64_t sum = 0;
        for (size_t i = end; i > 0; i -= i & (~i + 1)) {
            sum += tree_[i];
        }
        return sum;
    }

    // The first position at which the prefix sum exceeds k (counts 0 or 1).
    size_t FindKth(int64_t k) const {
        size_t step = 1;
        while (step * 2 < tree_.size()) {
            step *= 2;
        }
        size_t index = 0; // the largest index whose prefix sum is at most k
        for (; step != 0; step /= 2) {
            if (index + step < tree_.size() && tree_[index + step] <= k) {
                index += step;
                k -= tree_[index];
            }
        }
        return index;
    }

private:
    std::vector<int64_t> tree_;
};

// Bottom-up merge sort of indices: safe for any comparison, as std::sort is not.
std::vector<size_t> SortedIndices(size_t n, const std::function<bool(size_t, size_t)>& less) {
    std::vector<size_t> a(n);
    std::iota(a.begin(), a.end(), size_t{0});
    std::vector<size_t> b(n);
    for (size_t width = 1; width < n; width *= 2) {
        for (size_t lo = 0; lo < n; lo += 2 * width) {
            const size_t mid = std::min(lo + width, n);
            const size_t hi = std::min(lo + 2 * width, n);
            size_t i = lo;
            size_t j = mid;
            size_t k = lo;
            while (i < mid && j < hi) {
                b[k++] = less(a[j], a[i]) ? a[j++] : a[i++];
            }
            while (i < mid) {
                b[k++] = a[i++];
            }
            while (j < hi) {
                b[k++] = a[j++];
            }
        }
        a.swap(b);
    }
    return a;
}

// Final order of one run of equal items. The run is a queue: members are appended in the
// order they enter the prefix, and before member k it has turned turnsBefore[k] times in
// all (turnsAtEnd at the end). Kept as a circular list with a front place f: appending
// inserts at place f, a turn advances f; the insertion places are replayed backwards to
// find where each member ends.
std::vector<size_t> RunOrder(const std::vector<size_t>& members,
                             const std::vector<int64_t>& turnsBefore, int64_t turnsAtEnd) {
    const size_t s = members.size();
    std::vector<size_t> insertAt(s);
    size_t size = 0;
    size_t front = 0;
    int64_t turns = s != 0 ? turnsBefore[0] : 0;
    for (size_t k = 0; k < s; ++k) {
        if (size != 0) {
            front =
                static_cast<size_t>((front + static_cast<uint64_t>(turnsBefore[k] - turns)) % size);
        }
        turns = turnsBefore[k];
        insertAt[k] = front;
        front = size != 0 ? front + 1 : 0;
        ++size;
    }
    if (s == 0) {
        return {};
    }
    front = static_cast<size_t>((front + static_cast<uint64_t>(turnsAtEnd - turns)) % s);

    std::vector<size_t> places(s);
    FenwickTree free(s);
    free.FillOnes();
    for (size_t k = s; k-- > 0;) {
        const size_t place = free.FindKth(static_cast<int64_t>(insertAt[k]));
        places[place] = members[k];
        free.Add(place, -1);
    }
    std::vector<size_t> order(s);
    for (size_t q = 0; q < s; ++q) {
        order[q] = places[(front + q) % s];
    }
    return order;
}

} // namespace

std::vector<size_t> AllPairsExchangeOrder(size_t n,
                                          const std::function<bool(size_t, size_t)>& less) {
    std::vector<size_t> slots(n);
    std::iota(slots.begin(), slots.end(), size_t{0});
    if (n < 2) {
        return slots;
    }
    // Row 0 literally: the front takes every item greater than the one it holds.
    for (size_t j = 1; j < n; ++j) {
        if (less(slots[0], slots[j])) {
            std::swap(slots[0], slots[j]);
        }
    }

    // Ranks of the equality classes.
    const std::vector<size_t> sorted = SortedIndices(n, less);
    std::vector<size_t> rank(n);
    size_t ranks = 0;
    for (size_t k = 0; k < n; ++k) {
        if (k > 0 && less(sorted[k - 1], sorted[k])) {
            ++ranks;
        }
        rank[sorted[k]] = ranks;
    }
    ++ranks;

    // Rows 1 .. n-1: item slots[t] enters its run; every run of a greater rank turns once.
    // The turns of rank r before row t are the rows 1 .. t-1 with a smaller rank.
    std::vector<std::vector<size_t>> members(ranks);
    std::vector<std::vector<int64_t>> turnsBefore(ranks);
    FenwickTree smaller(ranks);
    for (size_t t = 0; t < n; ++t) {
        const size_t item = slots[t];
        const size_t r = rank[item];
        members[r].push_back(item);
        turnsBefore[r].push_back(smaller.Prefix(r));
        if (t >= 1) {
            smaller.Add(r, 1);
        }
    }

    std::vector<size_t> result;
    result.reserve(n);
    for (size_t r = 0; r < ranks; ++r) {
        const std::vector<size_t> run = RunOrder(members[r], turnsBefore[r], smaller.Prefix(r));
        result.insert(result.end(), run.begin(), run.end());
    }
    return result;
}

} // namespace vistrel

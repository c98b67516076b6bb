#include "engine/document/exchange_sort.h"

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
// all (turnsAtEnd at the end). Kept as a circular list with a front place: appending inserts
// at the front place, a turn advances it; the insertion places are then replayed backwards
// to find where each member ends. Writes the run's final order to out.
void RunOrder(const size_t* members, const int64_t* turnsBefore, size_t s, int64_t turnsAtEnd,
              std::vector<size_t>& insertAt, std::vector<size_t>& places, size_t* out) {
    if (s == 1) {
        out[0] = members[0];
    }
    if (s <= 1) {
        return;
    }
    insertAt.resize(s);
    places.resize(s);
    size_t front = 0;
    int64_t turns = turnsBefore[0];
    for (size_t k = 0; k < s; ++k) {
        if (k != 0) {
            front =
                static_cast<size_t>((front + static_cast<uint64_t>(turnsBefore[k] - turns)) % k);
        }
        turns = turnsBefore[k];
        insertAt[k] = front;
        front = k != 0 ? front + 1 : 0;
    }
    front = static_cast<size_t>((front + static_cast<uint64_t>(turnsAtEnd - turns)) % s);

    FenwickTree free(s);
    free.FillOnes();
    for (size_t k = s; k-- > 0;) {
        const size_t place = free.FindKth(static_cast<int64_t>(insertAt[k]));
        places[place] = members[k];
        free.Add(place, -1);
    }
    for (size_t q = 0; q < s; ++q) {
        out[q] = places[(front + q) % s];
    }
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

    // Ranks of the equality classes, and where each class begins in the result.
    const std::vector<size_t> sorted = SortedIndices(n, less);
    std::vector<size_t> rank(n);
    std::vector<size_t> runStart(1, 0);
    for (size_t k = 0; k < n; ++k) {
        if (k > 0 && less(sorted[k - 1], sorted[k])) {
            runStart.push_back(k);
        }
        rank[sorted[k]] = runStart.size() - 1;
    }
    const size_t ranks = runStart.size();
    runStart.push_back(n);

    // Rows 1 .. n-1: item slots[t] enters its run; every run of a greater rank turns once.
    // The turns of rank r before row t are the rows 1 .. t-1 with a smaller rank. Members of
    // each run are laid out in their result range, in the order they enter.
    std::vector<size_t> members(n);
    std::vector<int64_t> turnsBefore(n);
    std::vector<size_t> filled(runStart.begin(), runStart.end() - 1);
    FenwickTree smaller(ranks);
    for (size_t t = 0; t < n; ++t) {
        const size_t item = slots[t];
        const size_t r = rank[item];
        const size_t at = filled[r]++;
        members[at] = item;
        turnsBefore[at] = smaller.Prefix(r);
        if (t >= 1) {
            smaller.Add(r, 1);
        }
    }

    std::vector<size_t> result(n);
    std::vector<size_t> insertAt;
    std::vector<size_t> places;
    for (size_t r = 0; r < ranks; ++r) {
        const size_t begin = runStart[r];
        RunOrder(members.data() + begin, turnsBefore.data() + begin, runStart[r + 1] - begin,
                 smaller.Prefix(r), insertAt, places, result.data() + begin);
    }
    return result;
}

} // namespace vistrel

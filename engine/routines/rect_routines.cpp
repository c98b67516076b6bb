/*
 * Intersects and moves rectangles by plain arithmetic on their edges.
 */
#include "engine/routines/rect_routines.h"

#include <algorithm>

namespace vistrel {

void IntersectRects(const TRect& A, const TRect& B, TRect& R) {
    // The whole result is built before R is assigned, so A and B are still intact when R is one of
    // them.
    R = TRect{std::max(A.Left, B.Left), std::max(A.Top, B.Top), std::min(A.Right, B.Right),
              std::min(A.Bottom, B.Bottom)};
}

void MoveRectTo(int32_t X, int32_t Y, TRect& R) {
    // 32-bit arithmetic that wraps, as the original integer arithmetic did.
    const auto moved = [](int32_t to, int32_t from, int32_t edge) {
        return static_cast<int32_t>(static_cast<uint32_t>(to) + static_cast<uint32_t>(edge) -
                                    static_cast<uint32_t>(from));
    };
    // The far edges come first because they need the old Left and Top: Left 10 and Right 30 moved
    // to X = 5 give Right 25.
    R.Right = moved(X, R.Left, R.Right);
    R.Bottom = moved(Y, R.Top, R.Bottom);
    R.Left = X;
    R.Top = Y;
}

} // namespace vistrel

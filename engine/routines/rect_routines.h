#pragma once
// Rectangle routines of the picture loader (left, top, right, bottom).

#include "platform/types.h"

#include <cstdint>

namespace vistrel {

// R := the larger lefts and tops and the smaller rights and bottoms of A and B; nothing is
// normalised, so for rectangles apart R.Right < R.Left or R.Bottom < R.Top. R may be A or B.
void IntersectRects(const TRect& A, const TRect& B, TRect& R);

// Moves R so that its top-left corner is (X, Y), keeping its width and height.
void MoveRectTo(int32_t X, int32_t Y, TRect& R);

} // namespace vistrel

#pragma once
// Smooth scaling of a large photograph and of a small picture to full HD, ours against
// Qt's smooth QImage scaling; prints one line per comparison.

namespace vistrel {

void RunSmoothScalingBench();

} // namespace vistrel

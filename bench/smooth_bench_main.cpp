// Runs the smooth scaling comparison on its own.
#include "bench/smooth_scaling_bench.h"

int main() {
    vistrel::RunSmoothScalingBench();
    return 0;
}

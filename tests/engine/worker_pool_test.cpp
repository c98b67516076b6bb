/*
 * Exercises TWorkerPool with jobs that record their own execution in locals captured by reference,
 * which are read as soon as Run returns, so Run has to block until its last part is done.
 */
#include "engine/pictures/scaling/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <set>
#include <vector>

namespace vistrel {
namespace {

TEST(WorkerPool, RunsEveryPartOnceAndReturnsWhenAllHaveEnded) {
    // Zero threads must still complete every part, and 40 parts on 4 threads makes threads take
    // more than one.
    for (unsigned threads : {0u, 1u, 4u}) {
        TWorkerPool pool(threads);
        for (unsigned count : {1u, 3u, 40u}) {
            std::vector<std::atomic<int>> runs(count);
            std::atomic<unsigned> ended{0};
            pool.Run(count, [&](unsigned part) {
                // Parts that take a moment, so that several threads get some.
                const auto until =
                    std::chrono::steady_clock::now() + std::chrono::microseconds(200);
                while (std::chrono::steady_clock::now() < until) {
                }
                ++runs[part];
                ++ended;
            });
            // No wait precedes this read, so a Run that returned early would show fewer than
            // count.
            EXPECT_EQ(ended.load(), count) << threads << " threads";
            for (unsigned i = 0; i < count; ++i) {
                EXPECT_EQ(runs[i].load(), 1) << "part " << i;
            }
        }
    }
}

TEST(WorkerPool, SharesThePartsAmongItsThreads) {
    TWorkerPool pool(3);
    std::mutex mutex;
    std::set<std::thread::id> seen;
    pool.Run(64, [&](unsigned) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(2);
        while (std::chrono::steady_clock::now() < until) {
        }
        std::lock_guard lock(mutex);
        seen.insert(std::this_thread::get_id());
    });
    // Scheduling decides how many threads get a part, so only a second one is required, not all
    // three.
    EXPECT_GT(seen.size(), 1u);
}

TEST(WorkerPool, EndsWhileItsThreadsAreStillComingUp) {
    for (int i = 0; i < 20; ++i) {
        TWorkerPool pool(8);
        // Odd rounds destroy the pool without giving it work; even rounds do so right after 16
        // tiny parts.
        if (i % 2 == 0) {
            std::atomic<int> runs{0};
            pool.Run(16, [&](unsigned) { ++runs; });
            EXPECT_EQ(runs.load(), 16);
        }
    }
}

} // namespace
} // namespace vistrel

/*
 * Part indices are handed out under mutex_: Run publishes a job, wakes the threads and takes parts
 * itself through RunParts, which the threads share and which unlocks only while a part runs.
 * Callers queue on runMutex_, so one job is current at a time.
 */
#include "engine/pictures/scaling/worker_pool.h"

#include <algorithm>
#include <system_error>

namespace vistrel {

TWorkerPool::TWorkerPool(unsigned threads) : planned_(threads) {
    if (threads == 0) {
        return;
    }
    try {
        starter_ = std::thread(&TWorkerPool::StartThreads, this);
    } catch (const std::system_error&) {
        StartThreads(); // here, then
    }
}

void TWorkerPool::StartThreads() {
    for (unsigned i = 0; i < planned_; ++i) {
        // Taken anew for each thread, so the destructor can set stop_ between two starts.
        std::lock_guard lock(mutex_);
        if (stop_) {
            return;
        }
        try {
            threads_.emplace_back(&TWorkerPool::Work, this);
        } catch (const std::system_error&) {
            return;
        }
    }
}

TWorkerPool::~TWorkerPool() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    // The starter appends to threads_, so it must end before the loop below walks them.
    if (starter_.joinable()) {
        starter_.join();
    }
    wake_.notify_all();
    for (auto& thread : threads_) {
        thread.join();
    }
}

void TWorkerPool::Run(unsigned count, const std::function<void(unsigned)>& part) {
    std::lock_guard run(runMutex_);
    std::unique_lock lock(mutex_);
    part_ = &part;
    next_ = 0;
    count_ = count;
    lock.unlock();
    wake_.notify_all();
    lock.lock();
    RunParts(lock);
    // Other threads may still be inside parts they took; part must outlive those calls.
    finished_.wait(lock, [this] { return next_ == count_ && running_ == 0; });
    part_ = nullptr;
    count_ = 0;
    next_ = 0;
}

void TWorkerPool::RunParts(std::unique_lock<std::mutex>& lock) {
    while (next_ < count_) {
        const unsigned index = next_++;
        ++running_;
        lock.unlock();
        (*part_)(index);
        lock.lock();
        --running_;
    }
    if (running_ == 0) {
        finished_.notify_all();
    }
}

void TWorkerPool::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || next_ < count_; });
        if (stop_) {
            return;
        }
        RunParts(lock);
    }
}

TWorkerPool& ScalingWorkers() {
    // 8 cores give 7 threads, 32 give 15; a reported 0 counts as 1 and gives none, leaving every
    // part to Run's caller.
    static TWorkerPool pool(
        std::min(std::max(1u, std::thread::hardware_concurrency()), MaxScalingThreads) - 1);
    return pool;
}

void StartScalingWorkers() {
    ScalingWorkers();
}

} // namespace vistrel

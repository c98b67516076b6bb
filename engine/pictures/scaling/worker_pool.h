#pragma once
// A few threads kept for work that splits into independent parts (the smooth scaling's
// bands of rows): starting threads for every picture costs more than scaling a small one.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace vistrel {

class TWorkerPool {
public:
    // Starts up to `threads` threads (fewer when the system refuses more).
    explicit TWorkerPool(unsigned threads);
    TWorkerPool(const TWorkerPool&) = delete;
    TWorkerPool& operator=(const TWorkerPool&) = delete;
    ~TWorkerPool();

    unsigned Threads() const { return static_cast<unsigned>(threads_.size()); }

    // Runs part(0) ... part(count - 1) on the pool's threads and the calling one and returns
    // when all have ended. The parts must not throw; one caller at a time runs.
    void Run(unsigned count, const std::function<void(unsigned)>& part);

private:
    void Work();
    // Takes and runs parts of the current run until none is left; lock is held on entry
    // and on return.
    void RunParts(std::unique_lock<std::mutex>& lock);

    std::mutex runMutex_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    const std::function<void(unsigned)>* part_ = nullptr;
    unsigned next_ = 0;
    unsigned count_ = 0;
    unsigned running_ = 0;
    bool stop_ = false;
    std::vector<std::thread> threads_;
};

// The process's pool, started on first use with one thread less than the processor has
// cores (the caller's thread is the last), at most `MaxScalingThreads` in all.
constexpr unsigned MaxScalingThreads = 16;
TWorkerPool& ScalingWorkers();

} // namespace vistrel

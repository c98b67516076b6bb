#pragma once
// A few threads kept for work that splits into independent parts (the smooth scaling's
// bands of rows): starting threads for every picture costs more than scaling a small one.
// The threads are started by a thread of the pool's own, so that making the pool costs its
// maker nothing; parts that come before them run on the threads already there.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace vistrel {

class TWorkerPool {
public:
    // Starts up to `threads` threads (fewer when the system refuses more) and returns at once.
    explicit TWorkerPool(unsigned threads);
    TWorkerPool(const TWorkerPool&) = delete;
    TWorkerPool& operator=(const TWorkerPool&) = delete;
    ~TWorkerPool();

    // The threads asked for: a split into Threads() + 1 parts keeps them all busy.
    unsigned Threads() const { return planned_; }

    // Runs part(0) ... part(count - 1) on the pool's threads and the calling one and returns
    // when all have ended. The parts must not throw; one caller at a time runs.
    void Run(unsigned count, const std::function<void(unsigned)>& part);

private:
    void StartThreads();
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
    const unsigned planned_;
    std::vector<std::thread> threads_; // filled by starter_, under mutex_
    std::thread starter_;
};

// The process's pool, started on first use with one thread less than the processor has
// cores (the caller's thread is the last), at most `MaxScalingThreads` in all. A program
// starts it with StartScalingWorkers before it needs it, so that its threads come up while
// the program does other things.
constexpr unsigned MaxScalingThreads = 16;
TWorkerPool& ScalingWorkers();
void StartScalingWorkers();

} // namespace vistrel

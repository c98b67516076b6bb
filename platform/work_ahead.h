#pragma once
// Work done ahead on a thread of its own: work that only makes what follows faster. Where
// no thread can be started it is left undone, and what follows does it itself, as it would
// without this. The thread is waited for when the object goes.

#include <functional>
#include <thread>

namespace vistrel {

class WorkAhead {
public:
    WorkAhead() = default;
    explicit WorkAhead(std::function<void()> work);
    ~WorkAhead();
    WorkAhead(const WorkAhead&) = delete;
    WorkAhead& operator=(const WorkAhead&) = delete;

    // Waits for the work under way, if any, then starts this.
    void Start(std::function<void()> work);

private:
    std::thread thread_;
};

} // namespace vistrel

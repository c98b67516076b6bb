#include "platform/work_ahead.h"

#include <system_error>
#include <utility>

namespace vistrel {

WorkAhead::WorkAhead(std::function<void()> work) {
    Start(std::move(work));
}

WorkAhead::~WorkAhead() {
    if (thread_.joinable()) {
        thread_.join();
    }
}

void WorkAhead::Start(std::function<void()> work) {
    if (thread_.joinable()) {
        thread_.join();
    }
    try {
        thread_ = std::thread(std::move(work));
    } catch (const std::system_error&) {
        // No thread: the work is left to those who need it.
    }
}

} // namespace vistrel

#pragma once
// A message service that records every box and answers with queued results.

#include "platform/message_service.h"

#include <deque>
#include <functional>
#include <vector>

namespace vistrel::testing {

class RecordingMessages final : public MessageService {
public:
    RecordingMessages() { SetMessageService(this); }
    ~RecordingMessages() override { SetMessageService(nullptr); }

    int Show(const MessageRequest& request) override {
        shown.push_back(request);
        if (onShow) {
            onShow(request);
        }
        if (!answers.empty()) {
            const int answer = answers.front();
            answers.pop_front();
            return answer;
        }
        return (request.buttons & mbOK) ? mrOk : mrCancel;
    }

    std::vector<MessageRequest> shown;
    std::deque<int> answers;
    // Told of each box as it comes, to look at what stands behind it.
    std::function<void(const MessageRequest&)> onShow;
};

} // namespace vistrel::testing

#pragma once
// A help service that records every context it is asked for; it installs itself while it
// lives.

#include "platform/help_service.h"

#include <vector>

namespace vistrel::testing {

class RecordingHelp final : public HelpService {
public:
    RecordingHelp() { SetHelpService(this); }
    ~RecordingHelp() override { SetHelpService(nullptr); }

    bool ShowHelp(int context) override {
        contexts.push_back(context);
        return true;
    }
    void Quit() override { ++quits; }

    std::vector<int> contexts;
    int quits = 0;
};

} // namespace vistrel::testing

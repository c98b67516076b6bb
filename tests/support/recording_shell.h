#pragma once
// A shell-open service that records what it was asked to open; it installs itself while
// it lives.

#include "platform/shell_open.h"

#include <functional>
#include <string>
#include <vector>

namespace vistrel::testing {

class RecordingShell final : public ShellOpenService {
public:
    RecordingShell() { SetShellOpenService(this); }
    ~RecordingShell() override { SetShellOpenService(nullptr); }

    ShellOpenResult Open(const std::string& fileOrURL) override {
        if (admits && !admits(fileOrURL)) {
            refused.push_back(fileOrURL);
            return ShellOpenResult::Refused;
        }
        opened.push_back(fileOrURL);
        return answer;
    }
    void AddOpenablePlace(OpenablePlace Place) override { places.push_back(std::move(Place)); }

    std::vector<std::string> opened;
    std::vector<OpenablePlace> places;
    ShellOpenResult answer = ShellOpenResult::Opened;
    // When set, the rule of what may be opened: the rest goes to refused instead.
    std::function<bool(const std::string&)> admits;
    std::vector<std::string> refused;
};

} // namespace vistrel::testing

#pragma once
// A wallpaper service that records every picture it is given and answers with queued
// results (true once they run out); it installs itself while it lives.

#include "platform/wallpaper_service.h"

#include <deque>
#include <string>
#include <vector>

namespace vistrel::testing {

class RecordingWallpaper final : public WallpaperService {
public:
    struct Call {
        std::string FileName;
        bool SaveChange;
        friend bool operator==(const Call&, const Call&) = default;
    };

    RecordingWallpaper() { SetWallpaperService(this); }
    ~RecordingWallpaper() override { SetWallpaperService(nullptr); }

    bool SetWallpaper(const std::string& FileName, bool SaveChange) override {
        calls.push_back({FileName, SaveChange});
        if (answers.empty()) {
            return true;
        }
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::vector<Call> calls;
    std::deque<bool> answers;
};

} // namespace vistrel::testing

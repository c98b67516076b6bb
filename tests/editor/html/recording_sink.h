/*
 * Stores what a gallery run reports so that a test can compare it afterwards. Names, positions and
 * percent texts pile up in call order, while of each maximum only the last value stays.
 */
#pragma once
// A gallery sink that records what the wizard's last page would show.

#include "editor/html/gallery_progress.h"

#include <functional>
#include <string>
#include <vector>

namespace vistrel::testing {

class RecordingSink : public GallerySink {
public:
    void ShowFileName(const std::string& FileName) override { fileNames.push_back(FileName); }
    void ShowWholeProgress(int32_t Position, int32_t Maximum, const std::string& Percent) override {
        wholePositions.push_back(Position);
        wholeMaximum = Maximum;
        percents.push_back(Percent);
    }
    void ShowFileProgress(uint64_t Position, uint64_t Maximum) override {
        filePositions.push_back(Position);
        fileMaximum = Maximum;
    }
    void ProcessMessages() override {
        ++breaths;
        // The count has already gone up, so the first call passes 1. An empty function is skipped,
        // because calling it would throw std::bad_function_call.
        if (onBreath) {
            onBreath(breaths);
        }
    }

    std::vector<std::string> fileNames;
    std::vector<int32_t> wholePositions;
    // Stays -1 until a whole progress arrives, which keeps "never reported" apart from a reported
    // maximum of 0.
    int32_t wholeMaximum = -1;
    std::vector<std::string> percents;
    std::vector<uint64_t> filePositions;
    uint64_t fileMaximum = 0;
    int breaths = 0;
    std::function<void(int)> onBreath;
};

} // namespace vistrel::testing

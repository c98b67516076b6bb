/*
 * Turns progress counts into label text and sink calls: a change of position or maximum reaches
 * the sink at once with both values, whether set directly or through the callbacks handed to a
 * copy.
 */
#include "editor/html/gallery_progress.h"

#include "engine/pictures/file_copy.h"

#include <cstdio>

namespace vistrel {

std::string ProgressPercent(int32_t Position, int32_t Maximum) {
    const double percent = Maximum == 0 ? 0.0 : static_cast<double>(Position) / Maximum * 100.0;
    char text[32];
    std::snprintf(text, sizeof text, "%.0f%%", percent);
    return text;
}

void FileProgressBar::SetMaximum(uint64_t Maximum) {
    maximum_ = Maximum;
    sink_.ShowFileProgress(position_, maximum_);
}

void FileProgressBar::SetPosition(uint64_t Position) {
    position_ = Position;
    sink_.ShowFileProgress(position_, maximum_);
}

CopyProgress FileProgressBar::ForCopy() {
    // The callbacks capture this bar by pointer, so the bar must outlive the returned object.
    CopyProgress progress;
    progress.SetMaximum = [this](uint64_t maximum) { SetMaximum(maximum); };
    progress.SetPosition = [this](uint64_t position) { SetPosition(position); };
    progress.ProcessMessages = [this] { ProcessMessages(); };
    return progress;
}

} // namespace vistrel

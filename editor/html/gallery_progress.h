#pragma once
// What the last page of the gallery wizard shows while a gallery is made, as the generator
// and the picture conversion drive it.

#include <cstdint>
#include <string>

namespace vistrel {

struct CopyProgress;

class GallerySink {
public:
    virtual ~GallerySink() = default;
    // The picture being processed ("" clears the label).
    virtual void ShowFileName(const std::string& FileName) = 0;
    // The pictures done of all ticked ones, and the percentage as the label shows it.
    virtual void ShowWholeProgress(int32_t Position, int32_t Maximum,
                                   const std::string& Percent) = 0;
    // Progress within one file, in the bar's own units (bytes for a copy).
    virtual void ShowFileProgress(uint64_t Position, uint64_t Maximum) = 0;
    // Lets the window handle its pending events; may raise to end the run.
    virtual void ProcessMessages() = 0;
};

// "%.0f%%" of Position / Maximum; "0%" while Maximum is 0.
std::string ProgressPercent(int32_t Position, int32_t Maximum);

// The file progress bar: 0 to 200 unless a copy sets its byte count as the maximum.
class FileProgressBar {
public:
    explicit FileProgressBar(GallerySink& Sink) : sink_(Sink) {}

    uint64_t Maximum() const { return maximum_; }
    void SetMaximum(uint64_t Maximum);
    void SetPosition(uint64_t Position);
    void ProcessMessages() { sink_.ProcessMessages(); }

    // The copy's progress reports, moving this bar.
    CopyProgress ForCopy();

    static constexpr uint64_t DefaultMaximum = 200;

private:
    GallerySink& sink_;
    uint64_t maximum_ = DefaultMaximum;
    uint64_t position_ = 0;
};

} // namespace vistrel

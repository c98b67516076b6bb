#pragma once
// The graphic base: the virtual interface every picture class implements, so that a
// picture holder can load, draw, size and copy a picture without knowing its format.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/byte_buffer.h"
#include "platform/replacement_file.h"
#include "platform/types.h"

namespace vistrel {

class TCanvas;

// The stages of a long picture operation (decoding, encoding) that the progress event reports.
enum TProgressStage { psStarting, psRunning, psEnding };
// The progress event: the stage and the percentage done (0 to 100).
using TProgressEvent = std::function<void(TProgressStage stage, int percentDone)>;

class TGraphic {
public:
    TGraphic() = default;
    // A copy gets no event handler: it belongs to whoever set it on the original.
    TGraphic(const TGraphic& other) : Transparent(other.Transparent) {}
    TGraphic& operator=(const TGraphic& other) {
        Transparent = other.Transparent;
        return *this;
    }
    virtual ~TGraphic() = default;

    // The virtual constructor: a new object of the same class with the same content.
    virtual std::unique_ptr<TGraphic> Clone() const = 0;
    // Takes over the content of another graphic; a class that cannot raises
    // EConvertError "Kann <Quelle> nicht zu <Ziel> zuweisen".
    virtual void Assign(const TGraphic& source);

    // Draws the graphic into the rectangle of the canvas.
    virtual void Draw(TCanvas& canvas, const TRect& rect) const = 0;

    virtual bool GetEmpty() const = 0;
    virtual int32_t GetWidth() const = 0;
    virtual int32_t GetHeight() const = 0;
    virtual void SetWidth(int32_t value) = 0;
    virtual void SetHeight(int32_t value) = 0;

    // Files: the defaults read the whole file and hand it to LoadFromStream, and write
    // what SaveToStream makes. A file that cannot be read or written raises EInOutError.
    virtual void LoadFromFile(const std::string& fileName);
    virtual void SaveToFile(const std::string& fileName) const;
    // A stream is a bounded block of bytes here.
    virtual void LoadFromStream(std::span<const uint8_t> data) = 0;
    virtual void SaveToStream(std::vector<uint8_t>& out) const = 0;

    // The class name, for messages.
    virtual const char* ClassName() const = 0;

    // Whether parts of the picture let the background show through.
    bool Transparent = false;
    // Called while the picture is decoded or encoded, where the class reports it.
    TProgressEvent OnProgress;

protected:
    // For classes whose size their data fixes: another size raises EInvalidGraphic.
    static void RefuseResize(int32_t current, int32_t wanted, const char* message);
    void Progress(TProgressStage stage, int percentDone) const {
        if (OnProgress) {
            OnProgress(stage, percentDone);
        }
    }
};

// Reads a whole file, into memory that is not cleared first; raises EInOutError when it
// cannot. Files larger than maxBytes raise EInvalidGraphic, so no picture file can make us
// allocate without bound.
ByteBuffer ReadWholeFile(const std::string& fileName, uint64_t maxBytes);
// WriteFileAtomically for bytes: the old file is replaced only when every byte is written;
// raises EInOutError when it cannot (a read-only or unreplaceable target stays as it was).
void WriteWholeFile(const std::string& fileName, std::span<const uint8_t> data,
                    CommitSync sync = CommitSync::ToDisk, LinkAtName links = LinkAtName::Follow);

// The largest picture file the picture classes read (1 GiB).
constexpr uint64_t MaxPictureFileBytes = uint64_t{1} << 30;

} // namespace vistrel

#pragma once
// The JPEG compression setting of the gallery and the dialog that chooses it over a small
// picture: the caller's, or a test picture the component draws once and keeps.

#include "editor/html/compression_word.h"

#include <memory>

namespace vistrel {

class TJPEGImage;
class TJPEGCompressPrefsController;

// CompressionQuality := the word's high byte, ProgressiveEncoding := its low byte.
void SetJPEGCompression(TJPEGImage& JPEG, TCompressionWord Compression);

// Shows the dialog's window over its controller modally; true when it ended with OK.
class JPEGCompressPrefsRunner {
public:
    virtual ~JPEGCompressPrefsRunner() = default;
    virtual bool ShowModal(TJPEGCompressPrefsController& Form) = 0;
};

class TJPEGCompressionDlg {
public:
    explicit TJPEGCompressionDlg(JPEGCompressPrefsRunner& Runner);
    ~TJPEGCompressionDlg();
    TJPEGCompressionDlg(const TJPEGCompressionDlg&) = delete;
    TJPEGCompressionDlg& operator=(const TJPEGCompressionDlg&) = delete;

    TJPEGImage* JPEG() const { return FJPEG; }
    // Frees a picture the component made; the new one is borrowed. With AutoSetCompression
    // the component takes the new picture's setting.
    void SetJPEG(TJPEGImage* Picture);

    TCompressionWord Compression() const {
        return static_cast<TCompressionWord>((FQuality << 8) | FProgressive);
    }
    void SetCompression(TCompressionWord Value);

    // Runs the dialog from the component's setting; true when it ended with OK, and then the
    // component holds the chosen setting (and so does the picture with AutoSetCompression).
    // A picture that cannot be decoded raises.
    bool Execute();

    void AssignToJPEG(TJPEGImage& Picture) const;
    void AssignFromJPEG(const TJPEGImage& Picture);

    bool AutoSetCompression = true;
    bool Preview = true;

private:
    JPEGCompressPrefsRunner& runner_;
    TJPEGImage* FJPEG = nullptr;
    std::unique_ptr<TJPEGImage> ownJPEG_; // the test picture, when the component made it
    uint8_t FProgressive = 0;
    uint8_t FQuality = 70;
};

} // namespace vistrel

/*
 * Carries a JPEG setting between a packed word, the component's quality and progressive bytes, and
 * a picture. Execute writes the bytes into the picture, lets the controller edit the setting and
 * reads it back after OK. The word 0x4601 means quality 70 with progressive encoding.
 */
#include "editor/html/jpeg_compression.h"

#include "editor/html/jpeg_compress_prefs.h"
#include "platform/graphics/jpeg_image.h"

#include <algorithm>

namespace vistrel {

void SetJPEGCompression(TJPEGImage& JPEG, TCompressionWord Compression) {
    JPEG.SetCompressionQuality(CompressionQuality(Compression));
    JPEG.SetProgressiveEncoding(CompressionProgressive(Compression) != 0);
}

TJPEGCompressionDlg::TJPEGCompressionDlg(JPEGCompressPrefsRunner& Runner) : runner_(Runner) {}

TJPEGCompressionDlg::~TJPEGCompressionDlg() = default;

void TJPEGCompressionDlg::SetJPEG(TJPEGImage* Picture) {
    ownJPEG_.reset();
    FJPEG = Picture;
    if (AutoSetCompression && Picture != nullptr) {
        AssignFromJPEG(*Picture);
    }
}

void TJPEGCompressionDlg::SetCompression(TCompressionWord Value) {
    FQuality = CompressionQuality(Value);
    FProgressive = CompressionProgressive(Value);
}

bool TJPEGCompressionDlg::Execute() {
    TJPEGCompressPrefsController form;
    if (FJPEG == nullptr) {
        // Drawn on the first run and kept for the next ones.
        ownJPEG_ = std::make_unique<TJPEGImage>();
        TJPEGCompressPrefsController::DrawTestPicture(*ownJPEG_);
        FJPEG = ownJPEG_.get();
    }
    // The controller takes its start values from the picture, so the component's setting must be
    // in it before form.SetJPEG; a cancelled dialog leaves it there.
    AssignToJPEG(*FJPEG);
    const TCompressionWord started = Compression();
    form.SetJPEG(*FJPEG);
    form.SetShowPreview(Preview);
    const bool ok = runner_.ShowModal(form);
    form.FormClose(ok);
    if (!ok) {
        return false;
    }
    AssignFromJPEG(*FJPEG);
    if (!AutoSetCompression) {
        // The picture gets back the setting it entered the dialog with, while the component keeps
        // the chosen one.
        SetJPEGCompression(*FJPEG, started);
    }
    return true;
}

void TJPEGCompressionDlg::AssignToJPEG(TJPEGImage& Picture) const {
    Picture.SetCompressionQuality(FQuality);
    Picture.SetProgressiveEncoding(FProgressive != 0);
}

void TJPEGCompressionDlg::AssignFromJPEG(const TJPEGImage& Picture) {
    // Clamped because the value must fit the word's high byte.
    FQuality = static_cast<uint8_t>(std::clamp(Picture.CompressionQuality(), 0, 255));
    FProgressive = Picture.ProgressiveEncoding() ? 1 : 0;
}

} // namespace vistrel

#pragma once
// The JPEG compression dialog's window: three panels (compression, preview, buttons) over
// the dialog's controller, which holds the state and makes every decision.

#include <QDialog>

#include "editor/html/jpeg_compression.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QSlider;

namespace vistrel {

class TImage;
class TJPEGCompressPrefsController;

class TJPEGCompressPrefsForm final : public QDialog {
public:
    explicit TJPEGCompressPrefsForm(TJPEGCompressPrefsController& Controller,
                                    QWidget* parent = nullptr);
    ~TJPEGCompressPrefsForm() override;

    TJPEGCompressPrefsController& Controller() const { return controller_; }

    QWidget* CompressionPanel = nullptr;
    QSlider* TrackBar = nullptr;
    QLabel* PercentLabel = nullptr;
    QCheckBox* ProgressiveCheck = nullptr;
    QWidget* PreviewPanel = nullptr;
    QCheckBox* PreviewCheck = nullptr;
    QPushButton* PreviewBtn = nullptr;
    TImage* OrgImage = nullptr;
    TImage* JPEGImage = nullptr;
    QLabel* KBLabel = nullptr;
    QWidget* ButtonPanel = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

private:
    void LayOut();
    // Shows the controller's state; the controls' own signals stay quiet meanwhile.
    void Refresh();

    TJPEGCompressPrefsController& controller_;
};

// Runs the window modally, centred on the screen.
class QtJPEGCompressPrefsRunner final : public JPEGCompressPrefsRunner {
public:
    explicit QtJPEGCompressPrefsRunner(QWidget* parent = nullptr) : parent_(parent) {}
    bool ShowModal(TJPEGCompressPrefsController& Form) override;

private:
    QWidget* parent_;
};

} // namespace vistrel

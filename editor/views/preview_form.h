#pragma once
// The full-size picture window: the picture in a scroll box whose border it fills exactly.
// The window opens at the picture's size (within the screen) and can be made smaller, with
// scroll bars, but never larger than the picture; for a small picture it is as wide as its
// title bar wants, with the picture centred in it.

#include <QDialog>

#include <string>

#include "editor/main_window/show_full_size.h"

class QScrollArea;

namespace vistrel {

class TImage;

class TPreviewForm final : public QDialog, public ShowFullSize {
public:
    // The border of the scroll box on each side.
    static constexpr int BoxBorder = 2;

    explicit TPreviewForm(QWidget* parent = nullptr);
    ~TPreviewForm() override;

    // Shows this picture full size: loads FileName (resolved against the show's file) into
    // Image1, the error picture when it cannot be loaded, and shows the window modally;
    // returns when it is closed. The main window's preview reaches it here.
    void ShowPicture(const std::string& FileName, const std::string& ShowFileName) override;
    // Shows the window modally with the picture Image1 holds.
    int Execute();

    void FormActivate();

    QScrollArea* ScrollBox1 = nullptr;
    TImage* Image1 = nullptr;
};

// The full-size picture window of the run, or nullptr.
extern TPreviewForm* PreviewForm;

} // namespace vistrel

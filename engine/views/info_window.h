#pragma once
// What the info windows of both programs share: the version text, the info picture shown
// large by a click, and the placing of their texts from the top down, which grows the
// design's places where the desktop's font needs more room.

#include <QDialog>
#include <QRect>

#include <string>

class QFrame;
class QLabel;
class QWidget;

namespace vistrel {

class TBorderLabel;
class TImage;
class TScrollLabel;

// An info window without border or caption bar: the info picture Vistrel.jpg from the
// program folder (the error picture without it) in a sunken frame at the top left, which a
// click shows large; the version label; a marquee that runs from the window's activation
// to its closing, however it closes.
class TInfoForm : public QDialog {
public:
    TInfoForm(QWidget* parent, std::string Version, std::string Release);

    // The picture and the version text.
    void FormCreate();
    void FormActivate();
    void FormClose();
    void AboutImageClick();

    QFrame* ImagePanel = nullptr;
    TImage* AboutImage = nullptr;
    QLabel* VersionLabel = nullptr;

    void done(int result) override;

protected:
    // The picture's frame at (left, top) on parent, and the (unplaced) version label.
    void CreateInfoPicture(QWidget* parent, int left, int top);
    // The derived window's marquee.
    TScrollLabel* Marquee = nullptr;

    bool event(QEvent* event) override;

private:
    std::string version_;
    std::string release_;
};

// The format "Version %s%s" with the version and the release.
std::string VersionText(const std::string& Version, const std::string& Release);

// The image's picture in a logo window without its timer: it stays until a key or click.
void ShowInfoPictureLarge(QWidget* Parent, TImage& Image);

// Places controls top-down at the design's places: a control whose text needs more height
// grows and pushes everything below it down by as much; none starts above the bottom of
// the one before.
class InfoColumn {
public:
    void Place(QWidget& control, const QRect& design, int neededHeight = 0);
    // A control beside the column: what follows starts below it too.
    void Beside(const QWidget& control);
    // How far the column has moved down from the design.
    int Shift() const { return shift_; }

private:
    int shift_ = 0;
    int bottom_ = 0;
};

// A panel with a one-pixel bevel (QFrame::Raised or QFrame::Sunken).
QFrame* InfoPanel(QWidget* parent, int shadow, const QRect& geometry);
// A sunken line across the column's width at the design's top.
void InfoSeparator(QWidget* parent, InfoColumn& column, const QRect& design);
// A word-wrapped plain text label at the design's place, as high as its text needs.
QLabel* InfoText(QWidget* parent, InfoColumn& column, const char* text, const QRect& design);
// A white Arial text with a navy outline, pixelHeight high.
TBorderLabel* InfoOutlined(QWidget* parent, InfoColumn& column, const char* text, int pixelHeight,
                           const QRect& design);

} // namespace vistrel

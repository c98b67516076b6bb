/*
 * Shows a modal dialog whose state lives in a controller: user input goes to the controller, and
 * its OnChanged callback makes Refresh copy the state back into the controls. The constructor
 * creates the panels and has LayOut place everything once, by pixel arithmetic instead of layout
 * managers. LayOut must come before the first Refresh, since it also creates the two picture boxes
 * and sets the panel heights that Refresh adds up. The window's width is fixed in LayOut, while
 * its height is fixed anew by each Refresh, because the preview panel can be hidden.
 */
#include "editor/html/views/jpeg_compress_prefs_form.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>

#include "editor/html/jpeg_compress_prefs.h"
#include "engine/views/centre_on_screen.h"
#include "engine/views/image_control.h"

namespace vistrel {

namespace {

// The window's sizes where the desktop's font needs no more room.
constexpr int kClientWidth = 337;
// The three panel heights are lower limits; LayOut takes the larger of each and what its contents
// need.
constexpr int kCompressionPanelHeight = 121;
constexpr int kPreviewPanelHeight = 194;
constexpr int kButtonPanelHeight = 41;
constexpr int kMargin = 8;
constexpr int kGap = 4;
constexpr int kButtonWidth = 75;

// No layout manager will size the label, so it takes its size hint at once; LayOut reads its width
// and height right after the call.
QLabel* NewLabel(const QString& text, QWidget* parent, Qt::Alignment alignment = Qt::AlignLeft) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(alignment | Qt::AlignTop);
    label->resize(label->sizeHint());
    return label;
}

// Returns the pointer with its own type, so a control can be created, named and stored in one
// expression.
template <class Control> Control* Named(Control* control, const char* name) {
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

int WidthOf(const QWidget* control) {
    return control->sizeHint().width();
}

} // namespace

TJPEGCompressPrefsForm::TJPEGCompressPrefsForm(TJPEGCompressPrefsController& Controller,
                                               QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), controller_(Controller) {
    setObjectName(QStringLiteral("JPEGCompressPrefsForm"));
    setWindowTitle(QStringLiteral("JPEG-Kompression"));

    CompressionPanel = Named(new QWidget(this), "CompressionPanel");
    TrackBar = Named(new QSlider(Qt::Horizontal, CompressionPanel), "TrackBar");
    // Position 0 is the left end, over the "hohe Qualität" label, and 100 the right end, over
    // "niedrige Qualität".
    TrackBar->setRange(0, 100);
    TrackBar->setTickInterval(1);
    TrackBar->setTickPosition(QSlider::TicksBelow);
    PercentLabel = Named(new QLabel(CompressionPanel), "PercentLabel");
    PercentLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ProgressiveCheck =
        Named(new QCheckBox(QStringLiteral("&Progressives Komprimieren"), CompressionPanel),
              "ProgressiveCheck");

    PreviewPanel = Named(new QWidget(this), "PreviewPanel");
    PreviewCheck = Named(new QCheckBox(QStringLiteral("&Automatische Vorschau"), PreviewPanel),
                         "PreviewCheck");
    PreviewBtn = Named(new QPushButton(QStringLiteral("&Vorschau jetzt berechnen"), PreviewPanel),
                       "PreviewBtn");
    KBLabel = Named(new QLabel(PreviewPanel), "KBLabel");
    KBLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    ButtonPanel = Named(new QWidget(this), "ButtonPanel");
    OKBtn = Named(new QPushButton(QStringLiteral("&OK"), ButtonPanel), "OKBtn");
    OKBtn->setDefault(true);
    CancelBtn = Named(new QPushButton(QStringLiteral("A&bbrechen"), ButtonPanel), "CancelBtn");

    LayOut();

    connect(TrackBar, &QSlider::valueChanged, this,
            [this](int value) { controller_.TrackBarChange(value); });
    connect(ProgressiveCheck, &QCheckBox::toggled, this,
            [this](bool on) { controller_.ProgressiveCheckClick(on); });
    connect(PreviewCheck, &QCheckBox::toggled, this,
            [this](bool on) { controller_.PreviewCheckClick(on); });
    connect(PreviewBtn, &QPushButton::clicked, this, [this] { controller_.PreviewBtnClick(); });
    // Neither button passes anything to the controller: it was told of each change as it happened,
    // so the dialog's result alone carries the choice between OK and cancel.
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    // The callback captures this window, so it must not outlive it; the destructor clears it.
    controller_.OnChanged = [this] { Refresh(); };
    Refresh();
    // Centring comes last because the height is only settled by the Refresh before it.
    CentreOnScreen(*this);
}

TJPEGCompressPrefsForm::~TJPEGCompressPrefsForm() {
    // Without this, a later change in the controller would call Refresh on a destroyed window.
    controller_.OnChanged = nullptr;
}

// The designed sizes, grown where the desktop's font needs more room.
void TJPEGCompressPrefsForm::LayOut() {
    const int lineHeight = fontMetrics().height();

    // Compression panel: caption, slider, the two end labels with the percentage between
    // them, the progressive box.
    QLabel* caption = NewLabel(QStringLiteral("&Kompression:"), CompressionPanel);
    caption->setBuddy(TrackBar);
    QLabel* high = NewLabel(QStringLiteral("hohe Qualität,\ngroße Bilddatei"), CompressionPanel);
    QLabel* low = NewLabel(QStringLiteral("niedrige Qualität,\nkleine Bilddatei"), CompressionPanel,
                           Qt::AlignRight);
    // The widest percentage is set only to be measured; Refresh replaces it with the real text.
    PercentLabel->setText(QStringLiteral("100%"));
    const int percentWidth = WidthOf(PercentLabel) + 2 * kGap;
    const int previewRowWidth = WidthOf(PreviewCheck) + kGap + WidthOf(PreviewBtn);
    const int buttonWidth = std::max({kButtonWidth, WidthOf(OKBtn), WidthOf(CancelBtn)});
    // The widest row decides. Two buttons of 75 need 16 + 150 + 4 = 170, for instance, so
    // kClientWidth stands unless a larger font pushes some row past 337.
    int width = std::max({kClientWidth,
                          2 * kMargin + high->width() + percentWidth + low->width() + 2 * kGap,
                          2 * kMargin + previewRowWidth, 2 * kMargin + WidthOf(ProgressiveCheck),
                          2 * kMargin + 2 * buttonWidth + kGap});

    caption->move(kMargin, kMargin);
    const int sliderTop = caption->y() + caption->height() + kGap;
    TrackBar->setGeometry(kMargin, sliderTop, width - 2 * kMargin, TrackBar->sizeHint().height());
    const int endsTop = TrackBar->y() + TrackBar->height() + 2;
    high->move(kMargin, endsTop);
    low->move(width - kMargin - low->width(), endsTop);
    PercentLabel->setGeometry((width - percentWidth) / 2, endsTop, percentWidth, lineHeight);
    const int checkTop = endsTop + std::max(high->height(), low->height()) + kGap;
    ProgressiveCheck->setGeometry(kMargin, checkTop, WidthOf(ProgressiveCheck),
                                  ProgressiveCheck->sizeHint().height());
    const int compressionHeight = std::max(
        kCompressionPanelHeight, ProgressiveCheck->y() + ProgressiveCheck->height() + kMargin);
    CompressionPanel->setGeometry(0, 0, width, compressionHeight);

    // Preview panel: the automatic box and the button, then the two framed picture boxes of
    // exactly the picture's size with their captions, the size text under the right one.
    const int rowHeight =
        std::max(PreviewCheck->sizeHint().height(), PreviewBtn->sizeHint().height());
    PreviewCheck->setGeometry(kMargin, kMargin, WidthOf(PreviewCheck), rowHeight);
    PreviewBtn->setGeometry(width - kMargin - WidthOf(PreviewBtn), kMargin, WidthOf(PreviewBtn),
                            rowHeight);
    const int captionTop = kMargin + rowHeight + 2 * kGap;
    // At width 337 a column is 168 - 8 = 160 wide: the left one spans 8 to 168, the right one 168
    // to 328.
    const int columnWidth = width / 2 - kMargin;
    int pictureBottom = 0;
    int rightLeft = 0;
    for (int column = 0; column < 2; ++column) {
        const int left = column == 0 ? kMargin : width / 2;
        QLabel* label = NewLabel(column == 0 ? QStringLiteral("Vorher (unkomprimiert)")
                                             : QStringLiteral("Nachher (komprimiert)"),
                                 PreviewPanel);
        label->move(left + (columnWidth - label->width()) / 2, captionTop);
        auto* frame = new QFrame(PreviewPanel);
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        frame->setLineWidth(1);
        // Read after the style and line width are set, since both determine it. The frame is then
        // made larger by one border on each side, so the picture inside keeps its full size.
        const int border = frame->frameWidth();
        const int w = TJPEGCompressPrefsController::ImageWidth;
        const int h = TJPEGCompressPrefsController::ImageHeight;
        frame->setGeometry(left + (columnWidth - w - 2 * border) / 2,
                           captionTop + label->height() + 2, w + 2 * border, h + 2 * border);
        auto* image = new TImage(frame);
        image->setGeometry(border, border, w, h);
        (column == 0 ? OrgImage : JPEGImage) = image;
        image->setObjectName(column == 0 ? QStringLiteral("OrgImage")
                                         : QStringLiteral("JPEGImage"));
        pictureBottom = frame->y() + frame->height();
        // After the second pass this holds the right column's edge, which places the size text
        // below the compressed picture.
        rightLeft = left;
    }
    // Room for the widest figure a picture this small can give.
    KBLabel->setText(QStringLiteral("-9999,99 % kleiner"));
    // The text may be wider than its column and still stays centred: with 180 in a column of 160
    // the offset is -10, so it sticks out equally on both sides.
    const int kbWidth = std::max(columnWidth, WidthOf(KBLabel));
    KBLabel->setGeometry(rightLeft + (columnWidth - kbWidth) / 2, pictureBottom + kGap, kbWidth,
                         lineHeight);
    KBLabel->clear();
    const int previewHeight =
        std::max(kPreviewPanelHeight, KBLabel->y() + KBLabel->height() + kMargin);
    PreviewPanel->setGeometry(0, compressionHeight, width, previewHeight);

    const int buttonHeight = std::max(OKBtn->sizeHint().height(), 25);
    // With the least button height of 25 this is 25 + 16 = 41, just the designed panel height, and
    // the buttons sit 8 from the top.
    const int buttonsHeight = std::max(kButtonPanelHeight, buttonHeight + 2 * kMargin);
    CancelBtn->setGeometry(width - kMargin - buttonWidth, (buttonsHeight - buttonHeight) / 2,
                           buttonWidth, buttonHeight);
    OKBtn->setGeometry(CancelBtn->x() - kGap - buttonWidth, CancelBtn->y(), buttonWidth,
                       buttonHeight);
    // Only the size is set here; the panel's vertical position depends on whether the preview is
    // shown, so Refresh moves it.
    ButtonPanel->resize(width, buttonsHeight);
    setFixedWidth(width);
}

void TJPEGCompressPrefsForm::Refresh() {
    const TJPEGCompressPrefsController& c = controller_;
    {
        // Setting values from code would emit the same signals as the user does and send the
        // controller's own state back to it, possibly starting another Refresh. The blockers end
        // with this scope, so later user input gets through.
        const QSignalBlocker blockSlider(TrackBar);
        const QSignalBlocker blockProgressive(ProgressiveCheck);
        const QSignalBlocker blockPreview(PreviewCheck);
        TrackBar->setValue(c.TrackBarPosition());
        ProgressiveCheck->setChecked(c.ProgressiveChecked());
        PreviewCheck->setChecked(c.PreviewChecked());
    }
    PreviewBtn->setEnabled(c.PreviewBtnEnabled());
    PercentLabel->setText(QString::fromStdString(c.PercentText()));
    KBLabel->setText(QString::fromStdString(c.KBText()));
    // The original comes as a reference, so an empty one is turned into a null pointer here; the
    // compressed picture already comes as a pointer.
    OrgImage->Picture.Assign(c.OrgPicture().GetEmpty() ? nullptr : &c.OrgPicture());
    OrgImage->PictureChanged();
    JPEGImage->Picture.Assign(c.JPEGPicture());
    JPEGImage->PictureChanged();

    // The client height follows the panels shown.
    PreviewPanel->setVisible(c.ShowPreview());
    // Asks the controller and not the panel's visibility, since a child does not count as visible
    // until the dialog itself is shown, and the first Refresh runs before that. With the minimum
    // heights the window is 121 + 194 + 41 = 356 high, or 162 without the preview.
    const int previewHeight = c.ShowPreview() ? PreviewPanel->height() : 0;
    ButtonPanel->move(0, CompressionPanel->height() + previewHeight);
    setFixedHeight(CompressionPanel->height() + previewHeight + ButtonPanel->height());
}

bool QtJPEGCompressPrefsRunner::ShowModal(TJPEGCompressPrefsController& Form) {
    // The dialog lives only for this call, so its destructor has detached it from the controller
    // by the time the caller gets the answer. Closing it with Esc counts as rejected and gives
    // false.
    TJPEGCompressPrefsForm form(Form, parent_);
    return form.exec() == QDialog::Accepted;
}

} // namespace vistrel

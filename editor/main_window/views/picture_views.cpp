/*
 * Puts the picture commands' results on the main window's controls and brings back what the user
 * chose: pictures, a colour, the pointer's place, the effect of a drag. The preview goes through
 * two states: ShowPreviewLoading hides the image and shows the caption, then a picture filled
 * through PreviewPicture comes up with ShowPreviewPicture. Most state lives in the form's widgets;
 * the object itself keeps the caption's pointer, the last colour chosen and the last list hint.
 * The form's panels must exist before the constructor runs.
 */
#include "editor/main_window/views/picture_views.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QCoreApplication>
#include <QCursor>
#include <QDrag>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStatusTipEvent>
#include <QToolButton>

#include <algorithm>

#include "editor/main_window/views/drag_data.h"
#include "editor/main_window/views/qx_form.h"
#include "editor/main_window/views/show_file_dialogs.h"
#include "editor/main_window/views/symbol_check_list_box.h"
#include "editor/views/desktop_wallpaper.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/bitmap_painter.h"
#include "platform/system_colors.h"

namespace vistrel {

namespace {

const char* const PreviewHint = "Klicken hier, um das Bild in normaler Größe zu sehen";

// Recolours through the palette, so the colour shows on widgets that fill their own background, as
// the constructor and the form's BuildSettingsGroup arrange for the two panels used here.
// ColorToRGB first turns a system colour such as clBtnFace into plain RGB.
void SetBackground(QWidget& widget, TColor color) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, ToQColor(ColorToRGB(color)));
    widget.setPalette(palette);
}

} // namespace

// The panel owns the label as its parent. The label lies at the bottom of the stack and keeps the
// panel's rectangle of this moment, so a visible PreviewImage covers it.
QtPictureViews::QtPictureViews(TQXForm& Form) : form_(Form) {
    QFrame& panel = *form_.PreviewImagePanel;
    panel.setAutoFillBackground(true);
    caption_ = new QLabel(&panel);
    caption_->setAlignment(Qt::AlignCenter);
    caption_->setGeometry(panel.contentsRect());
    caption_->hide();
    caption_->lower();
}

std::vector<std::string> QtPictureViews::ChoosePictures(const std::string& InitialFolder) {
    return form_.Dialogs().ChoosePictures(&form_, InitialFolder);
}

void QtPictureViews::ProcessMessages() {
    QCoreApplication::processEvents();
}

// Opens on the colour of the last accepted choice, black at first, and not on the value passed in.
// Cancelling leaves both Color and lastColor_ as they were.
bool QtPictureViews::ChooseColor(TColor& Color) {
    QColorDialog dialog(ToQColor(lastColor_), &form_);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    const QColor chosen = dialog.selectedColor();
    lastColor_ = RGBColor(static_cast<uint8_t>(chosen.red()), static_cast<uint8_t>(chosen.green()),
                          static_cast<uint8_t>(chosen.blue()));
    Color = lastColor_;
    return true;
}

void QtPictureViews::ShowPictureControls(const PictureControlStates& States) {
    // The inner pair holds the tick first, then whether the box can be clicked.
    const std::pair<QCheckBox*, std::pair<bool, bool>> boxes[] = {
        {form_.ShowImageCheck, {States.ShowImage, States.ShowImageEnabled}},
        {form_.ZoomImageCheck, {States.ZoomImage, States.ZoomImageEnabled}},
        {form_.KeepProportionsCheck, {States.KeepProportions, States.KeepProportionsEnabled}},
        {form_.CenterImageCheck, {States.CenterImage, States.CenterImageEnabled}},
        {form_.ShowCommentCheck, {States.ShowComment, States.ShowCommentEnabled}},
    };
    // setChecked raises no clicked: values set here never reach a setter.
    for (const auto& [box, state] : boxes) {
        box->setChecked(state.first);
        box->setEnabled(state.second);
    }
    form_.BgColorBtn->setEnabled(States.BgColorBtnEnabled);
}

void QtPictureViews::ShowBgColor(TColor Color) {
    SetBackground(*form_.BGColorPanel, Color);
}

void QtPictureViews::ShowComment(const std::string& Text) {
    // Filling the memo is no edit of the user's.
    const QSignalBlocker blocker(form_.CommentsMemo);
    form_.CommentsMemo->setPlainText(QString::fromStdString(Text));
}

void QtPictureViews::FocusList() {
    form_.PicListBox->setFocus();
}

bool QtPictureViews::ListFocused() const {
    return form_.PicListBox->hasFocus() && form_.isActiveWindow();
}

// setChecked raises neither triggered nor clicked, the signals the form runs SortModeClick from,
// so bringing the menu item and the button into line can't switch the mode again.
void QtPictureViews::ShowSortMode(bool On) {
    form_.SortMode->setChecked(On);
    form_.SortModeBtn->setChecked(On);
    form_.PicListBox->SetDragAutomatic(On);
}

void QtPictureViews::ShowDropMark(int32_t LineIndex) {
    form_.PicListBox->SetDropLine(LineIndex);
}

int32_t QtPictureViews::PreviewWidth() const {
    return form_.PreviewImagePanel->contentsRect().width();
}

int32_t QtPictureViews::PreviewHeight() const {
    return form_.PreviewImagePanel->contentsRect().height();
}

void QtPictureViews::ShowPreviewLoading() {
    QFrame& panel = *form_.PreviewImagePanel;
    SetBackground(panel, clBtnFace);
    caption_->setText(QStringLiteral("Bild wird geladen..."));
    caption_->show();
    form_.PreviewImage->hide();
    // Paints at once instead of waiting for the event loop, so the caption is visible even if
    // loading then holds up the thread.
    panel.repaint();
}

void QtPictureViews::SetPreviewPanelColor(TColor Color) {
    SetBackground(*form_.PreviewImagePanel, Color);
}

TPicture& QtPictureViews::PreviewPicture() {
    return form_.PreviewImage->Picture;
}

void QtPictureViews::ShowPreviewPicture() {
    caption_->clear();
    caption_->hide();
    TImage& image = *form_.PreviewImage;
    image.setGeometry(form_.PreviewImagePanel->contentsRect());
    image.show();
    image.PictureChanged();
    image.repaint();
}

void QtPictureViews::SetSizeLabel(const std::string& Text) {
    form_.ImageSizeLabel->setText(QString::fromStdString(Text));
}

void QtPictureViews::SetListHint(const std::string& Text) {
    // A repeated hint sends no event, so it doesn't overwrite what the status bar shows meanwhile.
    if (Text == hint_) {
        return;
    }
    hint_ = Text;
    const QString hint = QString::fromStdString(Text);
    form_.PicListBox->setStatusTip(hint);
    // The window shows it in its status bar, as it shows every hint.
    QStatusTipEvent tip(hint);
    QCoreApplication::sendEvent(form_.PicListBox, &tip);
}

void QtPictureViews::PopupListMenu() {
    form_.PicListBoxPopUpMenu->popup(QCursor::pos());
}

void QtPictureViews::SetPreviewCursor(bool Pipette) {
    if (Pipette) {
        form_.PreviewImage->setCursor(form_.PipetteCursor);
    } else {
        form_.PreviewImage->unsetCursor();
    }
}

ScreenSize QtPictureViews::ScreenPixels() const {
    return PrimaryScreenPixels();
}

DropEffect QtPictureViews::DragFileNames(const std::vector<std::string>& Names,
                                         const DragImage& Image) {
    // The drag takes over the data, hence release. Files may also be linked; DragBitmap offers
    // copy and move only.
    return RunPreviewDrag(FileNamesDragData(Names).release(), Image,
                          Qt::CopyAction | Qt::MoveAction | Qt::LinkAction);
}

DropEffect QtPictureViews::DragBitmap(const TBitmap& Bitmap, const DragImage& Image) {
    return RunPreviewDrag(BitmapDragData(Bitmap).release(), Image, Qt::CopyAction | Qt::MoveAction);
}

DropEffect QtPictureViews::RunPreviewDrag(QMimeData* Data, const DragImage& Image,
                                          Qt::DropActions Allowed) {
    // The drag owns its data, the runner the drag.
    auto* drag = new QDrag(form_.PreviewImage);
    drag->setMimeData(Data);
    // Without a bitmap, or with an empty one, pixmap and hot spot stay unset and Qt draws its
    // default. The hot spot counts from the picture's top left corner.
    if (Image.Bitmap && !Image.Bitmap->GetEmpty()) {
        drag->setPixmap(QPixmap::fromImage(BitmapToQImage(*Image.Bitmap)));
        drag->setHotSpot(QPoint(Image.HotSpot.X, Image.HotSpot.Y));
    }
    const Qt::DropAction action = form_.RunDrag(*drag, Allowed);
    return EffectOf(action);
}

void QtPictureViews::SetPreviewHint(bool On) {
    form_.PreviewImage->setToolTip(On ? QString::fromUtf8(PreviewHint) : QString());
}

// In the viewport's coordinates and not clipped to it: with the pointer 5 pixels above the
// viewport y is -5, which tells a caller that it's outside.
TPoint QtPictureViews::ListPointer() const {
    const QPoint at = form_.PicListBox->viewport()->mapFromGlobal(QCursor::pos());
    return {at.x(), at.y()};
}

int32_t QtPictureViews::ListClientWidth() const {
    return form_.PicListBox->viewport()->width();
}

int32_t QtPictureViews::ListClientHeight() const {
    return form_.PicListBox->viewport()->height();
}

int32_t QtPictureViews::ListItemHeight() const {
    return form_.PicListBox->ItemHeight();
}

void QtPictureViews::ScrollList(int32_t Rows) {
    TSymbolCheckListBox& list = *form_.PicListBox;
    const int count = list.Items().Count();
    const int top = list.ItemAtPos(QPoint(0, 0));
    // An empty list would give clamp the bounds 0 and -1, which it doesn't allow.
    if (count == 0 || top < 0) {
        return;
    }
    // With 10 rows and row 3 on top, Rows -5 gives -2 and so row 0, Rows 9 gives 12 and so row 9.
    const int target = std::clamp(top + Rows, 0, count - 1);
    list.scrollTo(list.model()->index(target, 0), QAbstractItemView::PositionAtTop);
}

} // namespace vistrel

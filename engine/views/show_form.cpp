/*
 * The show's window: it carries out what ShowController asks for through ShowView and passes keys,
 * mouse buttons, resizes and closing back to it. BuildControls creates the widgets, with the paint
 * box inside a scroll area above the navigation bar, and the controller is made last, on top of
 * the finished view. Scroll area changes are settled at once through SettleScrollBox, because the
 * controller reads sizes right after asking for a change. Changing window flags shows the window
 * anew, so showEvent runs again and the comments box may have to be mapped again over it.
 */
#include "engine/views/show_form.h"

#include <QApplication>
#include <QColorDialog>
#include <QFontDialog>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include "engine/settings/settings.h"
#include "engine/show/show_picture_loader.h"
#include "engine/views/blend_screen.h"
#include "engine/views/comments_box_form.h"
#include "engine/views/file_label.h"
#include "engine/views/show_glyphs.h"
#include "engine/views/speed_chg_form.h"
#include "engine/views/text_runs_past.h"
#include "engine/views/window_flags.h"
#include "engine/views/window_placement.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/bitmap_painter.h"
#include "platform/qt/screen_saver_inhibitor.h"
#include "platform/qt/virtual_keys.h"
#include "platform/sdl_music_player.h"

namespace vistrel {

TShowForm* ShowForm = nullptr;

namespace {

constexpr int NavigationBarHeight = 27;

void MakeBlack(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::black);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// A transition's target over the off-screen picture's own rows.
class PictureTarget final : public BlitTarget {
public:
    // The image lies over the picture's own rows, so the picture must stay alive and keep its size
    // while this target is in use.
    PictureTarget(TBitmap& picture, BlendScreen& screen)
        : image_(WrapBitmap(picture)), target_(image_, screen) {}
    void CopyRect(const TRect& source, TPoint dest) override { target_.CopyRect(source, dest); }

private:
    // Must stay declared before target_, whose initialiser uses it.
    QImage image_;
    ScreenBlitTarget target_;
};

} // namespace

// The paint box: shows what the transitions copied to it, reports mouse buttons.
class TShowForm::PaintBox final : public BlendScreen {
public:
    PaintBox(TShowForm& form, QWidget* parent) : BlendScreen(parent), form_(form) {}

protected:
    // The base handler is not called, so the release counts as handled here and does not travel on
    // to the scroll area. Buttons other than these three are dropped.
    void mouseReleaseEvent(QMouseEvent* event) override {
        switch (event->button()) {
        case Qt::LeftButton:
            form_.Controller().SlydeImageMouseUp(TMouseButton::mbLeft);
            break;
        case Qt::RightButton:
            form_.Controller().SlydeImageMouseUp(TMouseButton::mbRight);
            break;
        case Qt::MiddleButton:
            form_.Controller().SlydeImageMouseUp(TMouseButton::mbMiddle);
            break;
        default:
            break;
        }
    }

private:
    TShowForm& form_;
};

// With empty services the other constructor makes the file loader and the SDL music player itself.
TShowForm::TShowForm(QWidget* parent) : TShowForm(Services{}, parent) {}

TShowForm::TShowForm(Services services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    ShowForm = this;
    // A new show starts without a comments box, so a pointer left from an earlier show is not
    // taken for its own.
    CommentsBoxForm = nullptr;
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Velm-Software Vistrel"));
    MakeBlack(this);
    setFocusPolicy(Qt::StrongFocus);
    // The place of the normal window state; the window starts maximized without a border.
    setGeometry(normalGeometry_);
    setWindowState(Qt::WindowFullScreen);

    // A loader or player handed in is taken over and owned by the form; the standard one is made
    // just when none is given.
    loader_ = services.Loader ? std::move(services.Loader) : std::make_unique<FilePictureLoader>();
    // The standard player gets the address of musicPoll_, which therefore must outlive it.
    music_ =
        services.Music ? std::move(services.Music) : std::make_unique<SdlMusicPlayer>(&musicPoll_);
    BuildControls();
    inhibitor_ = std::make_unique<ScreenSaverInhibitor>();
    ShowView& view = *this;
    // Created last, since it is given the view, the timer, the loader and the player, and may call
    // the view once it exists. Until then controller_ is null, which resizeEvent checks.
    controller_ = std::make_unique<ShowController>(view, slydeTimer_, *loader_, *music_);
}

TShowForm::~TShowForm() {
    // Deleting nullptr does nothing, which covers a show whose box was closed or never opened.
    delete CommentsBoxForm;
    // Destroyed by hand while the loader, the player and the widgets it works with still exist,
    // whatever order the members are declared in.
    controller_.reset();
    if (ShowForm == this) {
        ShowForm = nullptr;
    }
}

// Runs before the controller exists, so nothing in here may call it; the buttons reach it later,
// when they are clicked.
void TShowForm::BuildControls() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    SlydeScrollBox = new QScrollArea(this);
    SlydeScrollBox->setFrameShape(QFrame::NoFrame);
    // The scroll area and the tool buttons take no focus, so keys keep going to the form's own key
    // handlers.
    SlydeScrollBox->setFocusPolicy(Qt::NoFocus);
    // The paint box fills the visible area until BeginLayout switches this off for a picture with
    // a size of its own.
    SlydeScrollBox->setWidgetResizable(true);
    SlydeScrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SlydeScrollBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MakeBlack(SlydeScrollBox);
    MakeBlack(SlydeScrollBox->viewport());
    SlydeImage = new PaintBox(*this, SlydeScrollBox);
    MakeBlack(SlydeImage);
    SlydeScrollBox->setWidget(SlydeImage);
    layout->addWidget(SlydeScrollBox, 1);

    NavigationBarPanel = new QWidget(this);
    NavigationBarPanel->setFixedHeight(NavigationBarHeight);
    NavigationBarPanel->setAutoFillBackground(true);
    // The system's colours, every role set: a palette that sets none would inherit the
    // window's black, and the file name would be black on black.
    QPalette system = QApplication::palette();
    system.setResolveMask(~QPalette::ResolveMask(0));
    NavigationBarPanel->setPalette(system);
    auto* bar = new QHBoxLayout(NavigationBarPanel);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(0);
    layout->addWidget(NavigationBarPanel);

    MenuPanel = new QWidget(NavigationBarPanel);
    MenuPanel->setFixedWidth(240);
    bar->addWidget(MenuPanel);
    // Makes a button 23 pixels wide at x, so those at 1, 24, 47 and 70 touch, and the separator at
    // 95 stands two pixels behind the last one's end at 93. The click handler reads controller_
    // when it runs, since the pointer is still null at this point.
    const auto button = [this](int x, ShowGlyph glyph, const char* hint,
                               void (ShowController::*command)()) {
        auto* b = new QToolButton(MenuPanel);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setGeometry(x, 2, 23, 22);
        b->setIconSize(QSize(16, 16));
        b->setIcon(ShowGlyphIcon(glyph));
        b->setToolTip(QString::fromUtf8(hint));
        connect(b, &QToolButton::clicked, this, [this, command] { ((*controller_).*command)(); });
        return b;
    };
    const auto separator = [this](int x) {
        auto* line = new QFrame(MenuPanel);
        line->setFrameShape(QFrame::VLine);
        line->setFrameShadow(QFrame::Sunken);
        line->setGeometry(x, 2, 2, 22);
        return line;
    };
    LastSlydeBtn =
        button(1, ShowGlyph::Previous, "Voriges Bild", &ShowController::LastSlydeBtnClick);
    ShowStartBtn = button(24, ShowGlyph::Start, "Vistrel starten/fortsetzen",
                          &ShowController::ShowStartBtnClick);
    ShowPauseBtn =
        button(47, ShowGlyph::Pause, "Vistrel anhalten/Pause", &ShowController::ShowPauseBtnClick);
    NextSlydeBtn = button(70, ShowGlyph::Next, "Nächstes Bild", &ShowController::NextSlydeBtnClick);
    separator(95);
    ShowCommentsBtn = button(100, ShowGlyph::Comments, "Kommentarfenster ein/aus",
                             &ShowController::ShowCommentsBtnClick);
    separator(125);
    SetDelayBtn = button(130, ShowGlyph::Delay, "Pause zwischen den Bildern",
                         &ShowController::SetDelayBtnClick);
    ExitBtn = button(154, ShowGlyph::Exit, "Beenden", &ShowController::ExitBtnClick);
    separator(179);
    EnableMusicButton =
        button(183, ShowGlyph::Music, "Musik ein/aus", &ShowController::EnableMusicButtonClick);
    // Stays disabled until SetMusicButtonEnabled switches it on.
    EnableMusicButton->setEnabled(false);
    // With DontShowInfoBtn set, neither ThirdSeparator nor InfoBtn is created, so code that uses
    // them must allow for that.
    if (!DontShowInfoBtn) {
        ThirdSeparator = separator(208);
        InfoBtn = button(212, ShowGlyph::Info, "Info", &ShowController::InfoBtnClick);
    }

    MediaPlayerPanel = new QWidget(NavigationBarPanel);
    MediaPlayerPanel->setFixedWidth(9);
    bar->addWidget(MediaPlayerPanel);

    auto* labels = new QWidget(NavigationBarPanel);
    auto* stack = new QGridLayout(labels);
    stack->setContentsMargins(0, 0, 0, 0);
    QFont font(FontFamilyFor("Arial"));
    font.setPixelSize(19);
    FilenameLabel = new TFileLabel(labels);
    FilenameLabel->setObjectName(QStringLiteral("FilenameLabel"));
    FilenameLabel->setFont(font);
    FilenameLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FilenameLabel->SetDirection(drFromLeft);
    FilenameLabel->SetSeparator("/");
    // It names a picture file of any length in a bar that cannot grow; it lies over the
    // file label, which is empty while it shows.
    MessageLabel = new QLabel(labels);
    MessageLabel->setObjectName(QStringLiteral("MessageLabel"));
    MarkTextRunsPast(*MessageLabel);
    MessageLabel->setFont(font);
    MessageLabel->setTextFormat(Qt::PlainText);
    MessageLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The width the text would like is ignored, so a long message cannot widen the bar or the
    // window.
    MessageLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    stack->addWidget(FilenameLabel, 0, 0);
    stack->addWidget(MessageLabel, 0, 0);
    // The labels get all the width that the two fixed panels leave over.
    bar->addWidget(labels, 1);
}

// Made at the first call and owned by the form. Later calls return the same dialog, so it keeps
// its state for as long as the show lives.
QFontDialog& TShowForm::FontDialog1() {
    if (fontDialog_ == nullptr) {
        fontDialog_ = new QFontDialog(this);
    }
    return *fontDialog_;
}

QColorDialog& TShowForm::ColorDialog1() {
    if (colorDialog_ == nullptr) {
        colorDialog_ = new QColorDialog(this);
    }
    return *colorDialog_;
}

// One press can reach the controller twice, first as a key code and then as a typed character; a 0
// from either function means there is none. Repeats of a held key pass through here, while KeyUp
// drops them.
void TShowForm::KeyDown(const QKeyEvent& event) {
    if (const uint16_t key = VirtualKeyOf(event)) {
        controller_->FormKeyDown(key);
    }
    if (const char typed = TypedCharOf(event)) {
        controller_->FormKeyPress(typed);
    }
}

void TShowForm::KeyUp(const QKeyEvent& event) {
    // A held key repeats its presses; it comes up once.
    if (event.isAutoRepeat()) {
        return;
    }
    if (const uint16_t key = VirtualKeyOf(event)) {
        controller_->FormKeyUp(key);
    }
}

void TShowForm::keyPressEvent(QKeyEvent* event) {
    KeyDown(*event);
}

void TShowForm::keyReleaseEvent(QKeyEvent* event) {
    KeyUp(*event);
}

void TShowForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Before the window is mapped: its first picture is prepared meanwhile.
    backingStorePages_.Prepare(*this);
    // Runs at every show event, so FormShow can come more than once in the window's life, for
    // instance after a flag change.
    controller_->FormShow();
    // Once the window is on its way to the screen (also after each change of its flags).
    QMetaObject::invokeMethod(
        this, [this] { KeepCommentsBoxOnTop(); }, Qt::QueuedConnection);
}

// A window manager keeps the box above the show, also in full screen, while it knows the
// box belongs to the show's window: it learns that when the box is mapped, so the box is
// mapped again when it went onto the screen before the show's window did (at the show's
// start) or when that window is a new one (after a change of the show's flags).
void TShowForm::KeepCommentsBoxOnTop() {
    TCommentsBoxForm* box = CommentsBoxForm;
    // A box already mapped over this very window is left alone, so a further show event does not
    // make it flicker. When Qt has made a new native window, winId differs from the remembered one
    // and the box is mapped again.
    if (box == nullptr || !box->isVisible() || boxMappedOver_ == winId()) {
        return;
    }
    // Hiding the box takes the activation away from it, so it is noted first and given back at the
    // end.
    const bool active = box->isActiveWindow();
    box->hide();
    // Set while the box is hidden, so that it already holds when the box is mapped again.
    if (QWindow* boxWindow = box->windowHandle()) {
        boxWindow->setTransientParent(windowHandle());
    }
    box->show();
    boxMappedOver_ = winId();
    if (active) {
        box->activateWindow();
    }
}

void TShowForm::closeEvent(QCloseEvent* event) {
    if (!controller_->FormCloseQuery()) {
        event->ignore(); // the controller closes the window when its dialog is done
        return;
    }
    // The controller finishes while the window is still whole; accepting the event then frees the
    // form because of WA_DeleteOnClose.
    controller_->FormClose();
    QWidget::closeEvent(event);
}

void TShowForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A resize can arrive before the constructor has made the controller. The scroll box is
    // settled first, so that FormResize reads the client size belonging to the new window size.
    if (controller_) {
        SettleScrollBox();
        controller_->FormResize();
    }
}

void TShowForm::SettleScrollBox() {
    // The scroll area shows and hides its bars in a queued call; a layout request makes
    // it decide (and place its viewport) now.
    for (int pass = 0; pass < 2; ++pass) {
        // sendEvent has the request handled before it returns, so a caller can read the viewport's
        // size directly afterwards. The second pass starts from the viewport the first one left,
        // whose size changes when a bar comes or goes.
        QEvent request(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(SlydeScrollBox, &request);
    }
}

void TShowForm::SetFileLabel(const std::string& FileName) {
    FilenameLabel->SetFileName(FileName);
}

void TShowForm::SetMessageLabel(const std::string& Text) {
    MessageLabel->setText(QString::fromStdString(Text));
}

void TShowForm::RepaintLabels() {
    // repaint draws at once instead of waiting for the event loop, so the labels are up to date
    // even when long work follows.
    FilenameLabel->repaint();
    MessageLabel->repaint();
}

bool TShowForm::NavigationBarVisible() const {
    // isHidden asks for the bar's own state; isVisible would also be false whenever the whole
    // window is not shown.
    return !NavigationBarPanel->isHidden();
}

void TShowForm::SetNavigationBarVisible(bool Value) {
    NavigationBarPanel->setVisible(Value);
    // Applies the new heights now instead of in a later event. In a window 768 high the scroll box
    // shrinks to 741 when the bar of 27 appears, and ScrollBox must report that straight away.
    layout()->activate();
    SettleScrollBox();
}

void TShowForm::SetStartPauseButtons(bool StartEnabled, bool PauseEnabled) {
    ShowStartBtn->setEnabled(StartEnabled);
    ShowPauseBtn->setEnabled(PauseEnabled);
}

void TShowForm::SetMusicButtonEnabled(bool Value) {
    EnableMusicButton->setEnabled(Value);
}

void TShowForm::SetWindowMode(ShowWindowMode Mode) {
    const bool fullScreen = Mode == ShowWindowMode::FullScreen;
    // The place itself too, since an X server without a window manager (a kiosk) ignores
    // the full-screen state; set before the state, which a new geometry would clear.
    if (fullScreen) {
        // Saved just on the way out of another state: a second call in full screen would otherwise
        // store the screen's size as the normal place.
        if (!isFullScreen()) {
            normalGeometry_ = geometry();
        }
        if (const QScreen* shownOn = screen()) {
            setGeometry(shownOn->geometry());
        }
        setWindowState(Qt::WindowFullScreen);
    } else {
        // The state is left first, so that the geometry set next applies to the normal window.
        setWindowState(Qt::WindowNoState);
        setGeometry(normalGeometry_);
    }
    // May show the window anew, which brings another showEvent and with it FormShow.
    SetWindowFlagKeepShown(*this, Qt::FramelessWindowHint, fullScreen);
    // The window has its frame back only after the flag change, so its margins can be counted in
    // from here on.
    if (!fullScreen) {
        // The design's place runs past the right edge of a small screen.
        setGeometry(KeptOnFreeArea(geometry(), FrameMarginsOf(*this)));
    }
}

bool TShowForm::IsMaximized() const {
    // Full screen counts as maximized, as it is the state the show starts in. After SetWindowMode
    // with another mode this is false until the window is maximized.
    return (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0;
}

void TShowForm::SetStayOnTop(bool Value) {
    SetWindowFlagKeepShown(*this, Qt::WindowStaysOnTopHint, Value);
}

void TShowForm::SetCursorHidden(bool Value) {
    // All three widgets are set, so the pointer is also gone beside a picture smaller than the
    // scroll area. The navigation bar is left out and keeps its pointer.
    for (QWidget* w : {static_cast<QWidget*>(SlydeImage), SlydeScrollBox->viewport(),
                       static_cast<QWidget*>(SlydeScrollBox)}) {
        if (Value) {
            w->setCursor(Qt::BlankCursor);
        } else {
            w->unsetCursor();
        }
    }
}

void TShowForm::Close() {
    // Goes through closeEvent, so FormCloseQuery is asked here as well and can still keep the
    // window open.
    close();
}

ScrollBoxGeometry TShowForm::ScrollBox() const {
    const QWidget* client = SlydeScrollBox->viewport();
    // The outer size comes first, then the client size. The area has no frame, so the two differ
    // by the scroll bars shown at the moment.
    return {SlydeScrollBox->width(), SlydeScrollBox->height(), client->width(), client->height()};
}

void TShowForm::PaintBoxSize(int32_t& Width, int32_t& Height) const {
    Width = SlydeImage->width();
    Height = SlydeImage->height();
}

void TShowForm::PlacePaintBoxAtClient() {
    SlydeScrollBox->horizontalScrollBar()->setValue(0);
    SlydeScrollBox->verticalScrollBar()->setValue(0);
    // A resizable area sizes the paint box by itself; otherwise it is set to the client size by
    // hand. Settling afterwards lets bars vanish that are no longer needed.
    if (!SlydeScrollBox->widgetResizable()) {
        SlydeImage->resize(SlydeScrollBox->viewport()->size());
    }
    SettleScrollBox();
}

// Starts from a paint box that fills the area, so no bar of the previous picture is left to reduce
// the client size. With Aligned false the box is then released for SetPaintBoxSize. In an area of
// 800 by 600 with AutoScroll, a following size of 1000 by 500 brings up the horizontal bar.
void TShowForm::BeginLayout(bool AutoScroll, bool Aligned) {
    const Qt::ScrollBarPolicy policy = AutoScroll ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    SlydeScrollBox->setHorizontalScrollBarPolicy(policy);
    SlydeScrollBox->setVerticalScrollBarPolicy(policy);
    SlydeScrollBox->horizontalScrollBar()->setValue(0);
    SlydeScrollBox->verticalScrollBar()->setValue(0);
    SlydeScrollBox->setWidgetResizable(true);
    SettleScrollBox();
    if (!Aligned) {
        SlydeScrollBox->setWidgetResizable(false); // keeps the client size
        SettleScrollBox();
    }
}

// Has a lasting effect just after BeginLayout with Aligned false; while the area is resizable, its
// next layout puts the paint box back to the client size. An unchanged size costs no layout pass.
void TShowForm::SetPaintBoxSize(int32_t Width, int32_t Height) {
    if (SlydeImage->size() != QSize(Width, Height)) {
        SlydeImage->resize(Width, Height);
        SettleScrollBox();
    }
}

// The caller owns the target and must drop it before Picture or this form goes away, as it refers
// to the picture's rows and to the paint box.
std::unique_ptr<BlitTarget> TShowForm::PaintBoxTarget(TBitmap& Picture) {
    return std::make_unique<PictureTarget>(Picture, *SlydeImage);
}

bool TShowForm::CommentsBoxExists() const {
    return CommentsBoxForm != nullptr;
}

void TShowForm::OpenCommentsBox(const std::string& Text) {
    auto* box = new TCommentsBoxForm(this);
    box->CommentsMemo->setPlainText(QString::fromStdString(Text));
    box->show();
    const QWindow* shown = windowHandle();
    // With the show's window not yet on the screen this stays 0, which matches no real window, so
    // the queued KeepCommentsBoxOnTop maps the box again. Over an exposed window the id is stored
    // and that step is skipped.
    boxMappedOver_ = shown != nullptr && shown->isExposed() ? winId() : 0;
    box->activateWindow();
    box->CommentsMemo->setFocus();
}

void TShowForm::CloseCommentsBox() {
    if (TCommentsBoxForm* box = CommentsBoxForm) {
        // Cleared before closing, so CommentsBoxExists says false at once and SetCommentsText
        // leaves alone a box that is still waiting to be freed.
        CommentsBoxForm = nullptr;
        box->close(); // frees itself after the current event
    }
}

void TShowForm::SetCommentsText(const std::string& Text) {
    if (CommentsBoxForm != nullptr) {
        CommentsBoxForm->CommentsMemo->setPlainText(QString::fromStdString(Text));
    }
}

void TShowForm::ShowDelayDialog(TVistrel& Show) {
    // A dialog the program already has is used as it is. Otherwise the form makes and owns one,
    // and this relies on the TSpeedChgForm constructor setting SpeedChgForm, since the call below
    // goes through that pointer.
    if (SpeedChgForm == nullptr) {
        ownDelayDialog_ = std::make_unique<TSpeedChgForm>();
    }
    SpeedChgForm->Execute(Show);
}

} // namespace vistrel

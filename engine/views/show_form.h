#pragma once
// The presentation window: a scroll box with the paint box the pictures reach through the
// transitions, and the navigation bar with its buttons and labels. It forwards every event
// to its ShowController and does what the controller tells it. Exactly one exists at a
// time (ShowForm); while it exists, the screen saver stays off.
//
// Closing frees the window (after the current event; while a dialog of the show is open,
// once that dialog has closed); a program that waits for a show to end waits for the
// window's destroyed() signal, since a change of its window flags hides and shows it again
// on the way.

#include <QWidget>

#include <memory>
#include <string>

#include "engine/show/show_controller.h"
#include "engine/show/show_view.h"
#include "platform/qt/backing_store_pages.h"
#include "platform/qt/qt_timer.h"

class QColorDialog;
class QFontDialog;
class QFrame;
class QLabel;
class QScrollArea;
class QToolButton;

namespace vistrel {

class BlendScreen;
class MusicPlayer;
class ScreenSaverInhibitor;
class ShowPictureLoader;
class TFileLabel;
class TSpeedChgForm;
class TVistrel;

class TShowForm final : public QWidget, private ShowView {
public:
    // What the window works with; left empty, the real files and SDL music.
    struct Services {
        std::unique_ptr<ShowPictureLoader> Loader;
        std::unique_ptr<MusicPlayer> Music;
    };

    explicit TShowForm(QWidget* parent = nullptr);
    explicit TShowForm(Services services, QWidget* parent = nullptr);
    ~TShowForm() override;

    ShowController& Controller() { return *controller_; }
    bool PlayFile(const std::string& FileName) { return controller_->PlayFile(FileName); }
    void StartShow(TVistrel* Document, bool Run) { controller_->StartShow(Document, Run); }

    // A key of the window or of its comments box.
    void KeyDown(const QKeyEvent& event);
    void KeyUp(const QKeyEvent& event);

    QScrollArea* SlydeScrollBox = nullptr;
    BlendScreen* SlydeImage = nullptr;
    QWidget* NavigationBarPanel = nullptr;
    QWidget* MenuPanel = nullptr;
    QToolButton* LastSlydeBtn = nullptr;
    QToolButton* ShowStartBtn = nullptr;
    QToolButton* ShowPauseBtn = nullptr;
    QToolButton* NextSlydeBtn = nullptr;
    QToolButton* ShowCommentsBtn = nullptr;
    QToolButton* SetDelayBtn = nullptr;
    QToolButton* ExitBtn = nullptr;
    QToolButton* EnableMusicButton = nullptr;
    QToolButton* InfoBtn = nullptr;   // nullptr with DontShowInfoBtn
    QFrame* ThirdSeparator = nullptr; // nullptr with DontShowInfoBtn
    QWidget* MediaPlayerPanel = nullptr;
    TFileLabel* FilenameLabel = nullptr;
    QLabel* MessageLabel = nullptr;
    // Used by the comments box; they keep what they held last. Made on first use: the
    // first picture need not wait for them.
    QFontDialog& FontDialog1();
    QColorDialog& ColorDialog1();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class PaintBox;

    void BuildControls();
    // Lets the scroll box take its new geometry now, not at the next layout pass.
    void SettleScrollBox();
    void KeepCommentsBoxOnTop();

    // ShowView
    void SetFileLabel(const std::string& FileName) override;
    void SetMessageLabel(const std::string& Text) override;
    void RepaintLabels() override;
    bool NavigationBarVisible() const override;
    void SetNavigationBarVisible(bool Value) override;
    void SetStartPauseButtons(bool StartEnabled, bool PauseEnabled) override;
    void SetMusicButtonEnabled(bool Value) override;
    void SetWindowMode(ShowWindowMode Mode) override;
    bool IsMaximized() const override;
    void SetStayOnTop(bool Value) override;
    void SetCursorHidden(bool Value) override;
    void Close() override;
    ScrollBoxGeometry ScrollBox() const override;
    void PaintBoxSize(int32_t& Width, int32_t& Height) const override;
    void PlacePaintBoxAtClient() override;
    void BeginLayout(bool AutoScroll, bool Aligned) override;
    void SetPaintBoxSize(int32_t Width, int32_t Height) override;
    std::unique_ptr<BlitTarget> PaintBoxTarget(TBitmap& Picture) override;
    bool CommentsBoxExists() const override;
    void OpenCommentsBox(const std::string& Text) override;
    void CloseCommentsBox() override;
    void SetCommentsText(const std::string& Text) override;
    void ShowDelayDialog(TVistrel& Show) override;

    QRect normalGeometry_{398, 219, 687, 470}; // the place of the normal window state
    WId boxMappedOver_ = 0; // the show's window the comments box was last mapped over
    QtTimer slydeTimer_;
    QtTimer musicPoll_;
    std::unique_ptr<ShowPictureLoader> loader_;
    std::unique_ptr<MusicPlayer> music_;
    std::unique_ptr<ScreenSaverInhibitor> inhibitor_;
    std::unique_ptr<ShowController> controller_;
    BackingStorePages backingStorePages_;
    // Made at the first use where the window's creator made none (the player): the first
    // picture does not wait for it.
    std::unique_ptr<TSpeedChgForm> ownDelayDialog_;
    QFontDialog* fontDialog_ = nullptr;   // a child of the window
    QColorDialog* colorDialog_ = nullptr; // a child of the window
};

// The one presentation window, or nullptr.
extern TShowForm* ShowForm;

} // namespace vistrel

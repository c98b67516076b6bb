#pragma once
// The editor's main window: the picture list, the settings of the selected pictures, the
// preview, the comment, the tool bar, the menus and the status bar. It forwards its events
// to its MainWindowController, which holds the show, and to the picture commands, and does
// what they ask of a window. Closing it ends the program.

#include <QCursor>
#include <QMainWindow>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "editor/main_window/main_window_controller.h"
#include "editor/main_window/views/drag_runner.h"
#include "engine/views/image_control.h"
#include "platform/qt/qt_help_service.h"
#include "platform/qt/qt_timer.h"

class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace vistrel {

class PictureCommands;
class PictureDropTargets;
class PictureInput;
class QtPictureList;
class QtPictureViews;
class ShowFileDialogs;
class TAnimate;
class TImage;
class TSymbolCheckListBox;

class TQXForm final : public QMainWindow, private MainWindowView {
public:
    // The dialogs stay with the caller and must outlive the window; without them, Qt's.
    explicit TQXForm(ShowFileDialogs* Dialogs = nullptr);
    ~TQXForm() override;

    MainWindowController& Controller() { return *controller_; }
    QtPictureList& Pictures() { return *pictures_; }
    // Editing the list, the preview, drag and drop, scrolling and opening pictures.
    PictureCommands& Commands() { return *commands_; }
    ShowFileDialogs& Dialogs() { return *dialogs_; }
    // Runs every drag the window starts; tests answer in its place.
    DragRunner RunDrag = ExecDrag;
    // Runs Command guarded on each of Items (with their shortcuts) and on Button, for as
    // long as Owner lives.
    void ConnectCommand(QObject* Owner, std::initializer_list<QAction*> Items, QToolButton* Button,
                        std::function<void()> Command);

    // Tool bar
    QWidget* CoolBar1 = nullptr;
    QWidget* Panel2 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    QToolButton* SpeedButton5 = nullptr;
    QToolButton* SpeedButton6 = nullptr;
    QToolButton* SortModeBtn = nullptr;
    QToolButton* SpeedButton8 = nullptr;
    QToolButton* SpeedButton9 = nullptr;
    QToolButton* SpeedButton10 = nullptr;
    QToolButton* SpeedButton11 = nullptr;
    TAnimate* LogoAnimate = nullptr;
    // Below it
    QFrame* Panel1 = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    TSymbolCheckListBox* PicListBox = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QCheckBox* ShowImageCheck = nullptr;
    QCheckBox* ZoomImageCheck = nullptr;
    QCheckBox* KeepProportionsCheck = nullptr;
    QCheckBox* CenterImageCheck = nullptr;
    QCheckBox* ShowCommentCheck = nullptr;
    QPushButton* BgColorBtn = nullptr;
    QFrame* BGColorPanel = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QFrame* SizePanel = nullptr;
    QFrame* PreviewImagePanel = nullptr;
    TImage* PreviewImage = nullptr;
    QLabel* ImageSizeLabel = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QPlainTextEdit* CommentsMemo = nullptr;

    // Menus and their items
    QMenu* FileMenu = nullptr;
    QAction* NewVistrel = nullptr;
    QAction* OpenVistrel = nullptr;
    QAction* SaveVistrel = nullptr;
    QAction* SaveVistrelAs = nullptr;
    QAction* QuitVistrel = nullptr;
    QMenu* PictureMenu = nullptr;
    QAction* AddPicture = nullptr;
    QAction* DeletePicture = nullptr;
    QAction* MarkAllPics = nullptr;
    QAction* ReversMark = nullptr;
    QAction* ReverseCheckMark = nullptr;
    QAction* DeleteUnchecked = nullptr;
    QAction* StartApp1 = nullptr;
    QAction* PrintPicture = nullptr;
    QMenu* SortSubMenu = nullptr;
    QAction* SortMode = nullptr;
    QMenu* Alphabetischsortieren1 = nullptr;
    QAction* SortNameUp = nullptr;
    QAction* SortExtUp = nullptr;
    QAction* SortNameDown = nullptr;
    QAction* SortExtDown = nullptr;
    QAction* StartVistrel = nullptr;
    QMenu* OptionsMenu = nullptr;
    QAction* SlydeOptionsMenuItem = nullptr;
    QAction* Options = nullptr;
    QAction* CDAssistent = nullptr;
    QAction* HTMLAssistent1 = nullptr;
    QMenu* WindowsHintergrundbild1 = nullptr;
    QAction* WinBackground = nullptr;
    QAction* SetupWinBackground = nullptr;
    QMenu* HelpMenu = nullptr;
    QAction* Hilfe = nullptr;
    QAction* TipdesTages = nullptr;
    QAction* InfoAbout = nullptr;
    QAction* Vistrel301 = nullptr;
    QAction* VelmSoftwareWebseite1 = nullptr;
    // The list's popup menu, opened by the list's right button.
    QMenu* PicListBoxPopUpMenu = nullptr;
    QAction* Bildhinzufuegen1 = nullptr;
    QAction* Bildentfernen1 = nullptr;
    QAction* StartApp = nullptr;
    QAction* Listesortieren2 = nullptr;

    // Image 0 the tick, image 1 the cross.
    TImageList PicListBoxSymbols{16, 16};
    // The pipette over the preview.
    QCursor PipetteCursor;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // The window's key release, for Insert and Delete in the list.
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void BuildToolBar();
    void BuildMenus();
    void BuildFileMenu();
    void BuildPictureMenu();
    void BuildSortMenu();
    void BuildOptionsMenu();
    void BuildHelpMenu();
    void BuildListPopupMenu();
    void BuildPanels();
    void BuildListGroup();
    void BuildSettingsGroup();
    void BuildPreviewGroup();
    void BuildCommentGroup();
    // The setting boxes as a tree under Top, the colour button and panel below them; the
    // group's size.
    QSize PlacePictureSettings(int Top);
    void LayOutPanels(QWidget& Client);
    void ConnectCommands();
    void FormCreate();

    // MainWindowView
    void SetCaption(const std::string& Caption) override;
    void ShowCommandStates(const CommandStates& States) override;
    std::string ChooseShowToOpen(const std::string& InitialFolder) override;
    std::string ChooseShowToSave(const std::string& InitialFolder) override;
    void RunShow(TVistrel& Document) override;
    void ShowLogo() override;
    std::unique_ptr<TipView> CreateTipView() override;
    void InstallHintHandler() override;
    void CloseWindow() override;

    std::unique_ptr<ShowFileDialogs> ownDialogs_;
    ShowFileDialogs* dialogs_ = nullptr;
    QtHelpService help_;
    std::unique_ptr<QtPictureList> pictures_;
    std::unique_ptr<MainWindowController> controller_;
    QtTimer scrollTimer_;
    std::unique_ptr<QtPictureViews> views_;
    std::unique_ptr<PictureCommands> commands_;
    std::unique_ptr<PictureInput> input_;
    std::unique_ptr<PictureDropTargets> drops_;
    bool activationSeen_ = false;
    bool hintsShown_ = false;
};

// The one main window, or nullptr.
extern TQXForm* QXForm;

} // namespace vistrel

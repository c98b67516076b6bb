/*
 * Connects the main window's commands to the dialogs and wizards they open. The constructor
 * creates the long-lived dialogs as children of the main window, hands the preview its window and
 * printer, and then binds each action, with its tool button if it has one, to a method here. Those
 * methods reach the long-lived dialogs through global pointers and make the other windows on the
 * stack for a single showing.
 */
#include "editor/views/editor_dialogs.h"

#include <QLineEdit>

#include <filesystem>
#include <optional>

#include "editor/cd/views/cd_assistent_dlg.h"
#include "editor/html/views/html_assistent_form.h"
#include "editor/main_window/main_window_controller.h"
#include "editor/main_window/picture_commands.h"
#include "editor/main_window/views/qt_picture_list.h"
#include "editor/main_window/views/qx_form.h"
#include "editor/print/views/editor_printer.h"
#include "editor/views/about_form.h"
#include "editor/views/create_dir_dlg.h"
#include "editor/views/logo_animate.h"
#include "editor/views/options_dlg.h"
#include "editor/views/preview_form.h"
#include "editor/views/slyde_options_dlg.h"
#include "editor/views/v3_ad_form.h"
#include "editor/views/win_background_setup_dlg.h"
#include "engine/document/document.h"

namespace vistrel {

namespace {

// The CD wizard's new folder: only OK with a folder that exists afterwards counts.
std::optional<std::string> CreateFolderThroughDialog(QWidget*, const std::string& Base) {
    // Without the shared dialog there is nothing to ask with, which counts the same as a cancel.
    if (CreateDirDlg == nullptr) {
        return std::nullopt;
    }
    CreateDirDlg->DirNameEdit->setText(QString::fromStdString(Base));
    if (CreateDirDlg->Execute() != QDialog::Accepted) {
        return std::nullopt;
    }
    const std::string made = CreateDirDlg->DirNameEdit->text().toStdString();
    // A relative path is refused because its meaning depends on the current directory. The
    // error_code overload makes a failed look-up answer false instead of throwing.
    std::error_code ec;
    if (!std::filesystem::path(made).is_absolute() || !std::filesystem::is_directory(made, ec)) {
        return std::nullopt;
    }
    return made;
}

} // namespace

// The printer is made in the initialiser list, so it exists when the preview gets its raw pointer
// below; EditorDialogs stays its owner. The results of new are not kept: the main window owns the
// dialogs as their parent.
EditorDialogs::EditorDialogs(TQXForm& Main)
    : QObject(&Main), main_(Main), velmPrinter_(std::make_unique<EditorPrinter>(&Main)) {
    new TOptionsDlg(&Main);
    new TSlydeOptionsDlg(&Main);
    new TPreviewForm(&Main);
    new TCreateDirDlg(&Main);
    // Main.LogoAnimate is read at each call, not when the callback is made.
    OptionsDlg->LogoAnimate = [&Main](bool Animate) { Main.LogoAnimate->SetActive(Animate); };
    PicturePreview& preview = Main.Commands().Preview;
    preview.FullSizeWindow = PreviewForm;
    preview.Printer = velmPrinter_.get();

    using D = EditorDialogs;
    // Commands without a tool button pass nullptr. The member pointer lets one helper serve all
    // the methods, called on this object.
    const auto command = [this](std::initializer_list<QAction*> Items, QToolButton* Button,
                                void (D::*Command)()) {
        main_.ConnectCommand(this, Items, Button, [this, Command] { (this->*Command)(); });
    };
    command({Main.SlydeOptionsMenuItem}, Main.SpeedButton4, &D::SlydeOptionsMenuItemClick);
    command({Main.Options}, nullptr, &D::OptionsClick);
    command({Main.CDAssistent}, Main.SpeedButton9, &D::CDAssistentClick);
    command({Main.HTMLAssistent1}, Main.SpeedButton10, &D::HTMLAssistent1Click);
    command({Main.SetupWinBackground}, nullptr, &D::SetupWinBackgroundClick);
    command({Main.InfoAbout}, nullptr, &D::InfoAboutClick);
    command({Main.Vistrel301}, nullptr, &D::Vistrel301Click);
}

// Defined here, where EditorPrinter is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
EditorDialogs::~EditorDialogs() = default;

void EditorDialogs::SlydeOptionsMenuItemClick() {
    MainWindowController& c = main_.Controller();
    // The dialog edits the document's settings in place, or leaves them when cancelled.
    c.NoteSettingsChanges([&c] { SlydeOptionsDlg->Execute(*c.Document); });
}

void EditorDialogs::OptionsClick() {
    OptionsDlg->Execute();
}

void EditorDialogs::CDAssistentClick() {
    MainWindowController& c = main_.Controller();
    // The refresh runs inside the callback, after the wizard has returned, so the command states
    // and the list's selection are brought up to date within the noted change.
    c.NoteRemovedEntries([this, &c] {
        ShowCDAssistent(c, CreateFolderThroughDialog, &main_);
        // Erasing may have removed entries.
        c.UpdateCommandStates();
        c.PicListBoxClick();
    });
}

void EditorDialogs::HTMLAssistent1Click() {
    MainWindowController& c = main_.Controller();
    // An untitled show is passed with an empty name, whatever ShowFileName holds.
    RunHTMLAssistent(main_.Pictures(), c.Untitled ? std::string() : c.ShowFileName, &main_);
}

void EditorDialogs::SetupWinBackgroundClick() {
    TWinBackgroundSetupDlg dialog(main_.Controller(), &main_);
    dialog.Execute();
}

void EditorDialogs::InfoAboutClick() {
    TAboutForm about(&main_);
    about.exec();
}

void EditorDialogs::Vistrel301Click() {
    TV3AdForm ad(&main_);
    ad.exec();
}

} // namespace vistrel

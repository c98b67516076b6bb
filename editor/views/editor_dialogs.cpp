#include "editor/views/editor_dialogs.h"

#include <QLineEdit>

#include <filesystem>
#include <optional>

#include "editor/cd/views/cd_assistent_dlg.h"
#include "editor/did_you_know.h"
#include "editor/html/views/html_assistent_form.h"
#include "editor/main_window/main_window_controller.h"
#include "editor/print/views/editor_printer.h"
#include "editor/tips.h"
#include "editor/views/about_form.h"
#include "editor/views/create_dir_dlg.h"
#include "editor/views/desktop_wallpaper.h"
#include "editor/views/did_you_know_form.h"
#include "editor/views/logo_animate.h"
#include "editor/views/options_dlg.h"
#include "editor/views/preview_form.h"
#include "editor/main_window/views/qt_picture_list.h"
#include "editor/main_window/views/qx_form.h"
#include "editor/views/slyde_options_dlg.h"
#include "editor/views/v3_ad_form.h"
#include "editor/views/win_background_setup_dlg.h"
#include "editor/wallpaper.h"
#include "engine/document/document.h"

namespace vistrel {

namespace {

// The CD wizard's new folder: only OK with a folder that exists afterwards counts.
std::optional<std::string> CreateFolderThroughDialog(QWidget*, const std::string& Base) {
    if (CreateDirDlg == nullptr) {
        return std::nullopt;
    }
    CreateDirDlg->DirNameEdit->setText(QString::fromStdString(Base));
    if (CreateDirDlg->Execute() != QDialog::Accepted) {
        return std::nullopt;
    }
    const std::string made = CreateDirDlg->DirNameEdit->text().toStdString();
    std::error_code ec;
    if (!std::filesystem::path(made).is_absolute() || !std::filesystem::is_directory(made, ec)) {
        return std::nullopt;
    }
    return made;
}

} // namespace

EditorDialogs::EditorDialogs(TQXForm& Main)
    : QObject(&Main), main_(Main),
      didYouKnow_(std::make_unique<TDidYouKnow>(DidYouKnowWindows(&Main))),
      velmPrinter_(std::make_unique<EditorPrinter>(&Main)) {
    new TOptionsDlg(&Main);
    new TSlydeOptionsDlg(&Main);
    new TPreviewForm(&Main);
    new TCreateDirDlg(&Main);
    OptionsDlg->LogoAnimate = [&Main](bool Animate) { Main.LogoAnimate->SetActive(Animate); };

    TDidYouKnow& tips = *didYouKnow_;
    tips.Title = "Tipp des Tages";
    tips.Caption = "Wussten Sie schon...";
    tips.RandomTips = false;
    tips.Font.Name = "MS Sans Serif";
    tips.Font.Height = -11;
    tips.StartTipNr = 0;
    tips.ShowTipNr = false;
    tips.Tips = VistrelTips();

    MainWindowController& c = Main.Controller();
    MainWindowHooks& hooks = c.Hooks;
    hooks.OptionsClick = [] { OptionsDlg->Execute(); };
    hooks.SlydeOptionsMenuItemClick = [&c] { SlydeOptionsDlg->Execute(*c.Document); };
    hooks.SetupWinBackgroundClick = [&Main, &c] {
        TWinBackgroundSetupDlg dialog(c, &Main);
        dialog.Execute();
    };
    hooks.HTMLAssistent1Click = [&Main, &c] {
        RunHTMLAssistent(Main.Pictures(), c.Untitled ? std::string() : c.ShowFileName, &Main);
    };
    hooks.InfoAboutClick = [&Main] {
        TAboutForm about(&Main);
        about.exec();
    };
    hooks.Vistrel301Click = [&Main] {
        TV3AdForm ad(&Main);
        ad.exec();
    };
    hooks.SetPictureAsWallpaper = [](const TPicInfoObject& Picture,
                                     const std::string& ShowFileName) {
        SetPictureAsWallpaper(Picture, ShowFileName, PrimaryScreenPixels());
    };
    hooks.CDAssistentClick = [&Main, &c] {
        ShowCDAssistent(c, CreateFolderThroughDialog, &Main);
        // Erasing may have removed entries.
        c.UpdateCommandStates();
        c.PicListBoxClick();
    };
    hooks.ShowTip = [this](bool Force) { TipdesTages(Force); };
    hooks.FullSizeWindow = PreviewForm;
    hooks.Printer = velmPrinter_.get();
}

EditorDialogs::~EditorDialogs() = default;

void EditorDialogs::TipdesTages(bool Force) {
    MainWindowController& c = main_.Controller();
    TDidYouKnow& tips = *didYouKnow_;
    tips.ShowTip = c.ShowTips;
    tips.StartTipNr = c.TipNr;
    tips.Force = Force;
    tips.Execute();
    tips.Force = false;
    c.ShowTips = tips.ShowTip;
    c.TipNr = tips.StartTipNr;
}

} // namespace vistrel

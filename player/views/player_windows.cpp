#include "player/views/player_windows.h"

#include <QApplication>

#include "engine/document/document.h"
#include "engine/views/image_control.h"
#include "engine/views/logo_form.h"
#include "engine/views/window_flags.h"
#include "platform/graphics/bitmap.h"
#include "player/player_show.h"
#include "player/views/choose_show_file.h"
#include "player/views/player_about_form.h"

namespace vistrel {

QtPlayerWindows::QtPlayerWindows(TShowForm::Services Services) : services_(std::move(Services)) {}

QtPlayerWindows::~QtPlayerWindows() {
    // The window borrows the empty document and calls the player's commands: it goes first.
    delete form_.data();
}

std::string QtPlayerWindows::ChooseShowFile() {
    return vistrel::ChooseShowFile();
}

std::string QtPlayerWindows::ChooseNextShowFile() {
    if (form_) {
        SetWindowFlagKeepShown(*form_, Qt::WindowStaysOnTopHint, false);
    }
    const std::string name = vistrel::ChooseShowFile();
    if (form_) {
        form_->Controller().UpdateFormStyle();
    }
    return name;
}

void QtPlayerWindows::ShowInfo() {
    TPlayerAboutForm about(form_.data());
    about.exec();
}

void QtPlayerWindows::CreateShowWindow() {
    form_ = new TShowForm(std::move(services_));
    PlayerShowServices commands;
    commands.ChooseShowFile = [this] { return ChooseNextShowFile(); };
    commands.ShowInfo = [this] { ShowInfo(); };
    commands.CloseWindow = [this] {
        if (form_) {
            form_->close();
        }
    };
    commands_ = std::make_unique<PlayerShow>(form_->Controller(), std::move(commands));
}

void QtPlayerWindows::ShowStartLogo() {
    // The logo's time counts from its creation, before the info picture is loaded.
    auto* logo = new TLogoForm();
    TPlayerAboutForm about;
    logo->ShowLogo(about.AboutImage->Picture.Bitmap());
}

bool QtPlayerWindows::PlayFile(const std::string& FileName) {
    if (!form_) {
        return false;
    }
    // The window always holds a document; starting the show from the file frees this one.
    emptyShow_ = std::make_unique<TVistrel>();
    form_->StartShow(emptyShow_.get(), false);
    if (!form_->PlayFile(FileName)) {
        return false; // the window still borrows it until it is gone
    }
    [[maybe_unused]] TVistrel* freedByTheShow = emptyShow_.release();
    return true;
}

int QtPlayerWindows::RunMessageLoop() {
    if (!form_) {
        return PlayerExitNoShow;
    }
    QObject::connect(form_.data(), &QObject::destroyed, qApp, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    form_->show();
    QApplication::exec();
    return commands_ && commands_->LoadFailed() ? PlayerExitNoShow : PlayerExitOK;
}

} // namespace vistrel

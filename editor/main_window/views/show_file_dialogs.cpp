/*
 * Shows modal file dialogs and hands back what the user picked as absolute names. The dialogs for
 * opening and saving a show share one helper and differ in title and save flag; the one for
 * pictures is set up separately because it takes several files. Cancelling is no error: the caller
 * gets an empty string or an empty vector.
 */
#include "editor/main_window/views/show_file_dialogs.h"

#include <QFileDialog>

#include "editor/dialog_filters.h"
#include "platform/qt/qt_file_dialog.h"

namespace vistrel {

namespace {

std::string Run(QWidget* Owner, const char* Title, const std::string& InitialFolder, bool Save) {
    QFileDialog dialog(Owner, QString::fromUtf8(Title), QString::fromStdString(InitialFolder));
    SetUpFileDialog(dialog, ShowFileFilter);
    // Added to a name typed without an extension: "holiday" becomes "holiday.vsq".
    dialog.setDefaultSuffix(QStringLiteral("vsq"));
    dialog.setAcceptMode(Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving must accept a name that does not exist yet; opening must not.
    dialog.setFileMode(Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The test for an empty list guards the front() below.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return QFileInfo(dialog.selectedFiles().front()).absoluteFilePath().toStdString();
}

} // namespace

std::string QtShowFileDialogs::ChooseShowToOpen(QWidget* Owner, const std::string& InitialFolder) {
    return Run(Owner, "Vistrel laden", InitialFolder, false);
}

std::string QtShowFileDialogs::ChooseShowToSave(QWidget* Owner, const std::string& InitialFolder) {
    return Run(Owner, "Vistrel speichern", InitialFolder, true);
}

std::vector<std::string> QtShowFileDialogs::ChoosePictures(QWidget* Owner,
                                                           const std::string& InitialFolder) {
    QFileDialog dialog(Owner, QStringLiteral("Bilder hinzufügen"),
                       QString::fromStdString(InitialFolder));
    SetUpFileDialog(dialog, PictureFileFilter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    std::vector<std::string> names;
    if (dialog.exec() == QDialog::Accepted) {
        for (const QString& file : dialog.selectedFiles()) {
            names.push_back(QFileInfo(file).absoluteFilePath().toStdString());
        }
    }
    return names;
}

} // namespace vistrel

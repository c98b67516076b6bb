/*
 * Prepares the open dialog apart from running it, then runs it modally and returns the first
 * selected file.
 */
#include "player/views/choose_show_file.h"

#include <QFileDialog>

#include "platform/qt/qt_file_dialog.h"

namespace vistrel {

void SetUpShowFileDialog(QFileDialog& Dialog) {
    Dialog.setWindowTitle(QStringLiteral("Vistrel öffnen"));
    Dialog.setAcceptMode(QFileDialog::AcceptOpen);
    Dialog.setFileMode(QFileDialog::ExistingFile);
    Dialog.setDefaultSuffix(QStringLiteral("vsq"));
    SetUpFileDialog(Dialog, "Vistrel-Dateien (*.vsq)|*.vsq");
}

std::string ChooseShowFile() {
    QFileDialog dialog;
    SetUpShowFileDialog(dialog);
    // An accepted dialog without a selection counts as cancelled, so front() below has an element
    // to return.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return "";
    }
    return dialog.selectedFiles().front().toStdString();
}

} // namespace vistrel

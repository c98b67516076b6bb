/*
 * Turns a filter text into Qt name filters and applies them to a dialog that the caller owns and
 * runs, while folder choice is one blocking call.
 */
#include "platform/qt/qt_file_dialog.h"

#include <QFileDialog>

#include "platform/file_dialog_filter.h"

namespace vistrel {

QStringList QtNameFilters(const std::string& Filter) {
    // One entry for each parsed filter, in the text's order.
    QStringList filters;
    for (const DialogFilter& f : ParseDialogFilters(Filter)) {
        filters << QString::fromStdString(QtNameFilter(f));
    }
    return filters;
}

void SetUpFileDialog(QFileDialog& Dialog, const std::string& Filter) {
    Dialog.setOption(QFileDialog::DontUseNativeDialog);
    Dialog.setOption(QFileDialog::HideNameFilterDetails);
    Dialog.setNameFilters(QtNameFilters(Filter));
}

QString ChooseFolderName(QWidget* Owner, const QString& Title, const QString& Start) {
    return QFileDialog::getExistingDirectory(
        Owner, Title, Start, QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
}

} // namespace vistrel

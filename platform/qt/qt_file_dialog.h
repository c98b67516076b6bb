#pragma once
// Every file dialog of both programs is Qt's own, on every desktop: it matches names in
// either case (a desktop's dialog may not) and shows each filter by the description of the
// filter text (platform/file_dialog_filter.h), not by its patterns.

#include <QStringList>

#include <string>

class QFileDialog;
class QWidget;

namespace vistrel {

// The Qt name filters of a filter text.
QStringList QtNameFilters(const std::string& Filter);

void SetUpFileDialog(QFileDialog& Dialog, const std::string& Filter);

// A folder, chosen in Qt's own dialog; empty when cancelled.
QString ChooseFolderName(QWidget* Owner, const QString& Title, const QString& Start);

} // namespace vistrel

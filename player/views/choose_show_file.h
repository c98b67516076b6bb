#pragma once
// The player's open dialog for a show file.

#include <string>

class QFileDialog;

namespace vistrel {

// "Vistrel öffnen": existing .vsq files only; the dialog has no owner window.
void SetUpShowFileDialog(QFileDialog& Dialog);
// The chosen file, or empty when the dialog was cancelled.
std::string ChooseShowFile();

} // namespace vistrel

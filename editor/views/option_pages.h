#pragma once
// The controls the two option dialogs build their pages from: named, with their help
// context, in group boxes laid out from the font, and the dialogs' OK, Cancel and Help row.

#include <QString>

class QBoxLayout;
class QCheckBox;
class QDialog;
class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QVBoxLayout;
class QWidget;

namespace vistrel {

// A group box with a column of controls.
QGroupBox* OptionGroup(const char* title, QBoxLayout* into, QVBoxLayout** column);
QCheckBox* OptionCheck(const char* name, const char* caption, int helpContext, QBoxLayout* into);
QRadioButton* OptionRadio(const char* name, const char* caption, int helpContext, QBoxLayout* into);
// The delay's caption and its spin edit, 1 to 999999999 in steps of 500.
QSpinBox* PauseSpinEdit(const char* name, int helpContext, QBoxLayout* into);

struct DialogButtons {
    QPushButton* OK = nullptr;
    QPushButton* Cancel = nullptr;
    QPushButton* Help = nullptr;
};
// "&OK" (the default), "&Abbrechen", "&Hilfe" on a row at the right.
DialogButtons AddDialogButtons(QDialog& dialog, QBoxLayout* into);

} // namespace vistrel
